// Dividing one Chinese run into dictionary words.
//
// The run is held short: it is cut at the first position that no candidate
// word spans and after MaxSegmentRunLength characters, and only the
// positions before the cut are looked up; the rest is the next word to
// segment. The pieces go into the word list in one move.
#include "document/import/TextImport.h"

#include <algorithm>

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/SortOrderTypes.h"
#include "document/BWDocuments.h"
#include "document/editing/WordSplitting.h"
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

// The first piece keeps the run's text and source map, cut short in place:
// the word lets go of them first, so that the cut copies nothing. A long
// run is copied instead, so that a short word does not hold its buffer.
void CutFirstPiece(TBWWord& Word, QString& Main, QString& Map, int Length)
{
    if (Main.size() > 2 * MaxSegmentRunLength) {
        Word.SetMainText(Main.left(Length));
        Word.SetSourceMap(Map.left(Length));
        return;
    }
    Word.SetMainText(QString());
    Word.SetSourceMap(QString());
    Main.truncate(Length);
    Map.truncate(Length);
    Word.SetMainText(Main);
    Word.SetSourceMap(Map);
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
    : EntryValues(KeepEntryValues ? std::make_unique<TEntrySegCache>() : nullptr)
{
}

TRunSegmenter::~TRunSegmenter() = default;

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
        const bool found = Collector.Collect(i == 0 ? Word.Data.LeadingText : none, text + i, longest, list, Mode,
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
            const TSegCandidate* c = &Candidates[p].Items[k - 1];
            Pieces.append(TPiece{p, c->Length, c});
        }
    }
    if (Cut < Length)
        Pieces.append(TPiece{Cut, Length - Cut, nullptr});
}

QString TRunSegmenter::PieceMap(const QString& Map, int Start, int Length)
{
    const QStringView map = QStringView(Map).mid(Start, Length);
    if (Length > MaxSegmentRunLength || !std::all_of(map.cbegin(), map.cend(), [](QChar ch) { return ch == u'0'; }))
        return map.toString();
    QString& zeros = ZeroMaps[Length];
    if (zeros.isEmpty())
        zeros = QString(Length, u'0');
    return zeros;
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
    QString map = NormalizeSourceMap(word->Data.SourceMap, n);
    word->SetSourceMap(map);

    int cut = n;
    CollectCandidates(Document, *word, main, map, Mode, cut);
    ChooseRunSegmentation(Candidates, Mode, EntryValues.get(), Tiling);
    FindPieces(cut, n);

    Added.clear();
    for (int k = 1; k < Pieces.size(); ++k) {
        const TPiece& piece = Pieces[k];
        TBWWord* next = NewSplitPiece(*word);
        next->SetMainText(main.mid(piece.Start, piece.Length));
        next->SetSourceMap(PieceMap(map, piece.Start, piece.Length));
        next->UpdateSourceDivision();
        next->SetIsReference(false);
        next->SetSegmented(piece.Candidate != nullptr);
        SetPieceEntry(*next, piece, false);
        Added.append(next);
    }
    if (!Added.isEmpty()) {
        Added.back()->SetTrailingText(word->Data.TrailingText);
        word->SetTrailingText(QString());
        HandOverWordEnd(*word, *Added.back());
        CutFirstPiece(*word, main, map, Pieces[0].Length);
        ClearSplitAnnotation(*word);
        Document.Words.InsertWordsAfter(Index, Added);
    }
    word->SetSegmented(true);
    SetPieceEntry(*word, Pieces[0], true);
    word->UpdateSourceDivision();
    // The remainder after a cut is the next word to segment.
    const bool hasRemainder = cut < n;
    return Index + int(Pieces.size()) - (hasRemainder ? 1 : 0);
}
