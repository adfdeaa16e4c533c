// Dividing one Chinese run into dictionary words.
//
// The run is held short: it is cut at the first position that no candidate
// word spans and after MaxSegmentRunLength characters, and only the
// positions before the cut are looked up; the rest is the next word to
// segment. The pieces go into the word list in one move.
#include "document/import/TextImport.h"

#include <algorithm>
#include <utility>

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/SortOrderTypes.h"
#include "document/BWDocuments.h"
#include "document/editing/WordSplitting.h"
#include "document/import/SharedTexts.h"
#include "document/segmentation/CandidateScores.h"
#include "document/segmentation/SegChooser.h"
#include "document/segmentation/Tilings.h"

namespace {

// Makes List a single-character candidate; the items past it are left
// as they are (nothing reads past the count).
void SingleCharCandidate(TSegCandidates& List)
{
    List.Count = 1;
    List.Selected = -1;
    List.Items[0] = TSegCandidate{-1, 1, 0, -1, 0, 0};
}

// Drops the candidates that reach past Length characters from Position;
// a position left empty gets a single-character candidate, so the run
// always has a tiling.
void FitCandidates(TWordSegCandidates& Candidates, int Length)
{
    TSegCandidates* lists = Candidates.data();
    for (int p = 0; p < Candidates.size(); ++p) {
        TSegCandidates& list = lists[p];
        // Most lists fit: they are left alone.
        int k = 0;
        while (k < list.Count && list.Items[k].Length >= 1 && list.Items[k].Length <= Length - p)
            ++k;
        const bool selectedKept = list.Selected >= 1 && list.Selected <= k;
        if (k == list.Count && (selectedKept || list.Selected == -1))
            continue;
        // Kept in place: nothing reads the items past the count.
        int kept = k, selected = selectedKept ? list.Selected : -1;
        for (; k < list.Count; ++k) {
            if (list.Items[k].Length < 1 || list.Items[k].Length > Length - p)
                continue;
            if (list.Selected == k + 1)
                selected = kept + 1;
            list.Items[kept++] = list.Items[k];
        }
        if (kept > 0) {
            list.Count = kept;
            list.Selected = selected;
        } else {
            SingleCharCandidate(list);
        }
    }
}

using TPiece = TRunSegmenter::TPiece;

void SetPieceEntry(TBWWord& Word, const TPiece& Piece, bool First)
{
    const TSegCandidate* c = Piece.Candidate;
    Word.SetEntryID(c ? c->Entry : -1);
    Word.SetSuffixLength(c ? c->SuffixLength : 0);
    // The first piece's suffix entry is looked up again when its fields are
    // refreshed.
    Word.SetEntryID2(c && !First ? c->SuffixEntry : -1);
}

// The answers around runs a kept segmenter holds at most.
constexpr qsizetype MaxKeptAnswersAround = 65536;

// Text without its first From characters; in place (no copy: Qt moves the
// start of the buffer) when nobody else holds the buffer.
QString TakeRest(QString& Text, int From)
{
    Text.remove(0, From);
    return std::move(Text);
}

}   // namespace

QString NormalizeSourceMap(const QString& Map, int Length)
{
    if (Length <= 0)
        return QString();
    QString map = Map.left(Length);
    if (map.size() < Length)
        map.append(QString(Length - map.size(), u'0'));
    return map;
}

QString SourceMapToLengths(const QString& Map)
{
    QString out = Map;
    const int n = int(Map.size());
    for (int i = 0; i < n; ++i) {
        if (Map[i] == u'0')
            continue;
        int j = i + 1;
        while (j < n && Map[j] == u'0')
            ++j;
        out[i] = QChar(char16_t(u'0' + (j - i)));
    }
    return out;
}

int SegmentRun(TBWDocument& Document, int Index, TWordDivisionMode Mode)
{
    return TRunSegmenter(false).Segment(Document, Index, Mode);
}

TRunSegmenter::TRunSegmenter(bool KeepEntryValues)
    : EntryValues(KeepEntryValues ? std::make_unique<TEntrySegCache>() : nullptr),
      Texts(KeepEntryValues ? std::make_unique<TSharedTexts>() : nullptr)
{
}

TRunSegmenter::~TRunSegmenter() = default;

void TRunSegmenter::Settle()
{
    Added.clear();
    Pieces.clear();
    // The answers around runs are keyed by the texts around them, which
    // seldom repeat from one text to the next: they are dropped once there
    // are many.
    if (Lookups.SuffixContextsAround.size() > MaxKeptAnswersAround)
        Lookups.SuffixContextsAround.clear();
}

// The candidates of the run up to its first cut; Cut is the number of
// characters that stay in this word. The dictionary is checked once per
// run; the lists are reused from run to run.
void TRunSegmenter::CollectCandidates(const TBWDocument& Document, const TBWWord& Word, const QString& Main,
                                      const QString& Map, TWordDivisionMode Mode, int& Cut)
{
    Collector.Prepare(*GetDictionary(), SortOrderForCharSet(Document.ChineseMain));
    const int n = int(Main.size());
    const int limit = qMin(n, MaxSegmentRunLength);
    // The lists of the last run are written over; one is added only where
    // this run reaches further (a list is large, and a long run is cut
    // after a few characters as a rule).
    static const TSegCandidates empty;
    const QChar* text = Main.constData();
    const QChar* map = Map.isEmpty() ? nullptr : Map.constData();
    static const QString none;
    int reach = 0;
    Cut = limit;
    for (int i = 0; i < limit; ++i) {
        if (i > 0 && i == reach) {
            Cut = i;
            break;
        }
        if (i == Candidates.size())
            Candidates.append(empty);
        TSegCandidates& list = Candidates.data()[i];
        if (i + 1 < limit)
            Collector.Prefetch(text + i + 1, n - i - 1);
        int longest = 0;
        const bool found = Collector.Collect(i == 0 ? Word.Data.LeadingText.Text() : none, text + i, longest, list, Mode,
                                             map ? map + i : nullptr, n - i, Word.Data.TrailingText, &Lookups);
        if (!found || list.Count < 1) {
            SingleCharCandidate(list);
            longest = 1;
        }
        reach = qMax(reach, i + longest);
    }
    Candidates.resize(Cut);
    // Only a run cut after MaxSegmentRunLength characters can hold
    // candidates that reach past the cut: at the first position that no
    // candidate spans, none does.
    if (reach > Cut)
        FitCandidates(Candidates, Cut);
}

