// Segmenting the new words of an import and marking the references among
// them.
#include "document/import/TextImport.h"

#include <optional>

#include "dictionary/DictionaryClass.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "document/BWDocuments.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/NumberChars.h"
#include "foundation/text/NumberHelpers.h"

namespace {

bool IsDash(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == u'-' || u == 0x2010 || u == 0x2014 || u == 0xFF0D;
}

// SegmentRun looks at most MaxSegmentRunLength characters and the longest
// headword beyond a cut; a long run is handed to it this many characters at
// a time, so that no call copies the whole rest of the run.
constexpr qsizetype RunWindow = 256;

// The pending characters of a long run, fed to its remainder word.
struct THeldRun {
    QString Main, Map;
    qsizetype Next = 0;

    // Holds all but the first window of a long unsegmented word.
    void Take(TBWWord& Word)
    {
        Main.clear();
        Next = 0;
        const QString& main = Word.GetMainText();
        if (Word.Data.Segmented || main.size() <= 2 * RunWindow)
            return;
        Main = main;
        Map = NormalizeSourceMap(Word.Data.SourceMap, int(main.size()));
        Word.SetMainText(Main.left(RunWindow));
        Word.SetSourceMap(Map.left(RunWindow));
        Next = RunWindow;
    }

    // Tops the remainder word up to a window again.
    void Refill(TBWWord& Word)
    {
        const qsizetype length = Word.GetMainText().size();
        if (Next >= Main.size() || Word.Data.Segmented || length >= RunWindow)
            return;
        const qsizetype take = qMin(RunWindow, Main.size() - Next);
        Word.SetMainText(Word.GetMainText() + Main.mid(Next, take));
        Word.SetSourceMap(NormalizeSourceMap(Word.Data.SourceMap, int(length)) + Map.mid(Next, take));
        Next += take;
    }
};

// A bare number W after a one-chapter book P is a verse reference. The
// tests that read only the words come first: most words fail them.
void MarkOneChapterVerse(TBWWord& W, const TBWWord& P)
{
    if (W.Data.IsReference || !W.Data.LeadingText.isEmpty() || !P.Data.TrailingText.isEmpty())
        return;
    const int value = FoldedStrToIntDef(W.GetMainText(), -1);
    if (value < 1 || value > 200 || W.HasChineseText() || !P.HasChineseText())
        return;
    W.SetIsReference(IsOneChapterBookName(P.GetMainText()));
}

// The word before a reference number is its book name; a word whose
// trailing text ends in a double dash takes no space after it.
void MarkBookNameAndDash(TBWWord& W, const TBWWord* Next)
{
    if (Next && Next->Data.IsReference && !W.Data.IsReference && W.Data.TrailingText.isEmpty() &&
        Next->IsReferenceNumber())
        W.SetIsReference(!HasDecimalDigit(W.GetMainText()));
    if (!W.Data.NoSpaceAfter && EndsWithDoubleDash(W.Data.TrailingText))
        W.SetNoSpaceAfter(true);
}

// Marks the verses, the book names and the dashes of words From.. whose
// next word is final, and the last word too when Last; the next word to
// mark. A verse is marked before the word in front of it asks whether it is
// a reference number.
int MarkBookNames(TBWWordList& Words, int From, bool Last)
{
    const int count = Words.Count();
    int k = From;
    for (; k + 1 < count; ++k) {
        TBWWord* w = Words.GetItem(k);
        TBWWord* next = Words.GetItem(k + 1);
        MarkOneChapterVerse(*next, *w);
        MarkBookNameAndDash(*w, next);
    }
    if (Last && k < count)
        MarkBookNameAndDash(*Words.GetItem(k++), nullptr);
    return k;
}

// Runs SegmentRun over words First.. with each run at the end of the list,
// so that splitting never moves the words after it: linear in the text.
// The new words are marked as soon as they are final, while they are still
// in the cache: a later walk would read every one of them again.
void SegmentRuns(TBWDocument& Document, int First, TWordDivisionMode Mode)
{
    TBWWordList& words = Document.Words;
    const QList<TBWWord*> pending = words.ExtractWords(First, words.Count() - 1);
    int index = First;
    int marked = First;
    THeldRun held;
    std::optional<TRunSegmenter> own;
    TRunSegmenter* session = TSegmentationSession::Current();
    TRunSegmenter& segmenter = session ? *session : own.emplace(true);
    for (TBWWord* word : pending) {
        // 本书 ("this book") stays one word.
        if (word->Simplified() == u"本书" || word->Traditional() == u"本書")
            word->SetSegmented(true);
        held.Take(*word);
        words.Insert(words.Count(), word);
        while (index < words.Count()) {
            TBWWord* current = words.GetItem(index);
            if (index == words.Count() - 1)
                held.Refill(*current);
            if (current->Data.Segmented)
                ++index;
            else
                index = segmenter.Segment(Document, index, Mode);
        }
        marked = MarkBookNames(words, marked, false);
    }
    MarkBookNames(words, marked, true);
}

// A reference marked "^" at a paragraph start ends in an invisible stop.
void MarkReferenceStops(TBWDocument& Document, int First)
{
    TBWWordList& words = Document.Words;
    for (int a = First; a <= words.Count() - 5; ++a) {
        if (!words.GetItem(a)->Data.EndParagraph || words.GetItem(a + 1)->Data.LeadingText != u"^")
            continue;
        if (IsNumberCharText(words.GetItem(a + 1)->GetMainText())) {
            if (words.GetItem(a + 3)->IsReferenceName() && words.GetItem(a + 4)->IsReferenceNumber())
                words.GetItem(a + 4)->SetInvisibleStop(true);
        } else if (words.GetItem(a + 1)->IsReferenceName() && words.GetItem(a + 2)->IsReferenceNumber()) {
            words.GetItem(a + 2)->SetInvisibleStop(true);
        }
    }
}

TSegmentationSession* InnermostSession = nullptr;

// The segmenter of the last session, and the content generations of the
// dictionary and the pattern tables it read.
struct TKeptSegmenter {
    std::unique_ptr<TRunSegmenter> Segmenter;
    quint64 Dictionary = 0;
    quint64 Patterns = 0;
};
TKeptSegmenter Kept;

quint64 DictionaryGeneration() { return GetDictionary()->ContentGeneration(); }
quint64 PatternsGeneration() { return GetChinesePatterns()->ContentGeneration(); }

}   // namespace

