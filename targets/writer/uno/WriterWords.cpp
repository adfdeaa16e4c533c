// The word commands of the Writer target on Writer's view cursor. An
// annotated word is a run of characters with a ruby; the commands read
// the rubies of the selection back through the controller's ruby list and
// move by words that take a ruby whole.
#include "dictionary/chardata/RomanizationConversion.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "foundation/settings/Options.h"
#include "targets/WordInfoClear.h"
#include "targets/writer/WriterMessages.h"
#include "targets/writer/uno/RubyWords.h"
#include "targets/writer/uno/UnoText.h"
#include "targets/writer/uno/WriterUno.h"

using namespace css;

namespace {

// The current style's fonts of the insertion variant (0 normal, 1 bold,
// 2 italic).
struct TInsertFonts {
    TBWFont Chinese;
    TBWFont Romanization;
    TBWFont Definition;
};

// Gives one font of each kind for the insertion style chosen in the options.
TInsertFonts CurrentInsertFonts()
{
    const TBWOptions& options = *GetOptions();
    // Bounded before the cast, since the result indexes the font arrays: -1 gives 0, and 5 gives
    // 2.
    const size_t variant = size_t(qBound(0, options.InsertFontStyle, 2));
    return {options.ChineseFonts[variant], options.RomFonts[variant], options.Def1Fonts[variant]};
}

}  // namespace

// Widens the view selection to whole words. A count of 0 takes only the word at the selection's
// start, 1 rounds both ends outward, and 2 also takes in the following word; a negative count does
// nothing.
void TOpenOffice3App::ExtendSelectionToWords(int count)
{
    if (count < 0)
        return;
    OfficeCall([&] {
        const uno::Reference<text::XTextViewCursor> view = m_uno->ViewCursor();
        if (count == 0)
            view->collapseToStart();
        const uno::Reference<text::XTextCursor> start = m_uno->TextCursorAt(view->getStart());
        GotoStartOfRubyWord(start, false);
        const uno::Reference<text::XTextCursor> end = m_uno->TextCursorAt(view->getEnd());
        // Starts at 1 because the word at the selection's end already counts as the first: a count
        // of 2 makes one step.
        for (int i = 1; i < count; ++i)
            GotoNextRubyWord(end);
        // The end of the word is sought from a single point, the far end of whatever the steps
        // left selected.
        end->collapseToEnd();
        GotoEndOfRubyWord(end, false);
        // Set from both ends at once: extending the view cursor keeps its
        // anchor, which would drop one end of the widened selection.
        view->gotoRange(start->getStart(), false);
        view->gotoRange(end->getEnd(), true);
    });
}

// Selects the base characters of the first entry that has a reading; without one the view cursor
// stays put. Both callers leave the view cursor collapsed at a word start and run this inside
// their own OfficeCall, as it has none.
void TOpenOffice3App::SelectAnnotatedChars()
{
    const uno::Reference<text::XTextViewCursor> view = m_uno->ViewCursor();
    QString base;
    for (const TRubyText& entry : m_uno->RubyList())
        if (!entry.Ruby.trimmed().isEmpty()) {
            base = entry.Base;
            break;
        }
    if (base.isEmpty())
        return;
    // A separate text cursor measures the word, so the view cursor does not move while the base is
    // being located.
    const uno::Reference<text::XTextCursor> word = m_uno->TextCursorAt(view->getStart());
    GotoEndOfRubyWord(word, true);
    // Counted from 1, with 0 for not found. If two characters precede the base, p is 3 and the
    // view cursor skips 2; for 0 or 1 it does not move.
    const qsizetype p = FromOUString(word->getString()).indexOf(base) + 1;
    if (p > 1)
        view->goRight(sal_Int16(p - 1), false);
    view->goRight(sal_Int16(base.size()), true);
}

// Finds the next word with an invisible cursor, then moves the view cursor there in one jump and
// selects the annotated characters.
void TOpenOffice3App::GotoNextWord()
{
    OfficeCall([&] {
        const uno::Reference<text::XTextViewCursor> view = m_uno->ViewCursor();
        const uno::Reference<text::XTextCursor> cursor = m_uno->TextCursorAt(uno::Reference<text::XTextRange>(view.get()));
        GotoNextRubyWord(cursor);
        cursor->collapseToStart();
        view->gotoRange(cursor->getStart(), false);
        SelectAnnotatedChars();
    });
}

void TOpenOffice3App::GotoPreviousWord()
{
    OfficeCall([&] {
        const uno::Reference<text::XTextViewCursor> view = m_uno->ViewCursor();
        view->collapseToStart();
        const uno::Reference<text::XTextCursor> cursor = m_uno->TextCursorAt(view->getStart());
        // Going to the start of the current word first makes the step below leave this word, even
        // when the cursor stood in its middle.
        GotoStartOfRubyWord(cursor, false);
        // One word back; words without a ruby are stepped over, at most
        // two more. Writer finds no word start from the space between two
        // words, so each step goes to the previous word's start at once.
        for (int step = 0; step < 3; ++step) {
            GotoPreviousRubyWord(cursor);
            // The view has to follow at each step, because RubyList reads the rubies at the view
            // selection and not at the text cursor.
            view->gotoRange(cursor->getStart(), false);
            const QList<TRubyText> list = m_uno->RubyList();
            if (!list.isEmpty() && !list.first().Ruby.trimmed().isEmpty())
                break;
        }
        SelectAnnotatedChars();
    });
}

