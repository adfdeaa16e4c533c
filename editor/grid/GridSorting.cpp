#include "editor/grid/GridSorting.h"

#include <QCollatorSortKey>
#include <QHash>
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/text/LocaleCollator.h"

TGridCompare GridColumnCompare(const TDocGridState& State, int Column)
{
    if (Column == State.GridColNumber || State.GridSortStyle == gssFrequency)
        return gcNumbers;
    return State.GridSortStyle == gssTextLength ? gcLength : gcCollation;
}

namespace {

// One row's sort key: blank rows after the others, then the value.
struct TRowKey {
    bool Blank = false;
    qint64 Value = 0;
    int DocOrder = 0;
};

// Each distinct text's rank in the locale's order, equal texts (ignoring
// case) sharing a rank: the collation keys are made once per text and
// compared once per sort step of the distinct texts only.
QList<qint64> CollationRanks(const QStringList& Texts)
{
    QHash<QString, int> indexOfText;
    std::vector<QCollatorSortKey> keys;
    QList<int> textIndex(Texts.size());
    for (int i = 0; i < Texts.size(); ++i) {
        auto it = indexOfText.constFind(Texts[i]);
        if (it == indexOfText.cend()) {
            it = indexOfText.insert(Texts[i], int(keys.size()));
            // Folded first: the C locale's keys would keep the case.
            keys.push_back(TLocaleCollator::SortKey(Texts[i].toCaseFolded(), true));
        }
        textIndex[i] = it.value();
    }
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<qint64> rankOfKey(keys.size());
    qint64 rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && keys[order[i - 1]].compare(keys[order[i]]) != 0)
            ++rank;
        rankOfKey[order[i]] = rank;
    }
    QList<qint64> ranks(Texts.size());
    for (int i = 0; i < Texts.size(); ++i)
        ranks[i] = rankOfKey[textIndex[i]];
    return ranks;
}

qint64 ValueOf(const QString& Text, TGridCompare Compare)
{
    return Compare == gcLength ? Text.size() : Text.toLongLong();
}

}  // namespace

QList<int> SortGridRows(int RowCount, TGridCompare Compare, bool Ascending,
                        const std::function<QString(int)>& CellText, const std::function<int(int)>& DocOrder)
{
    QStringList texts;
    texts.reserve(RowCount);
    std::vector<TRowKey> keys(RowCount);
    for (int row = 0; row < RowCount; ++row) {
        texts.append(CellText(row));
        keys[row] = {texts.last().isEmpty(), ValueOf(texts.last(), Compare), DocOrder(row)};
    }
    if (Compare == gcCollation) {
        const QList<qint64> ranks = CollationRanks(texts);
        for (int row = 0; row < RowCount; ++row)
            keys[row].Value = ranks[row];
    }
    QList<int> order(RowCount);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&keys, Ascending](int a, int b) {
        const TRowKey& x = keys[a];
        const TRowKey& y = keys[b];
        if (x.Blank != y.Blank)
            return y.Blank;
        if (x.Value != y.Value)
            return Ascending ? x.Value < y.Value : x.Value > y.Value;
        return x.DocOrder < y.DocOrder;
    });
    return order;
}
