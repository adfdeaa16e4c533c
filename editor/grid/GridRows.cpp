/*
 * Lists the word numbers of the grid's rows in ascending order, counting from 1.
 */
#include "editor/grid/GridRows.h"

#include <algorithm>
#include <numeric>

#include "document/BWDocuments.h"

QList<int> GridRowNumbers(const TBWDocument& Doc, bool DistinctRows)
{
    QList<int> numbers;
    if (!DistinctRows) {
        numbers.resize(Doc.Words.Count());
        std::iota(numbers.begin(), numbers.end(), 1);
        return numbers;
    }
    numbers.reserve(Doc.DistinctRows.size());
    for (const TStringItem& row : Doc.DistinctRows)
        numbers.append(int(row.Object) + 1);
    // Entries whose Object is 4, 0 and 2 end up as 1, 3 and 5.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