// Reads the first ruby entry only: its base goes to item 0 and its reading to item 1. Without a
// reading, info is left untouched.
bool TOpenOffice3App::GetCurrentWord(TWordInfo& info)
{
    const QList<TRubyText> list = OfficeCall([&] { return m_uno->RubyList(); });
    if (list.isEmpty() || list.first().Ruby.isEmpty())
        return false;
    info.Items[1].Text = list.first().Ruby;
    info.Items[0].Text = list.first().Base;
    return !info.Items[0].Text.isEmpty();
}

// Joins the annotated words of the selection into one. The selection is checked first, and a
// refusal comes before any text or ruby is changed, though the selection may have been widened by
// then.
void TOpenOffice3App::MergeAnnotatedWords(bool)
{
    QList<TRubyText> list;
    TRubyCount count;
    // The first pass tries the words already selected. If they are too few, one more is taken in,
    // and the second pass rounds the selection to whole words again and recounts; there is no
    // third try.
    for (int pass = 0; pass < 2; ++pass) {
        ExtendSelectionToWords(1);
        list = OfficeCall([&] { return m_uno->RubyList(); });
        count = CountRubyWords(list);
        if (!MergeNeedsMoreWords(count) || pass == 1)
            break;
        ExtendSelectionToWords(2);
    }
    const QString refusal = MergeRefusal(count);
    if (!refusal.isEmpty()) {
        ShowMergeError(refusal);
        return;
    }
    QString chars;
    QString reading;
    // The joined texts are taken from the copied list before the rubies are cleared and the
    // selection deleted, since the new word is built from them.
    JoinRubyWords(list, GetOptions()->RomanizationScheme, chars, reading);
    OfficeCall([&] { m_uno->ClearRubies(); });
    if (chars.isEmpty() || reading.isEmpty())
        return;
    OfficeCall([&] { m_uno->Dispatch(".uno:Delete"); });
    const TInsertFonts fonts = CurrentInsertFonts();
    InsertAnnotatedWord(true, true, false, chars, reading, QString(), fonts.Chinese, fonts.Romanization,
                        fonts.Definition, GetOptions()->UseRubyFieldsEffective(), true);
}

// Replaces one annotated word by a separate annotated field for each character. The checks and the
// parsing of the reading come before the buffer is touched, so an early return leaves the
// document's text alone.
void TOpenOffice3App::SplitAnnotatedWord()
{
    // Read before the selection is moved below, because the list depends on what is selected.
    const QList<TRubyText> list = OfficeCall([&] { return m_uno->RubyList(); });
    const QString chars = list.isEmpty() ? QString() : list.first().Base.trimmed();
    const QString reading = list.isEmpty() ? QString() : list.first().Ruby.trimmed();
    ExtendSelectionToWords(0);
    // Selects exactly as many characters as the base has, from the word's start, so that
    // SplitRefused can compare the document's text with the ruby's base.
    const QString selected = OfficeCall([&] {
        const uno::Reference<text::XTextViewCursor> view = m_uno->ViewCursor();
        view->collapseToStart();
        view->goRight(sal_Int16(chars.size()), true);
        return FromOUString(view->getString());
    });
    // A single character has nothing to split, so this ends without a message.
    if (chars.size() == 1)
        return;
    if (SplitRefused(chars, reading, selected)) {
        ShowSplitError();
        return;
    }
    const TBWOptions& options = *GetOptions();
    const TRomanizationScheme scheme = options.RomanizationScheme;
    QString stored = reading;
    TParsedSyllables syllables;
    // The conversion works on a copy, stored, and the parser is told how many characters the
    // syllables must serve.
    if (!ConvertRomanization(stored, scheme, 0) || !ParseRomanization(stored, syllables, scheme, int(chars.size())))
        return;
    const TInsertFonts fonts = CurrentInsertFonts();
    TBWDocFormat format;
    format.Script = options.CharacterSet;
    format.RomanizationScheme = scheme;
    // The space between words keeps the Chinese font's other settings and takes only the name from
    // the romanization font.
    TBWFont space = fonts.Chinese;
    space.Name = fonts.Romanization.Name;
    ResetBuffer();
    // Character i is paired with syllable i. Two characters give two fields with one space between
    // them and none at either end.
    for (qsizetype i = 0; i < chars.size(); ++i) {
        TWordInfo info;
        ClearWordInfo(info);
        info.Items[options.CharacterSet == 2 ? wiTraditional : wiSimplified].Text = chars.at(i);
        SyllableText(syllables[size_t(i)].SyllableId, scheme,
                     info.Items[IsCantoneseScheme(scheme) ? wiCantonese : wiMandarin].Text);
        if (i > 0)
            AppendRun(QStringLiteral(" "), space);
        Builder.WriteWordInfoField(info, format, fonts.Chinese, fonts.Romanization, fonts.Romanization,
                                   options.UseRubyFieldsEffective());
    }
    // The selection still covers the word's characters, so the fields take their place.
    CommitBuffer();
}
