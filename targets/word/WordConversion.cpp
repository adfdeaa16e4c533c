// Converting the selection or a whole document of Word in place: the
// checks and messages around it, the run loop over Chinese and other runs,
// and romanization text converted word by word.
#include <array>

#include "dictionary/annotation/DefinitionText.h"
#include "dictionary/chardata/RomanizationConversion.h"
#include "dictionary/progress/ProgressScope.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/romanization/ToneMarks.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextConvert.h"
#include "foundation/text/TextScan.h"
#include "platform/desktop/MessageBox.h"
#include "platform/events/EventPacer.h"
#include "platform/text/Translation.h"
#include "targets/word/Word2000App.h"
#include "targets/word/WordConversionRules.h"
#include "targets/word/WordFieldCode.h"
#include "targets/word/WordOLEReference.h"

namespace {

// Takes the place of "-" while ConvertReadingsOnly steps through the words; RestoreHyphens looks
// for this same character to undo it.
const QChar ProtectedHyphen = QChar(0x1F);

// Word's screen updating and alerts, and the progress window, for the
// life of the object: restored however the conversion ends.
class TConversionScope {
public:
    explicit TConversionScope(TWord2000App& target)
        : m_target(target), m_app(*target.Application), m_progress(_("Converting..."))
    {
        m_target.ConversionProgress = &m_progress;
        m_app.SetScreenUpdating(false);
        m_app.SetDisplayAlerts(wdAlertsNone);
    }
    ~TConversionScope()
    {
        // Members are destroyed after this body, so the pointer is cleared while the window it
        // points to still exists.
        m_target.ConversionProgress = nullptr;
        // A destructor must not throw: while a Word error is unwinding the stack, a second
        // exception would end the program.
        try {
            m_app.SetScreenUpdating(true);
            m_app.SetDisplayAlerts(wdAlertsAll);
        } catch (const std::exception&) {
            // Word's own error is the one the user sees.
        }
    }
    TConversionScope(const TConversionScope&) = delete;
    TConversionScope& operator=(const TConversionScope&) = delete;

    bool Report(int percent) { return m_progress.Report(percent); }
    void Pace() { m_pacer.ProcessEventsIfDue(); }

private:
    TWord2000App& m_target;
    IWordApp& m_app;
    TProgressScope m_progress;
    TEventPacer m_pacer;
};

int ReadingItem(TRomanizationScheme scheme)
{
    return IsMandarinScheme(scheme) ? wiMandarin : wiCantonese;
}

// Plain text to the same plain text but without the division into words:
// the run loop has nothing to do then.
bool NothingToConvert(const TBWDocFormat& source, const TBWDocFormat& target, bool annotated)
{
    return !annotated && source.Segmented && !target.Segmented && source.Script == target.Script;
}

// One pass over the conversion range, run after run.
class TConversionRun {
public:
    // total is in fields for an annotated source and in characters otherwise, and must not be 0,
    // since Run divides by it. The formats are copied; app and scope are only referred to and must
    // outlive the run.
    TConversionRun(TWord2000App& app, const TBWDocFormat& source, const TBWDocFormat& target, bool keepFormat,
                   quint8 refreshMode, bool hasScript, int total, TConversionScope& scope)
        : m_app(app), m_source(source), m_target(target), m_keepFormat(keepFormat), m_refreshMode(refreshMode),
          m_annotated(HasTwoOrMoreParts(source)), m_hasScript(hasScript), m_total(total), m_scope(scope),
          m_options(*GetOptions())
    {
        m_defaultFont = target.Script > 0 ? m_options.ChineseFonts[0] : m_options.RomFonts[0];
    }

