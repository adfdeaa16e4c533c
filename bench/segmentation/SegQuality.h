#pragma once
// The figures by which the segmentation quality benchmark compares the
// words of an import with a peer's cut of the same text, over CJK
// ideographs only: a word is a span of ideograph positions (the n-th
// ideograph of the text is position n), and only words made wholly of
// ideographs count as words on either side. Ideographs in mixed words
// still count as positions, so both sides stay aligned.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "foundation/text/CharClasses.h"

namespace bench {

// [Start, End) in ideograph positions.
struct TSpan {
    qint64 Start;
    qint64 End;
    qint64 Length() const { return End - Start; }
    bool operator==(const TSpan&) const = default;
};

inline size_t qHash(const TSpan& Span, size_t Seed = 0)
{
    return ::qHash(Span.Start * 64 + Span.Length(), Seed);
}

// The words of one side in order, and how many ideographs it holds.
struct TCut {
    QList<TSpan> Words;
    qint64 Positions = 0;

    // Appends a token: a word when it is ideographs only.
    void Add(QStringView Text)
    {
        qint64 cjk = 0;
        for (QChar ch : Text)
            cjk += IsCjkIdeograph(ch) ? 1 : 0;
        if (cjk > 0 && cjk == Text.size())
            Words.append({Positions, Positions + cjk});
        Positions += cjk;
    }
};

// The peer's cut as tools/benchcorpus/jieba-cut.py writes it: one token a
// line.
inline TCut ReadPeerCut(const QString& Text)
{
    TCut cut;
    for (QStringView line : QStringView(Text).split(u'\n', Qt::SkipEmptyParts))
        cut.Add(line);
    return cut;
}

struct TQualityFigures {
    qint64 Ours = 0;          // our words
    qint64 Peer = 0;          // the peer's words
    qint64 Agreeing = 0;      // the same span on both sides
    qint64 OurSingles = 0;
    qint64 PeerSingles = 0;
    qint64 PeerLongHeadwords = 0;   // the peer's words of 2+ characters that are our headwords
    qint64 KeptWhole = 0;           // of those, the ones our cut has too
    double Ceiling = 0;             // the best F of any cut into headwords and single ideographs
    double CeilingSingleShare = 0;  // the share of single ideographs in that cut

    double Precision() const { return Ours ? double(Agreeing) / Ours : 0; }
    double Recall() const { return Peer ? double(Agreeing) / Peer : 0; }
    double F() const { return Ours + Peer ? 2.0 * Agreeing / double(Ours + Peer) : 0; }
    double OurSingleShare() const { return Ours ? double(OurSingles) / Ours : 0; }
    double PeerSingleShare() const { return Peer ? double(PeerSingles) / Peer : 0; }
    double KeptWholeShare() const { return PeerLongHeadwords ? double(KeptWhole) / PeerLongHeadwords : 0; }
};

// The ideographs of Text in order, with the places where a word cannot go
// on (any other character between two ideographs) as the starts of runs.
struct TIdeographRuns {
    QString Chars;
    QList<qint64> RunStarts;
};

inline TIdeographRuns IdeographRunsOf(const QString& Text)
{
    TIdeographRuns runs;
    bool inRun = false;
    for (QChar ch : Text) {
        if (!IsCjkIdeograph(ch)) {
            inRun = false;
            continue;
        }
        if (!inRun)
            runs.RunStarts.append(runs.Chars.size());
        inRun = true;
        runs.Chars.append(ch);
    }
    return runs;
}

// Figures.Ceiling: the best F that any cut of the runs into headwords (up to ten
// characters) and single ideographs reaches against Peer. F = 2 TP / (N +
// G) is a ratio, so the best cut is found by Dinkelbach's method: for a
// given L, the cut that maximises 2 TP - L N is found run by run by dynamic
// programming, and L becomes that cut's F until it no longer grows.
inline void FindCeiling(const TIdeographRuns& Runs, const QSet<QString>& Headwords, const TCut& Peer,
                        TQualityFigures& Figures)
{
    const QSet<TSpan> gold(Peer.Words.cbegin(), Peer.Words.cend());
    const qint64 total = Runs.Chars.size();
    // The pieces that may start at each position: (length, matches the peer).
    QList<QList<std::pair<int, bool>>> pieces(total);
    for (int r = 0; r < Runs.RunStarts.size(); ++r) {
        const qint64 start = Runs.RunStarts[r];
        const qint64 end = r + 1 < Runs.RunStarts.size() ? Runs.RunStarts[r + 1] : total;
        for (qint64 p = start; p < end; ++p) {
            for (int len = 1; len <= 10 && p + len <= end; ++len) {
                if (len == 1 || Headwords.contains(Runs.Chars.mid(p, len)))
                    pieces[p].append({len, gold.contains(TSpan{p, p + len})});
            }
        }
    }
    double lambda = 0, best = 0, bestSingles = 0;
    for (int round = 0; round < 20; ++round) {
        // value[p]: the best 2 TP - L N of the rest of p's run from p on.
        QList<double> value(total + 1, 0);
        QList<int> choice(total + 1, 1);
        QList<bool> runEnd(total + 1, false);
        runEnd[total] = true;
        for (qint64 s : Runs.RunStarts)
            runEnd[s] = true;
        for (qint64 p = total - 1; p >= 0; --p) {
            double v = -1e300;
            for (const auto& [len, match] : pieces[p]) {
                const qint64 next = p + len;
                const double rest = runEnd[next] ? 0 : value[next];
                const double here = (match ? 2.0 : 0.0) - lambda + rest;
                if (here > v) {
                    v = here;
                    choice[p] = len;
                }
            }
            value[p] = v;
        }
        qint64 agreeing = 0, count = 0, singles = 0;
        for (qint64 p = 0; p < total;) {
            const int len = choice[p];
            agreeing += gold.contains(TSpan{p, p + len}) ? 1 : 0;
            singles += len == 1 ? 1 : 0;
            ++count;
            p += len;
        }
        const double f = count + Peer.Words.size() ? 2.0 * agreeing / double(count + Peer.Words.size()) : 0;
        if (f <= best + 1e-12)
            break;
        best = f;
        bestSingles = count ? double(singles) / count : 0;
        lambda = f;
    }
    Figures.Ceiling = best;
    Figures.CeilingSingleShare = bestSingles;
}

inline TQualityFigures CompareCuts(const TCut& Ours, const TCut& Peer, const QString& Ideographs,
                                   const QSet<QString>& Headwords)
{
    TQualityFigures f;
    const QSet<TSpan> ours(Ours.Words.cbegin(), Ours.Words.cend());
    f.Ours = Ours.Words.size();
    f.Peer = Peer.Words.size();
    for (const TSpan& w : Ours.Words)
        f.OurSingles += w.Length() == 1 ? 1 : 0;
    for (const TSpan& w : Peer.Words) {
        const bool agree = ours.contains(w);
        f.Agreeing += agree ? 1 : 0;
        f.PeerSingles += w.Length() == 1 ? 1 : 0;
        if (w.Length() >= 2 && Headwords.contains(Ideographs.mid(w.Start, w.Length()))) {
            ++f.PeerLongHeadwords;
            f.KeptWhole += agree ? 1 : 0;
        }
    }
    return f;
}

}  // namespace bench
