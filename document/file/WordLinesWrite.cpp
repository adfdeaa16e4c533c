// Writing the [Words] block: one line per word, the texts in TAB-separated
// fields after a field of attribute codes.
#include "document/BWDocuments.h"
#include "document/file/DocFileSections.h"
#include "document/file/ParStyleLines.h"
#include "document/file/WordLines.h"
#include "foundation/fonts/FontText.h"
#include "platform/files/IniFile.h"

using namespace DocFile;

namespace {

// Each code brings its own leading backslash, so a field of codes starts with one: bold and italic
// give "\b\i", which SplitCodes takes apart as "", "b" and "i".
void AddCode(QString& Codes, QLatin1StringView Code)
{
    Codes += u'\\';
    Codes += Code;
}

void AddNumberCode(QString& Codes, QLatin1StringView Code, qint64 Number)
{
    AddCode(Codes, Code);
    Codes += QString::number(Number);
}

// A font not in use adds nothing, not even the code's name. The braces keep the font text in one
// piece when SplitCodes meets a backslash inside it.
void AddFontCode(QString& Codes, QLatin1StringView Code, const TBWFont& Font, bool Full)
{
    if (!Font.InUse)
        return;
    QString text;
    FontToText(Font, Full, text);
    AddCode(Codes, Code);
    Codes += u'{' + text + u'}';
}

// The quotes inside the braces matter to SplitCodes: a "{" or "}" in the text is then not counted
// towards the depth. The name "intro" under bm becomes \bm{"intro"}.
void AddQuotedCode(QString& Codes, QLatin1StringView Code, const QString& Text)
{
    AddCode(Codes, Code);
    Codes += QLatin1String("{\"") + Text + QLatin1String("\"}");
}

QString WithoutBackslashes(const QString& Text)
{
    // QString::remove works in place, so it is given a copy and the word's own text stays as it
    // is.
    return QString(Text).remove(u'\\');
}

// Indexed by Capitalization minus 1, so the order is part of the file format: moving an entry
// would write another code for the same value.
const QLatin1StringView CapitalCodes[] = {QLatin1StringView("ic"), QLatin1StringView("uc"), QLatin1StringView("lc"),
                                          QLatin1StringView("nc"), QLatin1StringView("gc")};

// The main text with "+" before its suffix. The reader takes the last "+"
// as the mark, so a text that holds "+" itself always gets a mark after
// its own: at the suffix when the suffix holds none, else at the end (the
// text is kept whole, the suffix length is not).
QString MainField(QString Text, int Suffix)
{
    const bool hasPlus = Text.contains(u'+');
    // "a+b" with suffix 1 becomes "a++b"; the reader drops the last "+" and gets "a+b" and suffix
    // 1 back. With suffix 2 the suffix holds the "+", so "a+b+" is written and read back with
    // suffix 0. A suffix as long as the whole text gets no mark of its own.
    if (Suffix > 0 && Suffix < Text.size() && !QStringView(Text).right(Suffix).contains(u'+'))
        Text.insert(Text.size() - Suffix, u'+');
    else if (hasPlus)
        Text += u'+';
    return Text;
}

// Appends the field (after a TAB unless it is the first) without the
// characters below 32.
void AppendField(QString& Line, const QString& Text, bool Tab)
{
    if (Tab)
        Line += u'\t';
    // TAB and the line ends lie below 32, so no text can open an extra field or break the line in
    // two.
    Line += WordField(Text);
}

} // namespace

// Builds a style cache for this one call. Code that writes many words should share one cache
// through the other overload, as WriteWords does.
QString TBWWord::GetWordCodes(const TBWIniFile& Ini) const
{
    TParStyleLineCache styles(Ini);
    return GetWordCodes(styles);
}