    // Word's selection is the cursor of the loop. A pass takes the leading text at a paragraph's
    // start, then a Chinese run and the other run after it, rewrites the Chinese run and leaves
    // the caret behind the other run. The other run has to be selected before the words are
    // written, because its text decides their spacing.
    void Run(IWordRange& conversion, bool inTable)
    {
        const TWordSelectionPtr selection = m_app.Application->Selection();
        IWordSelection& sel = *selection;
        bool paragraphStart = true;
        bool sentenceStart = m_source.RomanizationScheme == 0;
        m_scope.Pace();
        while (m_done < m_total && !ProgressCancelled) {
            const int doneBefore = m_done;
            const int endBefore = sel.End();
            if (paragraphStart) {
                LeadingRun(sel, inTable);
                sentenceStart = m_source.RomanizationScheme == 0;
                paragraphStart = false;
            }
            if (sel.End() >= conversion.End())
                break;
            const bool inCell = inTable && sel.Information(wdWithInTable) == 1;
            QString chineseText, nextText;
            IWordRange* chineseRange = nullptr;
            IWordRange* otherRange = nullptr;
            const int chineseLength =
                m_app.SelectNextChineseRun(m_annotated, m_source.Segmented, chineseText, chineseRange);
            const bool cut = m_app.ChineseRunCut;
            // paragraphStart is an output here: true when the run ends right before a paragraph
            // mark, which makes the next pass begin with LeadingRun.
            const int otherLength = m_app.SelectNextOtherRun(inCell, m_annotated, paragraphStart, nextText,
                                                             otherRange, m_total - m_done, true);
            const int count = ConvertRun(*chineseRange, *otherRange, nextText, sentenceStart);
            // Set only now, because ConvertRun must see the flag of the run before. 250
            // unsegmented characters give runs of 100, 100 and 50; the second and third follow a
            // cut and, for a segmented target, get a space in front.
            m_afterCut = cut;
            // Counted in the units of m_total: words for an annotated source, else the source
            // characters of both runs. The length of the text written plays no part.
            m_done += m_annotated ? count : chineseLength + otherLength;
            // Multiplied in 64 bits, because a count above 21,474,836 times 100 would overflow an
            // int.
            if (!m_scope.Report(int(qint64(m_done) * 100 / m_total)) || m_done >= m_total)
                break;
            NextRun(sel, *otherRange, paragraphStart, nextText);
            // A pass that moved neither the count nor the selection would
            // repeat for ever: Word's runs never allow it, but a document
            // it does not model must not hang the program.
            if (m_done == doneBefore && sel.End() <= endBefore)
                break;
        }
        conversion.Select();
    }

private:
    // Takes the text before a paragraph's first Chinese run. With stopAtParagraph false the run
    // may cross carriage returns, so empty paragraphs are passed in one step. It is counted only
    // for unannotated text, where m_total is in characters.
    void LeadingRun(IWordSelection& sel, bool inTable)
    {
        const bool inCell = inTable && sel.Information(wdWithInTable) == 1;
        bool paragraphEnd = false;
        QString text;
        IWordRange* range = nullptr;
        const int length = m_app.SelectNextOtherRun(inCell, m_annotated, paragraphEnd, text, range, m_total, false);
        m_prevText = text;
        if (length > 0 && !m_options.KeepDocFormat && !m_prevText.isEmpty())
            m_app.ApplyFontToSelection(m_defaultFont);
        if (!m_annotated)
            m_done += length;
    }

    void NextRun(IWordSelection& sel, IWordRange& otherRange, bool paragraphEnd, const QString& nextText)
    {
        if (paragraphEnd) {
            sel.Collapse(wdCollapseEnd);
            // The caret stops before the mark, which LeadingRun takes in at the next pass.
            sel.MoveUntil(QStringLiteral("\r"), wdForward);
            m_prevText.clear();
        } else {
            // An empty other run sits where the words were written and
            // stays at their start; the caret after them is the place.
            if (otherRange.Start() < otherRange.End())
                otherRange.Select();
            sel.Collapse(wdCollapseEnd);
            m_prevText = nextText;
        }
    }

    // Fills m_words by the kind of source: fields or words divided by spaces are read back,
    // unsegmented characters go to the segmenter, and unsegmented romanization gives 0. After the
    // segmenter, keepFormat comes back false if the run's fonts could not be read.
    int MakeWords(IWordRange& chineseRange, const QString& nextText, bool& keepFormat)
    {
        if (m_annotated || m_source.Segmented)
            return m_app.ReadWordsFromFields(m_words.data(), &chineseRange, m_refreshMode, keepFormat, m_target,
                                             m_source, nextText, m_prevText);
        if (m_source.Script == 0)
            return 0;
        for (TWordInfo& word : m_words)
            word = TWordInfo();
        const int count = m_app.SegmentForConversion(m_words.data(), 0, false, true, m_target, m_source, nextText,
                                                     m_prevText, chineseRange.Text());
        // Only after the segmentation: ReadRunFonts finds each word's first character from the
        // lengths of the words before it. Words of two and one characters are read at positions 1
        // and 3.
        if (keepFormat)
            keepFormat = m_app.ReadRunFonts(m_words.data(), &chineseRange, m_source.Script == 1);
        return count;
    }

