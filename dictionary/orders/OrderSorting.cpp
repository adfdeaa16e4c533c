#include "dictionary/orders/OrderSorting.h"

void RadixSortByKey(std::vector<TKeyedId>& items)
{
    if (items.size() < 2)
        return;
    // One counting pass gives the histograms of all eight bytes.
    std::vector<std::array<quint32, 256>> counts(8);
    for (auto& c : counts)
        c.fill(0);
    for (const TKeyedId& item : items)
        for (int b = 0; b < 8; ++b)
            ++counts[b][(item.Key >> (8 * b)) & 0xFF];
    std::vector<TKeyedId> buffer(items.size());
    for (int b = 0; b < 8; ++b) {
        std::array<quint32, 256>& count = counts[b];
        if (count[(items.front().Key >> (8 * b)) & 0xFF] == items.size())
            continue;   // every key has this byte: the pass would change nothing
        quint32 sum = 0;
        for (quint32& c : count) {
            const quint32 n = c;
            c = sum;
            sum += n;
        }
        for (const TKeyedId& item : items)
            buffer[count[(item.Key >> (8 * b)) & 0xFF]++] = item;
        items.swap(buffer);
    }
}
