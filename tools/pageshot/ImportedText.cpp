/*
 * Reads a text file, points the global shared folder at the shipped data, loads the dictionary
 * from there and lets the document's own import divide and annotate the text. The order matters:
 * the folder must be set before the dictionary loads, and the dictionary must be there before the
 * import.
 */
#include "tools/pageshot/ImportedText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "document/import/TextImport.h"
#include "foundation/Global.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/DataFolders.h"

namespace {

QString ShippedDataFolder()
{
    const QString named = qEnvironmentVariable("BRUSHWELL_SHARED_DATA");
    if (!named.isEmpty())
        return IncludeTrailingSlash(named);
    // The program is build/tools/pageshot/bw-pageshot.
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../../share/Brushwell")).absolutePath()
           + u'/';
}

}  // namespace

bool ImportTextFile(TBWDocument& Doc, const QString& Path, QString& Error)
{
    QFile file(Path);
    // Reading comes first, so an unreadable file leaves the shared folder and the document
    // untouched.
    if (!file.open(QIODevice::ReadOnly)) {
        Error = QStringLiteral("cannot read %1").arg(Path);
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    SharedFolder = ShippedDataFolder();
    TDictionary* dict = GetDictionary();
    if (!dict->LoadDictionary()) {
        Error = QStringLiteral("no dictionary in %1: run tools/make-data.sh").arg(SharedFolder);
        return false;
    }
    // The script and romanization are chosen before the import, so the words are made under these
    // settings.
    Doc.SetChineseMain(1);
    Doc.SetRomanization1(rsPinyinMarks);
    Doc.ImportText(text, wdIgnoreAuto);
    Doc.RefreshAllWordFields();
    return true;
}