void TRunSegmenter::FindPieces(int Cut, int Length)
{
    Pieces.clear();
    if (Tiling.isEmpty()) {
        Pieces.append(TPiece{0, Cut, nullptr});
    } else {
        for (int p = 0; p < Tiling.size(); ++p) {
            const int k = TilingCandidate(QChar(Tiling[p]));
            if (k < 1)
                continue;
            const TSegCandidate* c = &std::as_const(Candidates)[p].Items[k - 1];
            Pieces.append(TPiece{p, c->Length, c});
        }
    }
    if (Cut < Length)
        Pieces.append(TPiece{Cut, Length - Cut, nullptr});
}

const TWordText& TRunSegmenter::PieceText(const QString& Text, int Start, int Length)
{
    const QStringView text = QStringView(Text).mid(Start, Length);
    if (Texts)
        return Texts->Get(text);
    PieceCopy = text.toString();
    return PieceCopy;
}

const TWordText& TRunSegmenter::PieceMap(const QString& Map, int Start, int Length)
{
    const QStringView map = QStringView(Map).mid(Start, Length);
    if (Length > MaxSegmentRunLength || !std::all_of(map.cbegin(), map.cend(), [](QChar ch) { return ch == u'0'; }))
        return PieceText(Map, Start, Length);
    TWordText& zeros = ZeroMaps[Length];
    if (zeros.isEmpty())
        zeros = QString(Length, u'0');
    return zeros;
}

// The pieces after the first become new words with the run's format, put
// in after it in one move; the first keeps the word itself, its start and
// its annotation cleared, and hands its end to the last piece. A remainder
// after a cut is segmented next: it takes over the run's buffers, cut at
// the front in place, and the first piece gets a text of its own.
void TRunSegmenter::SplitRun(TBWDocument& Document, int Index, TBWWord& Word, QString& Main, QString& Map)
{
    Added.clear();
    TBWWord* rest = nullptr;
    int cut = 0;
    for (qsizetype k = 1; k < Pieces.size(); ++k) {
        const TPiece& piece = Pieces[k];
        TBWWord* next = NewSplitPiece(Word);
        next->SetIsReference(false);
        if (piece.Candidate) {
            next->ShareMainText(PieceText(Main, piece.Start, piece.Length));
            next->ShareSourceMap(PieceMap(Map, piece.Start, piece.Length));
            next->UpdateSourceDivision();
        } else {
            rest = next;
            cut = piece.Start;
        }
        next->SetSegmented(piece.Candidate != nullptr);
        SetPieceEntry(*next, piece, false);
        Added.append(next);
    }
    // The last piece is new: with no trailing text there is nothing to move.
    if (!Word.Data.TrailingText.isEmpty()) {
        Added.back()->SetTrailingText(Word.Data.TrailingText);
        Word.SetTrailingText(QString());
    }
    HandOverWordEnd(Word, *Added.back());
    const int first = Pieces[0].Length;
    if (rest) {
        Word.ShareMainText(PieceText(Main, 0, first));
        Word.ShareSourceMap(PieceMap(Map, 0, first));
        // A single character is not segmented again: it gets a text of its
        // own rather than the run's buffer.
        if (Main.size() - cut < 2) {
            rest->ShareMainText(PieceText(Main, cut, 1));
            rest->ShareSourceMap(PieceMap(Map, cut, 1));
        } else {
            rest->SetMainText(TakeRest(Main, cut));
            rest->SetSourceMap(TakeRest(Map, cut));
        }
        rest->UpdateSourceDivision();
    } else {
        Word.ShareMainText(PieceText(Main, 0, first));
        Word.ShareSourceMap(PieceMap(Map, 0, first));
    }
    ClearSplitAnnotation(Word);
    Document.Words.InsertWordsAfter(Index, Added);
}

int TRunSegmenter::Segment(TBWDocument& Document, int Index, TWordDivisionMode Mode)
{
    TBWWord* word = Document.Words.GetItem(Index);
    if (!word)
        return Index + 1;
    QString main = word->GetMainText();
    const int n = int(main.size());
    if (n < 2 || word->Data.Segmented) {
        word->SetSegmented(true);
        return Index + 1;
    }
    // The word takes its map when it is known whether it is cut: it holds
    // none meanwhile, so that the first piece's map is cut in place.
    QString map = NormalizeSourceMap(word->Data.SourceMap, n);
    word->SetSourceMap(QString());

    int cut = n;
    CollectCandidates(Document, *word, main, map, Mode, cut);
    ChooseRunSegmentation(Candidates, Mode, EntryValues.get(), Tiling);
    FindPieces(cut, n);

    if (Pieces.size() > 1)
        SplitRun(Document, Index, *word, main, map);
    else
        word->SetSourceMap(map);
    word->SetSegmented(true);
    SetPieceEntry(*word, Pieces[0], true);
    word->UpdateSourceDivision();
    // The remainder after a cut is the next word to segment.
    const bool hasRemainder = cut < n;
    return Index + int(Pieces.size()) - (hasRemainder ? 1 : 0);
}
