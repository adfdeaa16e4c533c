// Reading an import file into the rows of an import.
#include "dictionary/exchange/DictImport.h"

#include <QFile>

#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/ImportFormat.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextDecoding.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"

const QString InvalidImportRowsFile = QStringLiteral("Invalid Import Rows.tmp");
const QString IgnoredImportRowsFile = QStringLiteral("Ignored Import Rows.tmp");

bool TDictImport::LoadImportFile(const QString& FileName, QWidget* Owner)
{
    Rows.Clear();
    RowCount = 0;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessageBox(Owner, _("Import Cancelled. Import file could not be opened."), _("File Error"),
                       mbOk | mbIconWarning);
        return false;
    }
    if (file.read(3) != QByteArrayLiteral("\xEF\xBB\xBF"))
        file.seek(0);
    QStringList lines;
    ReadUtf8Lines(file, lines);
    for (const QString& line : lines) {
        if (line.size() >= 2 && !line.startsWith(u'#'))
            Rows.Add(line);
    }
    RowCount = Rows.Count();
    // A first row without Chinese is a header: it stays but is no row.
    if (RowCount > 0 && !HasCjkIdeograph(Rows.Strings(0)))
        --RowCount;
    if (RowCount > 0)
        Format = DetectImportFormat(Rows) ? ifCedict : ifOwnFormat;
    else
        Rows.Clear();
    return true;
}

int TDictImport::CountTagged(qint64 Tag) const
{
    int count = 0;
    for (int i = 0; i < Rows.Count(); ++i) {
        if (Rows.Objects(i) == Tag)
            ++count;
    }
    return count;
}
