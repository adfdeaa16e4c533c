/*
 * Writes the dictionary's entries as text rows in rank order. ExportToFile opens the file, puts a
 * byte order mark in front and commits or drops the file by the result of ExportEntries, which
 * writes the header, spreads the ranks and passes the entries one by one to TRowWriter. An empty
 * row means that the entry is left out and not counted. ProgressCancelled is shared with the
 * progress window: it ends the loop early and decides the reported outcome.
 */
#include "dictionary/exchange/DictExport.h"

#include <QSaveFile>

#include "dictionary/DictionaryClass.h"
#include "dictionary/exchange/ExportWriters.h"
#include "dictionary/progress/ProgressScope.h"
#include "foundation/Global.h"
#include "platform/files/DurableFile.h"
#include "platform/text/Translation.h"

namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");

// Ranks spread for the run, numbered 1..N again and the Saved flag put
// back on every path out.
class TSpreadRanks {
public:
    // Saved is read before the first renumbering, and the destructor puts it back after the last,
    // so neither shows in the flag.
    explicit TSpreadRanks(TDictionary& dict) : m_dict(dict), m_saved(dict.Saved)
    {
        m_dict.RenumberEntryRanks(2);
        m_dict.RenumberDefinitionRanks(2);
    }
    ~TSpreadRanks()
    {
        m_dict.RenumberEntryRanks(0);
        m_dict.RenumberDefinitionRanks(0);
        m_dict.Saved = m_saved;
    }
    TSpreadRanks(const TSpreadRanks&) = delete;
    TSpreadRanks& operator=(const TSpreadRanks&) = delete;

private:
    TDictionary& m_dict;
    bool m_saved;
};

struct TRowWriter {
    quint8 Format;
    bool MarkChecks;
    bool ExportIfNoDefs;
    const TDefFilter& Filter;
    int LanguageId;   // 0: definitions not exported
    const TDictTextColumns& Fields;

    // The row of the entry with its line break; empty when it is not written.
    QByteArray Row(TDictionary& dict, int entry) const
    {
        QByteArray row;
        if (!WriteEntryFields(entry, Fields, MarkChecks, Format, row))
            return QByteArray();
        int written = 0;
        if (LanguageId > 0) {
            written = AppendDefinitions(dict, entry, row);
        } else {
            row.chop(1);   // the tab after the last field, or the space after "]"
        }
        // When definitions are not exported, written stays 0, so rows come out only with
        // ExportIfNoDefs set.
        if (row.isEmpty() || (written == 0 && !ExportIfNoDefs))
            return QByteArray();
        return row.append("\r\n");
    }

    // The entry's definitions of the language that pass the filter, in
    // their stored order; how many were written. A CEDICT row always ends
    // in '/', so that every line it writes has the CEDICT shape.
    int AppendDefinitions(TDictionary& dict, int entry, QByteArray& row) const
    {
        const bool cedict = Format == efCedict;
        // Starting as true puts a slash before the first CEDICT definition too: definitions a and
        // b give /a/b/, against a/b in the own format.
        bool separate = cedict;
        int written = 0;
        for (const TExistingDefRec& def : dict.ListEntryDefinitions(entry)) {
            if (def.Language != LanguageId || !dict.DefinitionMatchesFilter(def.Offset, Filter))
                continue;
            if (separate)
                row.append('/');
            WriteDefinitionFields(def.Offset, Fields, Format, row);
            separate = true;
            ++written;
        }
        if (cedict)
            row.append('/');
        return written;
    }
};

} // namespace

int ExportEntries(QIODevice& Stream, quint8 Format, bool MarkChecks, bool ExportIfNoDefs, const TDefFilter& Filter,
                  bool UserOrImportedOnly, const QString& LanguageName, int LanguageId, const TDictTextColumns& Fields)
{
    TDictionary& dict = *GetDictionary();
    TProgressScope progress(_("Exporting..."));
    // The language becomes 0 when the definitions field is not among the chosen ones, whatever
    // language was asked for.
    const TRowWriter writer{Format, MarkChecks, ExportIfNoDefs, Filter,
                            Fields.Has(dtfDefinitions) ? LanguageId : 0, Fields};
    QByteArray header;
    if (Format == efCedict)
        WriteCedictHeader(QDateTime::currentDateTime(), header);
    else
        WriteTabbedHeader(Fields, LanguageName, header);
    if (Stream.write(header) != header.size())
        return -1;

    // Made after the header, so a failed header write touches no rank; from here on each return,
    // also the one after a failed row, runs the destructor.
    const TSpreadRanks spread(dict);
    dict.EnsureSortIndex(soRank);
    const int count = dict.GetEntryCount();
    int rows = 0;
    int shown = 0;
    for (int p = 1; p <= count; ++p) {
        // The product is 64-bit because p * 100 passes the int range above 21,474,836 entries.
        // With 1,000 entries, p = 9 gives 0 and p = 10 gives 1, the first value reported; repeated
        // values are not sent.
        const int percent = int(qint64(p) * 100 / count);
        if (percent != shown) {
            shown = percent;
            progress.Report(percent);
        }
        if (ProgressCancelled)
            break;
        const int entry = dict.EntryAtSortPosition(p, soRank);
        if (UserOrImportedOnly && !dict.IsUserAmended(entry) && !dict.IsImported(entry))
            continue;
        const QByteArray row = writer.Row(dict, entry);
        if (row.isEmpty())
            continue;
        if (Stream.write(row) != row.size())
            return -1;
        ++rows;
    }
    return rows;
}

TExportResult ExportToFile(const QString& FileName, const TExportRequest& Request)
{
    TExportResult result;
    QSaveFile file(FileName);
    bool written = OpenWholeFile(file, result.Error) && file.write(ByteOrderMark) == ByteOrderMark.size();
    if (written) {
        result.Rows = ExportEntries(file, Request.Format, Request.MarkChecks, Request.ExportIfNoDefs, Request.Filter,
                                    Request.UserOrImportedOnly, Request.LanguageName, Request.LanguageId,
                                    Request.Fields);
        // A result of -1 is a failed write; 0 rows still counts as success and leaves a file with
        // just the header.
        written = result.Rows >= 0;
    }
    if (!written) {
        result.Error = file.errorString();
        file.cancelWriting();   // the temporary file goes, the old file stays
    } else {
        written = CommitWholeFile(file, result.Error);
    }
    if (!written) {
        result.Outcome = eoFileError;
        // A failed write left -1 here, which becomes 0; when only the commit failed, the row count
        // stays.
        result.Rows = qMax(result.Rows, 0);
        return result;
    }
    result.Outcome = ProgressCancelled ? eoCancelled : eoCompleted;
    return result;
}
