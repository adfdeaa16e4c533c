/*
 * Walks the rows of a finished import, works out again from the text of each invalid one why it
 * was refused, and tallies the reasons with a few examples.
 */
#include "tools/maindict/RejectedRows.h"

#include "dictionary/exchange/DictImport.h"

namespace {

constexpr int ExamplesPerClass = 3;

} // namespace

TRejectedRows ClassifyInvalidRows(const TDictImport& Import, TImportRowParser Parser,
                                  const TDictTextColumns& Columns)
{
    TRejectedRows rejected;
    for (int i = 0; i < Import.Rows.Count(); ++i) {
        if (Import.Rows.Objects(i) != ImportRowInvalid)
            continue;
        const QString row = Import.Rows.Strings(i);
        const TRowRejection rejection = ClassifyRow(row, Parser, Columns);
        // The count before the increment is compared, so the first three rows of a class are
        // stored, cut to 60 characters, while counting goes on.
        if (rejected.Count[rejection]++ < ExamplesPerClass)
            rejected.Examples[rejection].append(row.left(60));
    }
    return rejected;
}
