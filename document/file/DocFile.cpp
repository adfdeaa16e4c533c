// Saving and loading whole documents and the two default files.
#include <QFileInfo>

#include "document/BWDocuments.h"
#include "document/file/DocFileCheck.h"
#include "document/file/DocFileSections.h"
#include "foundation/Global.h"
#include "platform/files/IniFile.h"
#include "platform/files/TextFile.h"

using namespace DocFile;

namespace {

const QString DefaultStylesFile = QStringLiteral("BWDocDefaultStyles.ini");
const QString DefaultPageLayoutFile = QStringLiteral("BWDocDefaultPageLayout.ini");

// The stored selection, once the words it selects are there: the setters
// ignore a word the document does not have.
void ReadStoredSelection(TBWDocument& Doc, const TBWIniFile& Ini)
{
    Doc.SetSelFirstWord(Ini.ReadInteger(PropertiesSection, QStringLiteral("SelFirstWord"), -1));
    Doc.SetSelLastWord(Ini.ReadInteger(PropertiesSection, QStringLiteral("SelLastWord"), -1));
}

} // namespace

void TBWDocument::SaveToStrings(QStringList& Lines, bool WithProps, bool NoWords, bool WithStyles, bool WithLayout)
{
    TBWIniFile ini;
    if (WithProps)
        WriteDocProperties(ini, !NoWords);
    if (WithLayout)
        WritePageLayout(ini);
    if (WithStyles)
        WriteParStyles(ini);
    Lines = ini.GetStrings();
    if (!NoWords)
        WriteWords(Lines, ini);
}

bool TBWDocument::SaveToFile(const QString& FileName, bool RememberName, bool NoWords, bool WithStyles,
                             bool WithLayout, bool WithProps, QString* Error)
{
    QStringList lines;
    SaveToStrings(lines, WithProps, NoWords, WithStyles, WithLayout);
    // Written beside the old file and renamed over it: a failure or a
    // crash leaves the old document whole.
    if (!WriteTextFileLines(FileName, lines, Error))
        return false;
    if (RememberName) {
        this->FileName = FileName;
        Saved = true;
    }
    return true;
}

bool TBWDocument::LoadFromFile(const QString& FileName, bool WithWords, QString* Error)
{
    QStringList lines;
    QString error;
    if (!ReadDocumentFile(FileName, WithWords, lines, error)) {
        if (Error)
            *Error = error;
        return false;
    }
    LoadFromStrings(lines, WithWords);
    this->FileName = FileName;
    Saved = true;
    LayoutDirty = true;
    return true;
}

void TBWDocument::LoadFromStrings(const QStringList& Lines, bool WithWords)
{
    SelFirstWord = 0;
    SelLastWord = 0;
    TBWIniFile ini;
    ini.SetStringsUntilLine(Lines, WordsLine);
    bool current = false;
    if (ini.SectionExists(PropertiesSection))
        current = ReadDocProperties(ini);
    bool legacy = false;
    quint8 script = 0;
    quint8 scheme = 0;
    if (!current && GuessLegacyLanguages(Lines, script, scheme)) {
        ChineseMain = script;
        ChineseSub = 0;
        Romanization1 = scheme;
        Romanization2 = 0;
        OutputChars = qint8(script);
        OutputRom = scheme;
        legacy = scheme != 0;
    }
    if (ini.SectionExists(PageLayoutSection))
        ReadPageLayout(ini);
    ReadParStyles(ini);
    if (WithWords) {
        ReadWords(Lines, legacy);
        // An open or an undo puts the selection back where it was stored.
        if (ini.SectionExists(PropertiesSection))
            ReadStoredSelection(*this, ini);
    }
    if (ini.SectionExists(UserPropertiesSection))
        ReadUserProperties(ini);
    // The properties and styles were read into the fields directly.
    MarkMeasureAll();
}

bool TBWDocument::SaveDefaultStyles(QString* Error)
{
    const bool saved = Saved;
    const bool ok = SaveToFile(UserFolder + DefaultStylesFile, false, true, true, false, false, Error);
    Saved = saved;
    return ok;
}

bool TBWDocument::SaveDefaultPageLayout(QString* Error)
{
    const bool saved = Saved;
    const bool ok = SaveToFile(UserFolder + DefaultPageLayoutFile, false, true, false, true, false, Error);
    Saved = saved;
    return ok;
}

void TBWDocument::LoadDefaultFiles()
{
    // A default file that is damaged is skipped: the new document keeps
    // the built-in defaults.
    for (const QString& name : {DefaultStylesFile, DefaultPageLayoutFile})
        if (QFileInfo::exists(UserFolder + name))
            LoadFromFile(UserFolder + name, false);
}
