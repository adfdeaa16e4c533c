// Reading an import file into the rows of an import.
#include "dictionary/exchange/DictImport.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/ImportFormat.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextDecoding.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"

const QString InvalidImportRowsFile = QStringLiteral("Invalid Import Rows.tmp");
const QString IgnoredImportRowsFile = QStringLiteral("Ignored Import Rows.tmp");

namespace {

// The file's text: UTF-16 when it begins with a UTF-16 byte-order mark (the
// mark says which byte order), else UTF-8, its byte-order mark skipped.
// NUL characters read as spaces. False when the bytes are not valid text of
// that encoding: a file in another encoding (GB18030, Big5 ...) would
// otherwise come in as replacement characters and be refused row by row.
bool DecodeImportText(const QByteArray& bytes, QString& text)
{
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    QStringDecoder decoder(utf16 ? QStringConverter::Utf16 : QStringConverter::Utf8);
    text = decoder.decode(bytes);
    text.replace(QChar(0), u' ');
    return !decoder.hasError();
}

} // namespace

bool TDictImport::LoadImportFile(const QString& FileName, QWidget* Owner)
{
    Rows.Clear();
    RowLines.clear();
    RowCount = 0;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessageBox(Owner, _("Import Cancelled. Import file could not be opened."), _("File Error"),
                       mbOk | mbIconWarning);
        return false;
    }
    QString text;
    if (!DecodeImportText(file.readAll(), text)) {
        ShowMessageBox(Owner,
                       _("Import Cancelled. The import file is not UTF-8 text. Save it as UTF-8 (or UTF-16 "
                         "with a byte-order mark) and import it again."),
                       _("File Error"), mbOk | mbIconWarning);
        return false;
    }
    QStringList lines;
    SplitTextLines(text, lines);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].size() >= 2 && !lines[i].startsWith(u'#')) {
            Rows.Add(lines[i]);
            RowLines.append(i + 1);
        }
    }
    RowCount = Rows.Count();
    // A first row without Chinese is a header: it stays but is no row.
    if (RowCount > 0 && !HasCjkIdeograph(Rows.Strings(0)))
        --RowCount;
    if (RowCount == 0) {
        Rows.Clear();
        RowLines.clear();
        return true;
    }
    Format = DetectImportFormat(Rows) ? ifCedict : ifOwnFormat;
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

QList<TRefusedRow> TDictImport::RefusedRows(int Max) const
{
    QList<std::pair<int, int>> refused;   // line, row
    for (int i = 0; i < Rows.Count(); ++i) {
        if (Rows.Objects(i) == ImportRowInvalid)
            refused.append({RowLines.value(i), i});
    }
    std::sort(refused.begin(), refused.end());
    const TImportRowParser parser = Format == ifCedict ? ParseCedictRow : ParseTabbedRow;
    QList<TRefusedRow> rows;
    for (int k = 0; k < refused.size() && k < Max; ++k)
        rows.append({refused[k].first, ClassifyRow(Rows.Strings(refused[k].second), parser, Columns)});
    return rows;
}