    // Rewrites one Chinese run and returns the number of its words; without words the document and
    // sentenceStart stay as they are.
    int ConvertRun(IWordRange& chineseRange, IWordRange& otherRange, const QString& nextText, bool& sentenceStart)
    {
        // A copy, so that fonts unread in one run do not switch the format off for the rest.
        bool keepFormat = m_keepFormat;
        const int count = MakeWords(chineseRange, nextText, keepFormat);
        if (keepFormat)
            AssignConversionFonts(m_words.data(), m_source, m_options.UseOptionsFontNames, m_target);
        if (count == 0)
            return 0;
        SpaceBeforeBracket(chineseRange, otherRange, nextText);
        FormatOtherRun(chineseRange, otherRange, nextText, keepFormat, count);
        // Shortened before Capitalize, so that the capital goes to the text that is written.
        TrimDefinitions(count);
        Capitalize(sentenceStart);
        // After a cut m_prevText is empty and would ask for no space; m_afterCut supplies the gap
        // between the two words.
        const bool spaceBefore = m_target.Segmented && (EndsWithSpacingChar(m_prevText) || m_afterCut);
        const bool spaceAfter = m_target.Segmented && StartsWithSpacingChar(nextText);
        // Comes after Capitalize; the tone change finds its syllable in any case, so "Yī gè" still
        // becomes "Yí gè".
        if (m_options.YiBuTones == 1 && IsMandarinScheme(m_target.RomanizationScheme))
            ApplyYiBuToneChanges(m_words.data(), count, m_target);
        m_app.WriteConvertedWords(m_words.data(), count, keepFormat, spaceAfter, spaceBefore, m_target, m_source,
                                  nextText, m_prevText, &chineseRange);
        m_app.Application->SetScreenUpdating(true);
        m_app.Application->SetScreenUpdating(false);
        sentenceStart = m_source.RomanizationScheme > 0 ? false : TextEndsSentence(nextText, m_hasScript);
        return count;
    }

    // "word(note)" becomes "word (note)": a bracket inside the other run
    // gets a space before it.
    void SpaceBeforeBracket(IWordRange& chineseRange, IWordRange& otherRange, const QString& nextText)
    {
        // For p = 5 the caret goes 4 characters into the run and the space is typed there. Results
        // below 2 leave the run alone, so nothing is typed at its very start.
        const int p = nextText.size() > 1 ? FindOpeningBracket(nextText) : -1;
        if (p < 2)
            return;
        const TWordSelectionPtr selection = m_app.Application->Selection();
        IWordSelection& sel = *selection;
        otherRange.Select();
        sel.Collapse(wdCollapseStart);
        sel.Move(wdCharacter, p - 1);
        sel.TypeText(QStringLiteral(" "));
        chineseRange.Select();
    }

    void FormatOtherRun(IWordRange& chineseRange, IWordRange& otherRange, const QString& nextText, bool keepFormat,
                        int count)
    {
        if (m_options.KeepDocFormat || nextText.isEmpty())
            return;
        if (keepFormat)
            GetLastWordFont(m_words[count - 1], m_target, m_defaultFont);
        otherRange.Select();
        m_app.ApplyFontToSelection(m_defaultFont);
        chineseRange.Select();
    }

    void TrimDefinitions(int count)
    {
        if (!m_options.TrimDefinitions || m_target.DefinitionLanguage == 0)
            return;
        for (int i = 0; i < count; ++i)
            m_words[i].Items[wiDefinition].Text = ShortDefinitionOrWhole(m_words[i].Items[wiDefinition].Text);
    }

    // With a scheme on both sides the capitals are those the source readings had. Otherwise only
    // the first word can get one, when the text before it ends a sentence or sentenceStart is set.
    // Needs at least one word.
    void Capitalize(bool sentenceStart)
    {
        if (m_source.RomanizationScheme > 0 && m_target.RomanizationScheme > 0) {
            RestoreReadingCapitals(m_words.data(), m_source, m_target);
            return;
        }
        if (!TextEndsSentence(m_prevText, m_hasScript) && !sentenceStart)
            return;
        QString& reading = m_words[0].Items[ReadingItem(m_target.RomanizationScheme)].Text;
        reading = CapitalizeWords(reading, false);
        if (m_target.DefinitionLanguage > 0)
            m_words[0].Items[wiDefinition].Text = CapitalizeWords(m_words[0].Items[wiDefinition].Text, false);
    }

