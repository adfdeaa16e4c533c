// Ranks spread by a renumbering in mode 1 or 2 (an import or an export
// under way) survive a rebuild of the rank order; outside such a run the
// rebuild numbers them 1..N as before.
#include <gtest/gtest.h>

#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

QList<qint32> Ranks(TDictionary& dict)
{
    QList<qint32> ranks;
    for (int e = 1; e <= dict.GetEntryCount(); ++e)
        ranks.append(dict.GetRank(e));
    return ranks;
}

} // namespace

TEST(SpreadRanks, ARebuiltRankOrderKeepsThemUntilModeZero)
{
    auto dict = MakeDictionary({{"中", "中", "zhong1", "jung1", {Def("within")}},
                                {"们", "們", "men5", "mun4", {Def("plural")}},
                                {"行", "行", "xing2", "hang4", {Def("to walk")}}});
    dict->RenumberEntryRanks(2);
    const QList<qint32> spread = Ranks(*dict);
    EXPECT_EQ(spread, (QList<qint32>{1, 50000000, 100000000}));
    // Any rebuild of the record index (a definition read after a store)
    // marks the orders not built; a lookup then builds the rank order.
    dict->RebuildRecordIndex(dict->GetEntryCount(), 0);
    dict->EnsureSortIndex(soRank);
    EXPECT_EQ(Ranks(*dict), spread);
    dict->RenumberEntryRanks(0);
    dict->SetRank(2, 7);
    dict->RebuildRecordIndex(dict->GetEntryCount(), 0);
    dict->EnsureSortIndex(soRank);
    EXPECT_EQ(Ranks(*dict), (QList<qint32>{1, 3, 2}));
}