TSegmentationSession::TSegmentationSession()
    : m_dictionary(DictionaryGeneration()), m_patterns(PatternsGeneration()), m_outer(InnermostSession)
{
    if (Kept.Segmenter && Kept.Dictionary == m_dictionary && Kept.Patterns == m_patterns)
        m_segmenter = std::move(Kept.Segmenter);
    else
        m_segmenter = std::make_unique<TRunSegmenter>(true);
    Kept.Segmenter.reset();
    InnermostSession = this;
}

TSegmentationSession::~TSegmentationSession()
{
    InnermostSession = m_outer;
    // A segmenter whose sources changed while it worked is not kept.
    if (DictionaryGeneration() != m_dictionary || PatternsGeneration() != m_patterns)
        return;
    m_segmenter->Settle();
    Kept = TKeptSegmenter{std::move(m_segmenter), m_dictionary, m_patterns};
}

TRunSegmenter* TSegmentationSession::Current()
{
    return InnermostSession ? InnermostSession->m_segmenter.get() : nullptr;
}

void TSegmentationSession::ReleaseKept()
{
    Kept = TKeptSegmenter{};
}

bool IsOneChapterBookName(const QString& Text)
{
    static const QStringList endings = {
        u"俄巴底亚书"_qs, u"俄巴底亞書"_qs, u"亚北底亚"_qs, u"亞北底亞"_qs, u"腓利门书"_qs, u"腓利門書"_qs,
        u"费肋孟书"_qs, u"費肋孟書"_qs, u"约翰二书"_qs, u"約翰二書"_qs, u"若望二书"_qs, u"若望二書"_qs,
        u"约翰三书"_qs, u"約翰三書"_qs, u"若望三书"_qs, u"若望三書"_qs, u"犹大书"_qs, u"猶大書"_qs,
        u"犹达书"_qs, u"猶達書"_qs};
    static const QStringList whole = {u"俄"_qs, u"门"_qs, u"門"_qs, u"约二"_qs, u"約二"_qs,
                                      u"约三"_qs, u"約三"_qs, u"犹"_qs, u"猶"_qs};
    for (const QString& name : endings)
        if (Text.endsWith(name))
            return true;
    return whole.contains(Text);
}

bool EndsWithDoubleDash(const QString& Text)
{
    return Text.size() >= 2 && IsDash(Text[Text.size() - 1]) && IsDash(Text[Text.size() - 2]);
}

void SegmentWords(TBWDocument& Document, int First, TWordDivisionMode Mode)
{
    First = qMax(First, 0);
    if (First >= Document.Words.Count())
        return;
    SegmentRuns(Document, First, Mode);
    MarkReferenceStops(Document, First);
}