    TWord2000App& m_app;
    const TBWDocFormat m_source;
    const TBWDocFormat m_target;
    const bool m_keepFormat;
    const quint8 m_refreshMode;
    const bool m_annotated;
    const bool m_hasScript;
    const int m_total;
    TConversionScope& m_scope;
    TBWOptions& m_options;
    std::array<TWordInfo, MaxConversionWords> m_words{};
    TBWFont m_defaultFont;
    QString m_prevText;
    int m_done = 0;
    bool m_afterCut = false;
};

// Replaces the fields that hold no annotated word by their results.
void UnlinkOtherFields(TWord2000App& app, IWordSelection& sel)
{
    // Backwards: unlinking a field renumbers those after it.
    for (int i = sel.FieldCount(); i >= 1; --i) {
        // The probe is thrown away; only the kind of field counts. Annotated words stay as fields,
        // and ConvertSelection then finds them and refuses a plain source.
        const TWordFieldPtr field = sel.Field(i);
        TWordInfo probe;
        if (app.ReadAnnotationField(field.get(), probe, 0, 0, 0, false) == afNone)
            field->Unlink();
    }
}

// Works on the current selection and leaves the caret at its start. The caller has counted the
// total before this, and it stays right because each replacement here puts one character for one.
void PrepareConversion(TWord2000App& app, IWordRange& conversion, const TBWDocFormat& source,
                       const TBWDocFormat& target)
{
    IWordApp& word = *app.Application;
    // Showing the codes and hiding them again brings every field up to date.
    word.SetShowFieldCodes(true);
    word.SetShowFieldCodes(false);
    conversion.SetBaseLineAlignment(wdBaselineAlignAuto);
    if (GetOptions()->ReplaceFullWidthChars)
        app.ReplaceFullWidthAscii();
    const TWordSelectionPtr sel = word.Selection();
    // U+00A0 is in none of the run sets and would be taken into a Chinese run.
    if (sel->Text().contains(QChar(0xA0)))
        app.ReplaceAllInSelection(QString(QChar(0xA0)), QStringLiteral(" "), false);
    if (HasTwoOrMoreParts(target) && !HasTwoOrMoreParts(source) && (target.Script == 1 || target.Script == 2)) {
        sel->SetLanguageID(target.Script == 1 ? wdSimplifiedChinese : wdTraditionalChinese);
        word.SetCheckLanguage(false);
    }
    // SelectNextOtherRun starts from the selection's end, so without this the pass would begin
    // behind the text.
    sel->Collapse(wdCollapseStart);
}

// The hyphens hidden for the pass come back everywhere but in the words
// converted, whose text is the new scheme's own.
void RestoreHyphens(TWord2000App& app, IWordRange& range, const QList<TWordRangePtr>& converted)
{
    const TWordDocumentPtr doc = app.Application->ActiveDocument();
    // Walks the gaps between the converted words, which must be in document order. In a range 0 to
    // 20 with words at 0-5 and 9-12 the gaps are 5-9 and 12-20; the empty one at the start is
    // skipped.
    int from = range.Start();
    for (int k = 0; k <= converted.size(); ++k) {
        const int to = k < converted.size() ? converted[k]->Start() : range.End();
        if (to > from && doc->Range(from, to)->Text().contains(ProtectedHyphen)) {
            doc->Range(from, to)->Select();
            app.ReplaceAllInSelection(QString(ProtectedHyphen), QStringLiteral("-"), true);
        }
        if (k < converted.size())
            from = converted[k]->End();
    }
}

// The words of range one by one: each that reads as romanization of the
// source scheme is replaced by its form in the target scheme.
void ConvertReadingWords(TWord2000App& app, IWordRange& range, int n, quint8 sourceScheme, quint8 targetScheme,
                         QList<TWordRangePtr>& converted)
{
    TProgressScope progress(_("Converting..."));
    TBWOptions& options = *GetOptions();
    const TWordSelectionPtr sel = app.Application->Selection();
    range.Select();
    sel->Collapse(wdCollapseStart);
    for (int i = 0; i < n && sel->End() < range.End(); ++i) {
        if (!progress.Report(int(qint64(i + 1) * 100 / n)))
            break;
        sel->MoveEnd(wdWord, 1);
        sel->MoveEndWhile(QStringLiteral(" "), -1);
        QString text = sel->Text().trimmed();
        if (sourceScheme == rsPinyinMarks) {
            QString normalized;
            NormalizeToneMarks(text, normalized);
            text = normalized;
        }
        // ConvertRomanization changes text in place; a word it rejects stays untouched in the
        // document. A paragraph mark alone is trimmed to nothing, and one inside the selection
        // must not be overwritten.
        if (!text.isEmpty() && !text.contains(u'\r') && ConvertRomanization(text, sourceScheme, targetScheme)) {
            TBWFont font = options.RomFonts[0];
            if (options.KeepDocFormat)
                ReadWordFont(sel->Font(), font);
            // Taken before the insertion, which moves the selection; start and the new end give
            // the range RestoreHyphens must leave alone.
            const int start = sel->Start();
            app.InsertFormattedText(text, font);
            converted.append(app.Application->ActiveDocument()->Range(start, sel->End()));
        }
        sel->Collapse(wdCollapseEnd);
        sel->MoveWhile(QStringLiteral(" "), wdForward);
    }
}

} // namespace

