/*
 * Judges a file by its last suffix alone, without opening it.
 */
#include "document/file/DocFileName.h"

#include <QFileInfo>

bool IsDocumentFileName(const QString& FileName)
{
    return QFileInfo(FileName).suffix().compare(QLatin1String("bwdoc"), Qt::CaseInsensitive) == 0;
}
