// Counting how often each distinct grid row occurs, for the editor's grid.
#include <QHash>
#include <algorithm>
#include <numeric>
#include <string_view>

#include "document/BWDocuments.h"

namespace {

std::u16string_view View(const QString& Text)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(Text.constData()), size_t(Text.size()));
}

// The first four code units as one number, so that most comparisons of the
// sort never touch the texts themselves.
quint64 Prefix(const QString& Text)
{
    quint64 prefix = 0;
    for (int i = 0; i < 4; ++i)
        prefix = (prefix << 16) | (i < Text.size() ? Text[i].unicode() : 0);
    return prefix;
}

} // namespace

void TBWDocument::CountWordFrequencies()
{
    // One hash pass groups the words by their text (never a scan per word);
    // only the distinct texts are sorted.
    const int count = Words.Count();
    QHash<QString, int> groupOfText;
    groupOfText.reserve(count);
    QList<int> groupOfWord(count);
    QList<QString> texts;     // by group
    QList<int> firstWord;     // by group
    for (int i = 0; i < count; ++i) {
        QString key = Words.GetItem(i)->GetGridRowText();
        auto it = groupOfText.find(key);
        if (it == groupOfText.end()) {
            it = groupOfText.insert(key, int(texts.size()));
            texts.append(std::move(key));
            firstWord.append(i);
        }
        groupOfWord[i] = it.value();
    }

    QList<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    QList<quint64> prefixes(texts.size());
    for (int g = 0; g < texts.size(); ++g)
        prefixes[g] = Prefix(texts[g]);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (prefixes[a] != prefixes[b])
            return prefixes[a] < prefixes[b];
        return View(texts[a]) < View(texts[b]);
    });
    QList<int> rowOfGroup(texts.size());
    QList<int> frequency(texts.size(), 0);
    DistinctRows.clear();
    DistinctRows.reserve(texts.size());
    for (int row = 0; row < order.size(); ++row) {
        rowOfGroup[order[row]] = row;
        DistinctRows.append({texts[order[row]], firstWord[order[row]]});
    }
    for (int i = 0; i < count; ++i)
        ++frequency[groupOfWord[i]];
    for (int i = 0; i < count; ++i) {
        TBWWord* word = Words.GetItem(i);
        word->SetDistinctRow(rowOfGroup[groupOfWord[i]]);
        word->SetFrequency(frequency[groupOfWord[i]]);
    }
}