// Returns 0 whether the conversion was refused, cancelled or completed; only the path through
// ConvertReadingsOnly returns a number of words.
int TWord2000App::ConvertSelection(const TBWDocFormat& source, const TBWDocFormat& target,
                                   const QString& documentName, bool wholeDocument, bool keepFormat,
                                   quint8 refreshMode, bool warnExtend)
{
    Application->Document(documentName)->Activate();
    const TWordSelectionPtr sel = Application->Selection();
    bool extended = false;
    if (wholeDocument)
        sel->WholeStory();
    else
        extended = ExtendSelectionToParagraphs();
    // Kept as a range because the passes move the selection about; Word adjusts it as text is
    // replaced.
    const TWordRangePtr conversion = sel->Range();
    if (extended && warnExtend) {
        if (ShowMessageBox(nullptr,
                           _("The document selection has been extended so that whole paragraphs and table rows are "
                             "selected."),
                           _("Selection Extended"), mbOkCancel | mbTaskModal) != idOk)
            return 0;
        conversion->Select();
    }
    const bool annotated = HasTwoOrMoreParts(source);
    if (!annotated)
        UnlinkOtherFields(*this, *sel);
    // An annotated source must have fields and a plain one none; for the plain one
    // UnlinkOtherFields has left only annotation fields to be found here.
    if ((sel->FieldCount() > 0) != annotated) {
        ShowMessageBox(nullptr,
                       _("Conversion cannot be completed.") + u'\r' +
                           (annotated ? _("The document selection does not contain word fields.")
                                      : _("The document selection already contains word fields.")),
                       _("Conversion Aborted"), mbOk | mbIconWarning | mbTaskModal);
        return 0;
    }
    bool hasScript = source.Script > 0;
    if (hasScript && target.Script == 0) {
        // Done before total is counted, because the length changes: "好。" has 2 characters and
        // becomes "好. " with 3. With hasScript false, TextEndsSentence accepts the new "." as a
        // sentence end.
        ReplacePunctuationForReadings();
        hasScript = false;
    }
    // Romanization alone in the source and no annotation in the target: there are no Chinese runs
    // to find, so the words are converted one by one.
    if (!annotated && !HasTwoOrMoreParts(target) && source.RomanizationScheme > 0)
        return ConvertReadingsOnly(conversion.get(), source.RomanizationScheme, keepFormat,
                                   target.RomanizationScheme);
    const int total = annotated ? conversion->FieldCount() : int(conversion->Text().size());
    if (total == 0 || ProgressCancelled || NothingToConvert(source, target, annotated))
        return 0;
    {
        // The block ends this object's life before the message below, so the progress window is
        // closed and Word's screen is live again when it appears.
        TConversionScope scope(*this);
        PrepareConversion(*this, *conversion, source, target);
        TConversionRun run(*this, source, target, keepFormat, refreshMode, hasScript, total, scope);
        run.Run(*conversion, conversion->TableCount() > 0);
        if (wholeDocument)
            sel->WholeStory();
    }
    if (ProgressCancelled)
        ShowMessageBox(nullptr, _("Conversion has been aborted"), _("Conversion Aborted"), mbOk | mbIconInformation);
    else
        ShowMessageBox(nullptr, _("Conversion has been completed"), _("Conversion Completed"),
                       mbOk | mbIconInformation);
    return 0;
}

int TWord2000App::ConvertReadingsOnly(IWordRange* range, quint8 sourceScheme, bool keepFormat, quint8 targetScheme)
{
    // The options' KeepDocFormat decides each word's font, as for runs.
    Q_UNUSED(keepFormat);
    range->Select();
    // Word would cut "xi-an" into three words: the hyphen is hidden as a
    // word character for the pass.
    ReplaceAllInSelection(QStringLiteral("-"), QString(ProtectedHyphen), false);
    // Counted after the hiding, so that "xi-an" is one word here and the bound matches the steps
    // of the pass.
    const int n = range->WordCount();
    QList<TWordRangePtr> converted;
    try {
        if (n > 0)
            ConvertReadingWords(*this, *range, n, sourceScheme, targetScheme, converted);
    } catch (...) {
        // Without this a Word error would leave the hidden characters in the document.
        RestoreHyphens(*this, *range, converted);
        throw;
    }
    RestoreHyphens(*this, *range, converted);
    range->Select();
    return int(converted.size());
}
