/*
 * Reads a document file into memory and passes its lines on only once all checks have succeeded.
 * The raw bytes are tested first, then decoded into lines, and the lines are tested for document
 * structure and completeness. Each failure returns false with a message for the user.
 */
#include "document/file/DocFileCheck.h"

#include <QFile>
#include <QStringDecoder>

#include "document/file/DocFileSections.h"
#include "platform/files/IniFile.h"
#include "platform/files/TextFile.h"
#include "platform/text/Translation.h"

using namespace DocFile;

bool CheckDocumentLines(const QStringList& Lines, bool RequireDocument, QString& Error)
{
    TBWIniFile ini;
    ini.SetStringsUntilLine(Lines, WordsLine);
    const int wordsLine = ini.StopLineIndex();
    const bool hasProperties = ini.SectionExists(PropertiesSection);
    if (RequireDocument && !hasProperties && wordsLine < 0) {
        Error = _("The file is not a Brushwell document: it has neither document properties nor words.");
        return false;
    }
    // A missing count reads as 0, so a file without one passes.
    const int expected = ini.ReadInteger(PropertiesSection, QStringLiteral("WordCount"), 0);
    // With 12 lines and "[Words]" at index 4, 7 words are present. Only a shortfall is refused;
    // extra lines pass.
    const qsizetype present = wordsLine < 0 ? 0 : Lines.size() - wordsLine - 1;
    if (expected > present) {
        Error = _("The document is incomplete: it should hold %1 words, but only %2 are there.")
                    .arg(expected)
                    .arg(present);
        return false;
    }
    return true;
}

bool ReadDocumentFile(const QString& FileName, bool RequireDocument, QStringList& Lines, QString& Error)
{
    // Cleared first, so a caller gets no lines after a failure.
    Lines.clear();
    QFile file(FileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // The second test catches a read that fails after the file was opened.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        Error = _("The file %1 could not be read: %2").arg(FileName, file.errorString());
        return false;
    }
    // A NUL byte is valid UTF-8, so the decoder below would let it through.
    if (bytes.contains('\0')) {
        Error = _("The file %1 is not a Brushwell document: it holds binary data.").arg(FileName);
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(bytes));
    if (utf8.hasError()) {
        Error = _("The file %1 is not a Brushwell document: it is not UTF-8 text.").arg(FileName);
        return false;
    }
    const QStringList lines = DecodeTextLines(bytes);
    if (!CheckDocumentLines(lines, RequireDocument, Error)) {
        Error = FileName + QStringLiteral(": ") + Error;
        return false;
    }
    Lines = lines;
    return true;
}