// Writes just what departs from the defaults, so a plain word gives an empty string and
// InsertWordLines applies no code to it. The reader applies the codes from left to right, in the
// order in which they are added here.
QString TBWWord::GetWordCodes(TParStyleLineCache& Styles) const
{
    const TBWWordData& d = Data;
    QString codes;
    if (d.Bold)
        AddCode(codes, QLatin1StringView("b"));
    if (d.Italic)
        AddCode(codes, QLatin1StringView("i"));
    if (d.Superscript)
        AddCode(codes, QLatin1StringView("up"));
    if (d.Locked)
        AddCode(codes, QLatin1StringView("cl"));
    if (d.Checked)
        AddCode(codes, QLatin1StringView("ch"));
    if (d.SourceDivision)
        AddCode(codes, QLatin1StringView("sg"));
    if (d.SizePercent != 100)
        AddNumberCode(codes, QLatin1StringView("s"), d.SizePercent);
    AddFontCode(codes, QLatin1StringView("fs"), d.FontSimp, false);
    AddFontCode(codes, QLatin1StringView("ft"), d.FontTrad, false);
    AddFontCode(codes, QLatin1StringView("fr"), d.FontRom, true);
    AddFontCode(codes, QLatin1StringView("fd"), d.FontDef, false);
    if (d.EndParagraph) {
        const int style = GetParStyleIndex();
        AddNumberCode(codes, QLatin1StringView("p"), style);
        const TBWDocument* doc = Document();
        // The override is written relative to its style's lines and follows the p code that names
        // the style. A word without a document, or with an index outside the document's list,
        // writes the style number alone.
        if (doc && d.ParOverride >= 0 && d.ParOverride < doc->ParOverrides.size())
            codes += OverrideText(doc->ParOverrides[d.ParOverride], Styles.StyleLines(style), &Styles.Fonts);
    }
    if (d.TabsBefore > 0)
        AddNumberCode(codes, QLatin1StringView("t"), d.TabsBefore);
    if (d.InvisibleStop)
        AddCode(codes, QLatin1StringView("z"));
    if (HasLineBreak())
        AddCode(codes, QLatin1StringView("l"));
    if (d.PageBreak)
        AddCode(codes, QLatin1StringView("pb"));
    if (d.FootnoteSource)
        AddCode(codes, QLatin1StringView("fn"));
    // The range test keeps the table index within 0..4; any other value writes no code.
    if (d.Capitalization >= 1 && d.Capitalization <= 5)
        AddCode(codes, CapitalCodes[d.Capitalization - 1]);
    if (d.IsReference)
        AddCode(codes, QLatin1StringView("x"));
    if (d.IsSymbol)
        AddCode(codes, QLatin1StringView("sym"));
    if (d.NoSpaceAfter)
        AddCode(codes, QLatin1StringView("nsa"));
    if (IsKeptWithNext())
        AddCode(codes, QLatin1StringView("j"));
    // The outline level depends on a bookmark and the two link codes on a link target; without
    // these their values are not written, even when they are set.
    const bool hasBookmark = !Range->BookmarkName.isEmpty();
    const bool hasLink = !Range->LinkTarget.isEmpty();
    if (hasBookmark && Range->InOutline)
        AddNumberCode(codes, QLatin1StringView("pdf"), Range->OutlineLevel);
    if (hasLink && Range->LinkStartCode != 0)
        AddNumberCode(codes, QLatin1StringView("lrs"), Range->LinkStartCode);
    if (hasLink && Range->LinkEndCode != 0)
        AddNumberCode(codes, QLatin1StringView("lrd"), Range->LinkEndCode);
    // 0 is a real ID here and gets written; a negative value means none.
    if (d.SectionID >= 0)
        AddNumberCode(codes, QLatin1StringView("st"), d.SectionID);
    if (d.ChapterID >= 0)
        AddNumberCode(codes, QLatin1StringView("cp"), d.ChapterID);
    if (d.ItemID >= 0)
        AddNumberCode(codes, QLatin1StringView("im"), d.ItemID);
    // A global bookmark is told apart by a "$" before its name: the name "a\b" is written as
    // \bm{"$ab"}.
    if (hasBookmark)
        AddQuotedCode(codes, QLatin1StringView("bm"),
                      (Range->GlobalBookmark ? QStringLiteral("$") : QString()) + WithoutBackslashes(Range->BookmarkName));
    if (hasLink)
        AddQuotedCode(codes, QLatin1StringView("lnk"), WithoutBackslashes(Range->LinkTarget));
    return codes;
}

QString TBWWord::GetParStyleOverrideText(const TBWParStyle& Override, int StyleIndex, const TBWIniFile& Ini) const
{
    TParStyleLineCache styles(Ini);
    return OverrideText(Override, styles.StyleLines(StyleIndex));
}

// Scheme values that are neither Mandarin nor Cantonese become 0, so the writer leaves out the
// same fields that InsertWordLines does not expect. The slots are gathered in ascending order,
// which is also the order of reading.
TWordLineFields WordLineFieldsOf(const TBWDocument& Doc)
{
    auto hasReading = [](TRomanizationScheme Scheme) { return IsMandarinScheme(Scheme) || IsCantoneseScheme(Scheme); };
    TWordLineFields fields;
    fields.HasSub = Doc.ChineseSub > 0;
    fields.Rom1 = hasReading(Doc.Romanization1) ? Doc.Romanization1 : 0;
    fields.Rom2 = hasReading(Doc.Romanization2) ? Doc.Romanization2 : 0;
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        if (Doc.IsDefLanguageUsed(slot))
            fields.Slots.append(slot);
    return fields;
}

// The fields carry no names, so their order here must stay that of InsertWordLines: a field moved
// or left out on one side shifts the ones after it into the wrong places.
void AppendWordLine(QString& Line, const TBWWord& Word, const TWordLineFields& Fields, TParStyleLineCache& Styles)
{
    // The scheme selects only between the word's Mandarin and Cantonese fields, so two schemes of
    // the same family write the same text twice.
    auto reading = [&Word](TRomanizationScheme Scheme) {
        return IsMandarinScheme(Scheme) ? Word.GetMandarinField() : Word.GetCantoneseField();
    };
    AppendField(Line, Word.GetWordCodes(Styles), false);
    AppendField(Line, Word.Data.LeadingText, true);
    // The text is cleaned before the mark is set, because MainField counts the suffix from the end
    // of the text that is really written.
    AppendField(Line, MainField(WordField(Word.GetMainText()), Word.GetSuffixLength()), true);
    AppendField(Line, Word.Data.TrailingText, true);
    if (Fields.HasSub)
        AppendField(Line, Word.GetSubText(), true);
    if (Fields.Rom1)
        AppendField(Line, reading(Fields.Rom1), true);
    if (Fields.Rom2)
        AppendField(Line, reading(Fields.Rom2), true);
    for (int slot : Fields.Slots)
        AppendField(Line, Word.GetDefinition(slot), true);
}

// Adds to whatever Lines already holds: first the heading that FindWordsLine looks for, then one
// line per word in document order. The field layout and the style cache are made once and serve
// all the words.
void TBWDocument::WriteWords(QStringList& Lines, const TBWIniFile& Ini)
{
    TParStyleLineCache styles(Ini);
    const TWordLineFields fields = WordLineFieldsOf(*this);
    Lines.reserve(Lines.size() + Words.Count() + 1);
    Lines.append(WordsLine);
    for (const TBWWord* word : Words) {
        // One buffer per line, the fields appended in place.
        QString line;
        line.reserve(64);
        AppendWordLine(line, *word, fields, styles);
        Lines.append(line);
    }
}
