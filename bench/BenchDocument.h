#pragma once
// The benchmark document shared by the layout, painting, export and PDF
// benchmarks: deterministic, about 60,000 words in paragraphs of 30-150
// words with headings; characters and Mandarin readings shown, English
// definitions stored; some footnotes, bookmarks, links and scripture
// references. About a hundred pages at the default page layout.
#include <QString>
#include <QtGlobal>

#include "document/BWDocuments.h"
#include "foundation/romanization/RomanizationSchemes.h"

namespace BenchDocument {

constexpr int TargetWords = 60000;

// A small linear congruential generator: the same document on every run
// and every machine.
struct TSequence {
    quint32 State = 12345;
    int Next(int Below)
    {
        State = State * 1664525u + 1013904223u;
        return int((State >> 8) % quint32(Below));
    }
};

inline const char* const Syllables[] = {"zhong1", "guo2", "ren2", "de5", "shi4", "wo3", "ta1", "men5",
                                        "lai2", "shang4", "da4", "xiao3", "tian1", "di4", "shui3", "huo3"};

inline TBWWord* AddBenchWord(TBWDocument& Doc, TSequence& Seq)
{
    auto* word = new TBWWord(&Doc.Words, nullptr);
    const int length = 1 + Seq.Next(3);
    QString chars, reading;
    for (int i = 0; i < length; ++i) {
        chars += QChar(char16_t(0x4E00 + Seq.Next(3000)));
        if (i > 0)
            reading += u' ';
        reading += QLatin1String(Syllables[Seq.Next(16)]);
    }
    word->SetSimplified(chars);
    word->SetTraditional(chars);
    word->SetMandarinReading(reading);
    word->SetDefinition(1, QStringLiteral("meaning %1").arg(Seq.Next(500)));
    const int punctuation = Seq.Next(12);
    if (punctuation == 0)
        word->SetTrailingText(QStringLiteral("\uFF0C"));
    else if (punctuation == 1)
        word->SetTrailingText(QStringLiteral("\u3002"));
    else if (punctuation == 2)
        word->SetLeadingText(QStringLiteral("\u300A"));
    Doc.Words.Add(word);
    return word;
}

// Ends the paragraph at the last word with the given style.
inline void EndParagraph(TBWDocument& Doc, int Style)
{
    TBWWord* last = Doc.Words[Doc.Words.Count() - 1];
    last->SetEndParagraph(true);
    last->SetParStyleIndex(Style);
}

// Fills Doc (reset to new) with the benchmark text.
inline void FillBenchDocument(TBWDocument& Doc)
{
    Doc.ResetToNew();
    Doc.SetChineseMain(1);
    Doc.SetRomanization1(rsPinyinMarks);
    Doc.AddDefLanguage(QStringLiteral("English"));
    Doc.OutputChars = 1;
    Doc.OutputRom = rsPinyinMarks;
    Doc.OutputDefLang = -1;
    Doc.AutoRefreshLinks = true;
    Doc.NotesAtPageBottom = true;
    const int heading = qMax(Doc.FindParStyle(QStringLiteral("Heading 2")), 0);
    const int footnote = qMax(Doc.FindParStyle(QStringLiteral("Footnote 1")), 0);
    TSequence seq;
    int paragraph = 0;
    while (Doc.Words.Count() < TargetWords) {
        if (paragraph % 12 == 0) {
            for (int i = 0; i < 4; ++i)
                AddBenchWord(Doc, seq);
            Doc.Words[Doc.Words.Count() - 4]->Range.Edit().BookmarkName = QStringLiteral("chapter%1").arg(paragraph);
            EndParagraph(Doc, heading);
        }
        const int length = 30 + seq.Next(121);
        const int first = Doc.Words.Count();
        for (int i = 0; i < length; ++i)
            AddBenchWord(Doc, seq);
        if (paragraph % 5 == 1) {
            // A link to the chapter's heading and a scripture reference.
            Doc.Words[first + 3]->Range.Edit().LinkTarget = QStringLiteral("chapter%1").arg(paragraph / 12 * 12);
            TBWWord* reference = Doc.Words[first + 7];
            reference->SetSimplified(QStringLiteral("3:%1,%2").arg(paragraph % 40 + 1).arg(paragraph % 40 + 2));
            reference->SetIsReference(true);
        }
        const bool withNote = paragraph % 7 == 3;
        if (withNote)
            Doc.Words[first + length / 2]->SetFootnoteSource(true);
        EndParagraph(Doc, 0);
        if (withNote) {
            for (int i = 0; i < 12; ++i)
                AddBenchWord(Doc, seq);
            EndParagraph(Doc, footnote);
        }
        ++paragraph;
    }
    Doc.LinksDirty = true;
}

} // namespace BenchDocument
