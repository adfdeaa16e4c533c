/*
 * Follows the soffice link to the office's real folder, reads the product name from bootstraprc
 * there and appends " Writer", with LibreOffice as the fallback when a step yields nothing.
 */
#include "targets/writer/OfficeName.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "targets/writer/OfficeProcess.h"

QString OfficeProductNameIn(const QString& ProgramFolder)
{
    const QString file = QDir(ProgramFolder).filePath(QStringLiteral("bootstraprc"));
    // An empty folder has to be refused, because QDir takes it as the current directory.
    if (ProgramFolder.isEmpty() || !QFileInfo::exists(file))
        return {};
    const QSettings bootstrap(file, QSettings::IniFormat);
    QString product = bootstrap.value(QStringLiteral("Bootstrap/ProductKey")).toString().trimmed();
    // The version follows the name: "LibreOffice 7.4", "OpenOffice.org 3.3".
    static const QRegularExpression version(QStringLiteral("\\s+[0-9][0-9.]*$"));
    product.remove(version);
    return product;
}

QString OfficeProgramFolder()
{
    const QString program = OfficeProgram();
    if (program.isEmpty())
        return {};
    // The link must be resolved first: its own folder, such as /usr/bin, is not the office's.
    return QFileInfo(QFileInfo(program).canonicalFilePath()).absolutePath();
}

QString OfficeWriterName()
{
    const QString product = OfficeProductNameIn(OfficeProgramFolder());
    return (product.isEmpty() ? QStringLiteral("LibreOffice") : product) + QStringLiteral(" Writer");
}
