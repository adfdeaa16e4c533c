// The valid tilings of a run: the validity rule, and the depth-first
// generator against the odometer over every digit string.
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "document/segmentation/Tilings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Candidates given by their lengths, one list per position.
TWordSegCandidates RunOfLengths(const QList<QList<int>>& lengths)
{
    TWordSegCandidates run;
    for (const QList<int>& at : lengths) {
        TSegCandidates c;
        for (int len : at)
            c.Items[c.Count++].Length = len;
        run.append(c);
    }
    return run;
}

QStringList OdometerTilings(const TWordSegCandidates& run)
{
    QStringList result;
    QString t(run.size(), u'0');
    do {
        if (IsValidTiling(t, run))
            result.append(t);
    } while (NextTiling(t, run));
    return result;
}

}  // namespace

TEST(TilingsTest, ValidityRule)
{
    // 3 characters: position 1 has lengths 1 and 2, position 2 length 2, position 3 length 1.
    const TWordSegCandidates run = RunOfLengths({{1, 2}, {2}, {1}});
    const struct {
        QString Tiling;
        bool Valid;
    } cases[] = {
        {u"110"_s, true},    // 1 + 2
        {u"201"_s, true},    // 2 + 1
        {u"011"_s, false},   // nothing starts at 1
        {u"111"_s, false},   // a start inside the second word
        {u"200"_s, false},   // the run is not covered
        {u"301"_s, false},   // no candidate 3 at position 1
        {u"11"_s, false},    // wrong length
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidTiling(c.Tiling, run), c.Valid) << c.Tiling.toStdString();
    EXPECT_EQ(ListTilings(run), (QStringList{u"110"_s, u"201"_s}));
}

TEST(TilingsTest, GeneratorYieldsTheOdometersTilingsInItsOrder)
{
    QRandomGenerator random(27);
    for (int round = 0; round < 3000; ++round) {
        const int n = 1 + int(random.bounded(7));
        QList<QList<int>> lengths(n);
        for (QList<int>& at : lengths) {
            const int count = int(random.bounded(4));
            for (int k = 0; k < count; ++k)
                at.append(1 + int(random.bounded(4)));
        }
        const TWordSegCandidates run = RunOfLengths(lengths);
        ASSERT_EQ(ListTilings(run), OdometerTilings(run)) << "round " << round;
    }
}

TEST(TilingsTest, EmptyRunHasNoTiling)
{
    EXPECT_TRUE(ListTilings({}).isEmpty());
    EXPECT_TRUE(ListTilings(RunOfLengths({{}})).isEmpty());
}
