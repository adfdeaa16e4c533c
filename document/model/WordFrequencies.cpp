// Counting how often each distinct grid row occurs, for the editor's grid.
#include <QHash>

#include "document/BWDocuments.h"

void TBWDocument::CountWordFrequencies()
{
    // Texts are found through a hash, never by a scan per word, so the
    // count stays linear in the number of words.
    const int count = Words.Count();
    QList<QString> keys(count);
    QHash<QString, int> firstWord;
    firstWord.reserve(count);
    // From the last word to the first, so each text ends with its first word.
    for (int i = count - 1; i >= 0; --i) {
        keys[i] = Words.GetItem(i)->GetGridRowText();
        firstWord.insert(keys[i], i);
    }

    DistinctRows.Clear();
    DistinctRows.SetSorted(false);
    for (auto it = firstWord.cbegin(); it != firstWord.cend(); ++it)
        DistinctRows.Add(it.key(), it.value());
    DistinctRows.SetSorted(true);

    QHash<QString, int> position;
    position.reserve(DistinctRows.Count());
    QList<int> frequency(DistinctRows.Count(), 0);
    for (int row = 0; row < DistinctRows.Count(); ++row)
        position.insert(DistinctRows.Strings(row), row);
    QList<int> rowOfWord(count);
    for (int i = 0; i < count; ++i) {
        rowOfWord[i] = position.value(keys[i]);
        ++frequency[rowOfWord[i]];
    }
    for (int i = 0; i < count; ++i) {
        TBWWord* word = Words.GetItem(i);
        word->SetDistinctRow(rowOfWord[i]);
        word->SetFrequency(frequency[rowOfWord[i]]);
    }
}
