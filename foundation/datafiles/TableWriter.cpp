/*
 * Writes lists of rows as an enciphered data file, one length-prefixed text block per list.
 * TableRow makes a single row from its values, and WriteEncryptedTables puts the blocks in order
 * into a file with a temporary name, which takes the final name only once the blocks are written.
 */
#include "foundation/datafiles/TableWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "foundation/datafiles/DataFileFormat.h"
#include "foundation/datafiles/EncryptedFileStream.h"

namespace {

// A stable seed from the file's own name (not its folder), so a rebuild in
// another folder gives the same bytes.
quint32 FillerSeed(const QString& fileName)
{
    const QByteArray name = QFileInfo(fileName).fileName().toLower().toUtf8();
    quint32 hash = 2166136261u;   // FNV-1a
    for (char c : name)
        hash = (hash ^ quint8(c)) * 16777619u;
    return hash;
}

bool WriteBlock(TBWEncryptedFileStream& stream, const TTableRows& rows)
{
    const QString text = rows.join(u"\r\n");
    // Rows "a" and "b" join to four UTF-16 units, so the count says 8 and the block takes 12
    // bytes.
    QByteArray bytes(text.size() * 2 + 4, Qt::Uninitialized);
    qToLittleEndian<qint32>(qint32(text.size() * 2), bytes.data());
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data() + 4);
    return stream.Write(bytes.constData(), bytes.size()) == bytes.size();
}

}  // namespace

bool WriteEncryptedTables(const QString& fileName, const QList<TTableRows>& blocks, QString& error)
{
    const QString partName = fileName + QStringLiteral(".part");
    bool ok = false;
    {
        // Header, key and seed come from the final name, not the temporary one, because the key
        // must match the name the file is later read under.
        TBWEncryptedFileStream stream(partName, DataFileHeader(fileName), DataFileKey(fileName), fmCreate,
                                      FillerSeed(fileName));
        ok = stream.IsValid();
        for (const TTableRows& rows : blocks)
            ok = ok && WriteBlock(stream, rows);
    }   // the stream writes its tail and closes here
    if (ok) {
        // QFile::rename does not overwrite, so an existing file has to go first.
        QFile::remove(fileName);
        ok = QFile::rename(partName, fileName);
    }
    if (!ok) {
        QFile::remove(partName);
        error = QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(fileName));
    }
    return ok;
}

QString TableRow(const QStringList& values)
{
    QString row = values.join(u'\t');
    // Only the joins may separate fields.
    qsizetype at = 0;
    // One space replaces one character, which keeps the offsets right: for "a\tb" and "c", index 1
    // becomes a space and the next value starts at 4.
    for (const QString& value : values) {
        for (qsizetype i = 0; i < value.size(); ++i) {
            const QChar c = value[i];
            if (c == u'\t' || c == u'\r' || c == u'\n')
                row[at + i] = u' ';
        }
        at += value.size() + 1;
    }
    return row;
}
