// Steps of the import run: store headroom, the marks set on imported
// definitions, and the files of rejected rows.
#include <QFile>
#include <QStringList>

#include "dictionary/DictionaryClass.h"
#include "dictionary/exchange/DictImport.h"
#include "foundation/Global.h"
#include "platform/files/TextFile.h"

namespace {

constexpr int ImportMinimumFreeBytes = 99999;
constexpr int StepCapacityGrowth = 5000000;

// Rewrites one rows file: the old one goes; a new one is written only when
// there is a row to put in it.
void WriteRowsFile(const QString& fileName, const QString& header, const QStringList& rows)
{
    const QString path = UserFolder + fileName;
    QFile::remove(path);
    if (rows.isEmpty())
        return;
    QStringList lines;
    lines.reserve(rows.size() + 1);
    if (!header.isEmpty())
        lines.append(header);
    lines.append(rows);
    // A rows file that cannot be written costs the user nothing more than
    // the list; the import itself has succeeded.
    WriteTextFileLines(path, lines);
}

} // namespace

void TDictImport::EnsureImportCapacity(int Language)
{
    TDictionary* dict = GetDictionary();
    if (dict->GetStoreCapacity() - int(dict->StoreBytes().size()) > ImportMinimumFreeBytes)
        return;
    dict->CompactStore(false);
    dict->RebuildRecordIndex(dict->GetEntryCount(), 0);
    dict->BuildRankIndex(1, false);
    dict->BuildDefRankIndex(Language, 1, false);
    const int needed = int(dict->StoreBytes().size()) + StepCapacityGrowth;
    if (dict->GetStoreCapacity() < needed)
        dict->SetStoreCapacity(needed);
}

void TDictImport::WriteRejectedRows(const QString& Header)
{
    QStringList invalid;
    QStringList ignored;
    for (int i = 0; i < Rows.Count(); ++i) {
        if (Rows.Objects(i) == ImportRowInvalid)
            invalid.append(Rows.Strings(i));
        else if (Rows.Objects(i) == ImportRowIgnored)
            ignored.append(Rows.Strings(i));
    }
    WriteRowsFile(IgnoredImportRowsFile, Header, ignored);
    WriteRowsFile(InvalidImportRowsFile, Header, invalid);
}

bool DefinitionsLookCapitalised(const TDefsDataArray& Defs)
{
    bool capitalised = false;
    for (const TDefsData& def : Defs) {
        if (def.Text.isEmpty())
            continue;
        const QChar first = def.Text[0];
        if (first.isLower())
            return false;
        if (first.isUpper())
            capitalised = true;
    }
    return capitalised;
}

void ApplyImportUserFlag(TDefsDataArray& Defs, int Which)
{
    const quint8 flag = Which == 1 ? dfUserFlag1 : Which == 2 ? dfUserFlag2 : 0;
    for (TDefsData& def : Defs)
        def.DefFlags |= flag;
}

void ApplyImportCategory(TDefsDataArray& Defs, quint8 Id)
{
    for (TDefsData& def : Defs)
        def.Category = Id;
}
