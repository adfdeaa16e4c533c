/*
 * Fills in-memory tables from the text blocks of an enciphered file. LoadEncryptedTable opens the
 * stream and takes the blocks in file order, since each read starts where the previous one ended.
 * For each block ReadTableText decodes the text, splits it into lines and hands them to
 * AppendTableRows. One failure empties both tables, and indexes are updated only after the rows
 * are in.
 */
#include "foundation/datafiles/TableLoader.h"

#include <QFileInfo>
#include <QtEndian>

#include "foundation/text/TextConvert.h"

namespace {

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch != u'\r' && ch != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF counts as one break; otherwise "a\r\nb" would give an empty line between a and b.
        if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

// The block's text, or false when its byte count is not that of a block
// that fits in what is left of the payload.
bool ReadBlockText(TBWEncryptedFileStream& stream, QString& text)
{
    char count[4];
    // The stream itself would read on into the tail, so the payload left is checked before the
    // count and again before the text.
    if (stream.PayloadLeft() < 4 || stream.Read(count, 4) != 4)
        return false;
    const qint32 n = qFromLittleEndian<qint32>(count);
    if (n < 0 || n % 2 != 0 || n > stream.PayloadLeft())
        return false;
    QByteArray bytes(n, Qt::Uninitialized);
    if (stream.Read(bytes.data(), n) != n)
        return false;
    text.resize(n / 2);
    qFromLittleEndian<quint16>(bytes.constData(), n / 2, text.data());
    return true;
}

}  // namespace

bool LoadEncryptedTable(const QString& fileName, const TBWKeyTable& key, TMemTable* table,
                        TMemTable* secondTable, [[maybe_unused]] bool secondBinary)
{
    if (!table || !QFileInfo::exists(fileName))
        return false;
    TBWEncryptedFileStream stream(fileName, DataHeaderBw2, key, fmOpenRead);
    bool ok = stream.IsValid() && ReadTableText(stream, *table, true);
    if (ok && secondTable)
        ok = ReadTableText(stream, *secondTable, true);
    // A damaged second block also discards the rows of the first table, so the caller is not left
    // with half a pair.
    for (TMemTable* t : {table, secondTable}) {
        if (!t)
            continue;
        if (!ok)
            t->EmptyTable();
        t->UpdateIndexes();
    }
    return ok;
}

bool ReadTableText(TBWEncryptedFileStream& stream, TMemTable& table, bool emptyFirst)
{
    if (emptyFirst)
        table.EmptyTable();
    QString text;
    if (!ReadBlockText(stream, text))
        return false;
    AppendTableRows(table, SplitLines(text));
    return true;
}

void AppendTableRows(TMemTable& table, const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const int record = table.Append();
        QString rest = line;
        for (int field = 0; field < table.FieldCount() && !rest.isEmpty(); ++field) {
            QString piece;
            SplitAtChar(rest, u'\t', piece);
            table.SetFieldText(record, field, piece);
        }
    }
}
