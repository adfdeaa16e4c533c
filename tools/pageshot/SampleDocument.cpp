/*
 * Fills a document with a fixed lesson, built from one short word table, that brings many layout
 * features together: headings, notes, borders, headers and a selection. Paragraphs are appended
 * one after another, and AddParagraph returns the index of the first word, which later calls use
 * to reach into a paragraph. Since nothing is inserted before existing words, those indexes stay
 * valid to the end.
 */
#include "tools/pageshot/SampleDocument.h"

#include "document/BWDocuments.h"
#include "foundation/romanization/RomanizationSchemes.h"

namespace {

// The table has a single character form per word, and Add stores it as both simplified and
// traditional.
struct TSampleWord {
    const char16_t* Chars;
    const char* Pinyin;
    const char* English;
};

// One sentence of the lesson, punctuation on its last word.
const TSampleWord Sentence[] = {
    {u"今天", "jin1 tian1", "today"}, {u"天气", "tian1 qi4", "weather"}, {u"很", "hen3", "very"},
    {u"好", "hao3", "good"},          {u"我们", "wo3 men5", "we"},       {u"学习", "xue2 xi2", "study"},
    {u"中文", "zhong1 wen2", "Chinese"}, {u"老师", "lao3 shi1", "teacher"}, {u"说", "shuo1", "say"},
    {u"汉字", "han4 zi4", "characters"}, {u"不", "bu4", "not"},          {u"难", "nan2", "difficult"},
};

// Appends one word with its reading and its definition in language 1, the same number that
// OutputDefLang selects below.
TBWWord* Add(TBWDocument& Doc, const QString& Chars, const QString& Pinyin, const QString& English)
{
    auto* word = new TBWWord(&Doc.Words, nullptr);
    word->SetSimplified(Chars);
    word->SetTraditional(Chars);
    word->SetMandarinReading(Pinyin);
    word->SetDefinition(1, English);
    word->SetChecked(true);
    word->SetSourceDivision(true);
    Doc.Words.Add(word);
    return word;
}

// `count` words of the sentence from `start`, ending the paragraph in style `style`.
int AddParagraph(TBWDocument& Doc, int Start, int Count, int Style)
{
    // Taken before any word is added, so it is the index of the paragraph's first word. Count must
    // be at least 1, or the closing lines would change the last word of the paragraph before.
    const int first = Doc.Words.Count();
    for (int i = 0; i < Count; ++i) {
        // The table is read in a circle: from Start 9, the fourth word is 12 % 12, the first entry
        // again.
        const TSampleWord& w = Sentence[(Start + i) % std::size(Sentence)];
        TBWWord* word = Add(Doc, QString::fromUtf16(w.Chars), QString::fromLatin1(w.Pinyin),
                            QString::fromLatin1(w.English));
        // Every fourth word takes a comma.
        if (i % 4 == 3)
            word->SetTrailingText(QStringLiteral("\uFF0C"));
    }
    // Set after the loop, so a last word that also got a comma, as in a paragraph of 4 or 20
    // words, ends with the full stop.
    Doc.Words[Doc.Words.Count() - 1]->SetTrailingText(QStringLiteral("\u3002"));
    Doc.Words[Doc.Words.Count() - 1]->SetEndParagraph(true);
    for (int i = first; i < Doc.Words.Count(); ++i)
        Doc.Words[i]->SetParStyleIndex(Style);
    return first;
}

// A negative result from FindParStyle becomes 0, so the index is never negative.
int Style(const TBWDocument& Doc, const char* Name)
{
    return qMax(0, Doc.FindParStyle(QString::fromLatin1(Name)));
}

} // namespace

void FillSampleDocument(TBWDocument& Doc)
{
    // The reset comes before all settings, so that they apply to the fresh document.
    Doc.ResetToNew();
    Doc.SetChineseMain(1);
    Doc.SetRomanization1(rsPinyinMarks);
    Doc.AddDefLanguage(QStringLiteral("English"));
    Doc.OutputChars = 1;
    Doc.OutputRom = rsPinyinMarks;
    Doc.OutputDefLang = 1;
    Doc.OutputToneColorsChin = true;
    Doc.OutputToneColorsRom = true;
    Doc.NotesAtPageBottom = true;
    Doc.ShowLineNumbers = true;
    Doc.Title = QStringLiteral("Sample lesson");
    Doc.SetPaperSize(4);   // A5
    Doc.SetPortrait(true);
    TBWPageLayout& page = Doc.PageLayout;
    // Every page kind gets the same texts, so the header and footer do not depend on which kind a
    // page is.
    for (int kind = 0; kind < PageKindCount; ++kind) {
        page.HeaderText[kind] = QStringLiteral("{DocTitle}|Page {PageNum} of {PageCount}|{RomScheme}");
        page.FooterText[kind] = QStringLiteral("Brushwell %| sample|{ChinLang}|{PageNum}");
    }
    const int normal = Style(Doc, "Normal");
    const int heading = Style(Doc, "Heading 2");
    AddParagraph(Doc, 0, 4, heading);
    const int first = AddParagraph(Doc, 0, 22, normal);
    // The sixth word of the 22-word paragraph carries the note mark; the note's own text is the
    // paragraph added right after it.
    Doc.Words[first + 5]->SetFootnoteSource(true);
    AddParagraph(Doc, 6, 5, Style(Doc, "Footnote 1"));
    // A bordered paragraph: its side borders join from line to line.
    const int bordered = AddParagraph(Doc, 3, 20, normal);
    // Both calls name the paragraph by its first word, and the override is made before the borders
    // are set on it.
    Doc.EnsureParOverride(bordered);
    Doc.SetParBorders(bordered, 1, 1, 1, 1, 4, 0x0000C0);
    AddParagraph(Doc, 2, 8, Style(Doc, "Paranote 1"));
    AddParagraph(Doc, 5, 30, normal);
    AddParagraph(Doc, 1, 4, heading);
    AddParagraph(Doc, 7, 17, normal);
    AddParagraph(Doc, 0, 4, heading);
    AddParagraph(Doc, 9, 16, normal);
    // A selection of three words, shown in simple view.
    Doc.SelectWord(first + 2, false);
    // Passing true extends the selection begun above, so it covers first + 2 to first + 4.
    Doc.SelectWord(first + 4, true);
}
