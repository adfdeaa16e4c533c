/*
 * Converts between whole files and lists of lines. Reading decodes the bytes, brings the line ends
 * to LF and splits; writing builds all bytes in memory and hands them to SaveWholeFile. Line-end
 * styles and a missing final line end are not remembered, so reading and writing back can change a
 * file's bytes.
 */
#include "platform/files/TextFile.h"

#include "platform/files/DurableFile.h"

#include <QFile>
#include <QStringDecoder>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// The byte-order mark is dropped once: a U+FEFF after it is the text's
// own first character, which Qt's decoder would take for a second mark.
QString DecodeText(const QByteArray& bytes)
{
    if (bytes.startsWith(kUtf8Bom)) {
        QStringDecoder content(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return content(QByteArrayView(bytes).sliced(kUtf8Bom.size()));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // Bytes such as a lone 0xE9 are invalid UTF-8 and send the whole text to the Windows-1252
    // decoder; Latin-1 stands in where Qt lacks that one.
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("Windows-1252");
    return ansi.isValid() ? QString(ansi(bytes)) : QString::fromLatin1(bytes);
}

} // namespace

QStringList DecodeTextLines(const QByteArray& bytes)
{
    QString text = DecodeText(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty())
        return {};
    // The last line end closes a line and starts no new one: "a\nb\n" gives two lines, "a\n\n"
    // gives "a" and an empty line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

bool ReadTextFileLines(const QString& fileName, QStringList& lines)
{
    lines.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll can return part of the file on an error, so the error state decides before lines is
    // filled.
    if (file.error() != QFileDevice::NoError)
        return false;
    lines = DecodeTextLines(bytes);
    return true;
}

bool WriteTextFileLines(const QString& fileName, const QStringList& lines, QString* error)
{
    QByteArray bytes = kUtf8Bom;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    QString reason;
    const bool ok = SaveWholeFile(fileName, bytes, reason);
    if (!ok && error)
        *error = reason;
    return ok;
}
