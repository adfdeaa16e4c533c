// Reading the attribute codes of a word line and the inline paragraph
// overrides they carry.
#include <algorithm>

#include "document/BWDocuments.h"
#include "document/file/ParStyleLines.h"
#include "foundation/fonts/FontText.h"
#include "platform/files/IniFile.h"

namespace {

// More tabs than a line can show only make the plain text huge.
constexpr int MaxTabs = 100;
// This section exists just in memory: it lets ReadParStyle read an inline override as if it were a
// file section.
const QString PropsSection = QStringLiteral("PROPS");

// Refuses signs, blanks and leading zeros: "0" and "12" pass, "007" and "+1" do not.
bool IsPlainDecimal(QStringView Digits)
{
    if (Digits.isEmpty() || (Digits.size() > 1 && Digits[0] == u'0'))
        return false;
    return std::all_of(Digits.begin(), Digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The codes whose effect is one flag or one value.
bool ApplyPlainCode(TBWWord& Word, const QString& Code)
{
    // The position sets the value, "ic" giving 1 and "gc" giving 5, so the entries must not be
    // reordered.
    static const QLatin1StringView Capitals[] = {QLatin1StringView("ic"), QLatin1StringView("uc"),
                                                 QLatin1StringView("lc"), QLatin1StringView("nc"),
                                                 QLatin1StringView("gc")};
    for (int i = 0; i < 5; ++i) {
        if (Code == Capitals[i]) {
            Word.SetCapitalization(quint8(i + 1));
            return true;
        }
    }
    // These compare the whole code, so "b" does not catch "bm" and "l" does not catch "lnk".
    if (Code == u"b") Word.SetBold(true);
    else if (Code == u"i") Word.SetItalic(true);
    else if (Code == u"up") Word.SetSuperscript(true);
    else if (Code == u"cl") Word.SetLocked(true);
    else if (Code == u"ch") Word.SetChecked(true);
    else if (Code == u"sg") Word.SetSourceDivision(true);
    else if (Code == u"z") Word.SetInvisibleStop(true);
    else if (Code == u"l") Word.SetNewLine(true);
    else if (Code == u"pb") Word.SetPageBreak(true);
    else if (Code == u"fn") Word.SetFootnoteSource(true);
    else if (Code == u"x") Word.SetIsReference(true);
    else if (Code == u"sym") Word.SetIsSymbol(true);
    else if (Code == u"nsa") Word.SetNoSpaceAfter(true);
    else if (Code == u"j") Word.SetKeepWithNext(true);
    else return false;
    return true;
}

// True means that the code was recognised, not that a font was set: without a brace part the word
// stays as it is, but the caller stops trying other readings.
bool ApplyFontCode(TBWWord& Word, const QString& Code, const QString& Brace)
{
    TWordFont* slot = nullptr;
    if (Code == u"fs") slot = &Word.Data.FontSimp;
    else if (Code == u"ft") slot = &Word.Data.FontTrad;
    else if (Code == u"fr") slot = &Word.Data.FontRom;
    else if (Code == u"fd") slot = &Word.Data.FontDef;
    else return false;
    if (Brace.isEmpty())
        return true;
    // Works on a copy of the word's present font and puts it back when complete. The FontSimp slot
    // starts from an unset font instead, so its old settings do not show through.
    TBWFont font = **slot;
    if (slot == &Word.Data.FontSimp)
        SetFontUnset(font);
    const bool chinese = slot == &Word.Data.FontSimp || slot == &Word.Data.FontTrad;
    TextToFont(Brace, font, true, chinese);
    font.InUse = true;
    *slot = font;
    // The font was written straight into Data and not through a setter, so the change has to be
    // reported here.
    Word.MarkChanged(true);
    Word.MarkUnsaved();
    return true;
}

QString Unquoted(const QString& Text)
{
    // From three characters up, one outer pair of quotes is removed. Shorter text, such as an
    // empty pair of quotes, comes back as it is.
    if (Text.size() >= 3 && Text.startsWith(u'"') && Text.endsWith(u'"'))
        return Text.mid(1, Text.size() - 2);
    return Text;
}

bool ApplyTextCode(TBWWord& Word, const QString& Code, const QString& Brace)
{
    // Just the start of the code is compared, so characters that follow "lnk" or "bm" are accepted
    // and ignored.
    if (Code.startsWith(u"lnk")) {
        if (!Brace.isEmpty())
            Word.EditRange().LinkTarget = Unquoted(Brace);
        return true;
    }
    if (!Code.startsWith(u"bm"))
        return false;
    if (Brace.isEmpty())
        return true;
    QString name = Unquoted(Brace);
    TDocRange& range = Word.EditRange();
    // A leading "$" marks the bookmark as global and is not part of its name: "$intro" is kept as
    // "intro" with GlobalBookmark set.
    range.GlobalBookmark = name.startsWith(u'$');
    if (range.GlobalBookmark)
        name.remove(0, 1);
    range.BookmarkName = name;
    return true;
}

} // namespace

// Splits a code into a name and an optional brace part, then offers it to the plain, font and text
// codes before the numbered ones; the first to recognise it ends the search. Unknown codes and a
// missing word are passed over silently.
void TBWDocument::ApplyWordCode(int WordIndex, const QString& Code)
{
    TBWWord* word = Words.GetItem(WordIndex);
    QString code = Code.trimmed();
    if (!word || code.isEmpty())
        return;
    QString brace;
    if (const qsizetype open = code.indexOf(u'{'); open >= 0) {
        // The last character is taken to be the closing brace: "p2{Alignment=2}" gives the code
        // "p2" and the brace part "Alignment=2".
        brace = code.mid(open + 1).chopped(1);
        code.truncate(open);
    }
    if (ApplyPlainCode(*word, code) || ApplyFontCode(*word, code, brace) || ApplyTextCode(*word, code, brace))
        return;

    // Numbered codes: a name and a number in plain decimal.
    static const QLatin1StringView Numbered[] = {
        QLatin1StringView("t"),   QLatin1StringView("s"),  QLatin1StringView("pdf"),
        QLatin1StringView("lrs"), QLatin1StringView("lrd"), QLatin1StringView("st"),
        QLatin1StringView("cp"),  QLatin1StringView("im"),  QLatin1StringView("p")};
    // The rest after the name has to be a number, which tells apart names that begin alike: for
    // "st4" the entry "s" leaves "t4" and fails, and "st" then leaves "4". The order of the table
    // therefore does not matter.
    for (const QLatin1StringView name : Numbered) {
        const QStringView digits = QStringView(code).mid(name.size());
        if (!code.startsWith(name) || !IsPlainDecimal(digits))
            continue;
        bool ok = false;
        const int value = digits.toInt(&ok);
        // Digits too large for an int discard the code.
        if (!ok)
            return;
        if (name == u"t") {
            word->SetTabsBefore(std::min(value, MaxTabs));
        } else if (name == u"s") {
            word->SetFontSizeRatio(value);
        } else if (name == u"pdf") {
            word->EditRange().InOutline = true;
            word->EditRange().OutlineLevel = std::min(value, 5);
        } else if (name == u"lrs") {
            // The limit is applied before the cast, so 256 becomes 3 and does not wrap to 0.
            word->EditRange().LinkStartCode = quint8(std::min(value, 3));
        } else if (name == u"lrd") {
            word->EditRange().LinkEndCode = quint8(std::min(value, 3));
        } else if (name == u"st") {
            word->SetSectionID(value);
        } else if (name == u"cp") {
            word->SetChapterID(value);
        } else if (name == u"im") {
            word->SetItemID(value);
        } else {
            word->SetEndParagraph(true);
            word->SetParStyleIndex(value);
            if (!brace.isEmpty()) {
                TBWParStyle style;
                // The override starts from the style the word now refers to, so the paragraph
                // styles have to be loaded before the word lines are read.
                GetParStyle(word->GetParStyleIndex(), style);
                word->SetParOverride(ParseParStyleOverride(style, brace));
            }
        }
        return;
    }
}

// Adds a record to ParOverrides and returns its index, which the word keeps. Equal overrides are
// not shared, and empty text still adds a plain copy of Style.
int TBWDocument::ParseParStyleOverride(const TBWParStyle& Style, const QString& Text)
{
    ParOverrides.append(Style);
    const int index = int(ParOverrides.size()) - 1;
    if (!Text.isEmpty()) {
        QStringList lines = SplitOverrideItems(Text);
        // The items become the lines of a small ini text under one section. Keys they leave out
        // keep the copied values: for a style with IndentLeft 20, "Alignment=2" changes the
        // alignment and the indent stays 20.
        lines.prepend(QLatin1Char('[') + PropsSection + QLatin1Char(']'));
        TBWIniFile ini;
        ini.SetStrings(lines);
        ReadParStyle(ParOverrides[index], PropsSection, ini);
    }
    return index;
}
