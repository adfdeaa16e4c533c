/*
 * Turns dictionary entries and definitions into UTF-8 bytes at the end of a caller's buffer,
 * either as tab-separated columns or as a CEDICT line. A row grows in steps: WriteEntryFields puts
 * down the entry's part, and WriteDefinitionFields adds a definition's text. The field list drives
 * both the own-format header and the own-format rows, while CEDICT output ignores it. Only the two
 * header writers end their lines; the end of a data row is left to the caller.
 */
#include "dictionary/exchange/ExportWriters.h"

#include "dictionary/DictionaryClass.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/romanization/PinyinTextFiles.h"

namespace {

// Indexed by month minus 1. The names are fixed here so that the date does not follow the locale.
const char* const MonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A tab or a line break inside a value would split its row: each is written
// as a space.
void AppendText(QByteArray& buffer, const QString& text)
{
    // Only the bytes added by this call are scanned, so the tabs already written between earlier
    // columns survive. Comparing single bytes works in UTF-8 because every byte of a multi-byte
    // character is 0x80 or above. A CR LF pair becomes two spaces.
    const qsizetype start = buffer.size();
    buffer.append(text.toUtf8());
    for (qsizetype i = start; i < buffer.size(); ++i) {
        char& c = buffer[i];
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
}

// The mark follows the value directly, before the tab or space that ends the field.
void AppendCheckMark(QByteArray& buffer, bool mark)
{
    if (mark)
        buffer.append('?');
}

QString MandarinText(TDictionary& dict, int entry, TRomanizationScheme scheme)
{
    // Without a scheme the stored reading goes out unchanged; otherwise it is rendered from that
    // same stored form.
    if (scheme == rsNone)
        return dict.GetPinyin(entry);
    QString text;
    RenderMandarinRomanization(dict.GetPinyin(entry), scheme, false, text);
    return text;
}

QString CantoneseText(TDictionary& dict, int entry, TRomanizationScheme scheme)
{
    if (scheme == rsNone)
        return dict.GetCantonese(entry);
    QString text;
    RenderCantoneseRomanization(dict.GetCantonese(entry), scheme, text);
    return text;
}

// One own-format field of the entry, without its tab.
void AppendEntryField(TDictionary& dict, int entry, TDictTextField code, const TDictTextColumns& fields,
                      bool markChecks, QByteArray& buffer)
{
    switch (code) {
    case dtfTraditional:
        AppendText(buffer, dict.GetTraditional(entry));
        AppendCheckMark(buffer, markChecks && dict.TraditionalNeedsCheck(entry));
        break;
    case dtfSimplified:
        AppendText(buffer, dict.GetSimplified(entry));
        AppendCheckMark(buffer, markChecks && dict.SimplifiedNeedsCheck(entry));
        break;
    case dtfMandarin:
        AppendText(buffer, MandarinText(dict, entry, fields.MandarinScheme));
        AppendCheckMark(buffer, markChecks && dict.MandarinNeedsCheck(entry));
        break;
    case dtfCantonese:
        AppendText(buffer, CantoneseText(dict, entry, fields.CantoneseScheme));
        AppendCheckMark(buffer, markChecks && dict.CantoneseNeedsCheck(entry));
        break;
    case dtfLevel: buffer.append(QByteArray::number(dict.GetLevel(entry))); break;
    case dtfRank: buffer.append(QByteArray::number(dict.GetRank(entry))); break;
    case dtfFrequency: buffer.append(QByteArray::number(dict.GetFrequency(entry))); break;
    case dtfSegFrequency: buffer.append(QByteArray::number(dict.GetSegExportCode(entry))); break;
    // Written as a flag: 1 for segCanSuffix alone, 0 for every other segmentation type.
    case dtfSegSuffix: buffer.append(dict.GetSegType(entry) == segCanSuffix ? '1' : '0'); break;
    default: break;
    }
}

// A CEDICT headword and its space; nothing at all when it is empty.
void AppendCedictHeadword(QByteArray& buffer, const QString& headword, bool mark)
{
    // Leaving out the space as well means that an entry without a traditional form starts straight
    // with its simplified one.
    if (headword.isEmpty())
        return;
    AppendText(buffer, headword);
    AppendCheckMark(buffer, mark);
    buffer.append(' ');
}

// The space after the last headword and the brackets give the " [" and "] " that IsCedictLine
// looks for on import. The Pinyin gets no check mark, even when markChecks is set. Neither this
// function nor WriteDefinitionFields adds a '/', so the caller has to supply the slashes around
// definitions.
void WriteCedictEntry(TDictionary& dict, int entry, bool markChecks, QByteArray& buffer)
{
    AppendCedictHeadword(buffer, dict.GetTraditional(entry), markChecks && dict.TraditionalNeedsCheck(entry));
    AppendCedictHeadword(buffer, dict.GetSimplified(entry), markChecks && dict.SimplifiedNeedsCheck(entry));
    QByteArray pinyin;
    PinyinForExport(dict.GetPinyinView(entry).toByteArray(), pinyin);
    buffer.append('[').append(pinyin).append("] ");
}

// "P=n", "R=12" ...: one attribute of the block, empty when the definition
// has nothing to write for it.
QByteArray Attribute(TDictionary& dict, int offset, TDictTextField code)
{
    // Part of speech, category and level are left out when 0, and frequency when it is not
    // positive. Rank and flags have no such test: once selected they are written for every
    // definition, so a block that includes either is never empty.
    switch (code) {
    case dtfDefPartOfSpeech: {
        const quint8 id = dict.DefPartOfSpeechAt(offset);
        return id ? "P=" + dict.GetLabelText(id, dict.PartsOfSpeech).toUtf8() : QByteArray();
    }
    case dtfDefCategory: {
        const quint8 id = dict.DefCategoryAt(offset);
        return id ? "C=" + dict.GetLabelText(id, dict.Categories).toUtf8() : QByteArray();
    }
    case dtfDefLevel: {
        const quint8 level = dict.DefLevelAt(offset);
        return level ? "L=" + QByteArray::number(level) : QByteArray();
    }
    case dtfDefFrequency: {
        const qint32 frequency = dict.DefFrequencyAt(offset);
        return frequency > 0 ? "Q=" + QByteArray::number(frequency) : QByteArray();
    }
    case dtfDefRank: return "R=" + QByteArray::number(dict.DefRankAt(offset));
    case dtfDefFlags: return "X=" + FormatDefFlagLetters(dict.DefFlagsAt(offset), true).toLatin1();
    default: return QByteArray();
    }
}

// "< P=n R=12 X=I1 >", the attributes in the order of the field list;
// empty when none is written.
QByteArray AttributeBlock(TDictionary& dict, int offset, const TDictTextColumns& fields)
{
    QByteArray block;
    // The whole field list can be walked because Attribute returns nothing for column codes, notes
    // and unused slots. Each attribute brings its own leading space: P=n and R=12 build " P=n
    // R=12", which becomes "< P=n R=12 >".
    for (TDictTextField code : fields.Codes) {
        const QByteArray attribute = Attribute(dict, offset, code);
        if (!attribute.isEmpty())
            block.append(' ').append(attribute);
    }
    return block.isEmpty() ? block : '<' + block + " >";
}

} // namespace

QString ExportDateText(const QDateTime& When)
{
    const QDate date = When.date();
    const QTime time = When.time();
    // The day is not padded but hour and minute are: 5 March at 9:07 gives "5-Mar-", the year,
    // then " 09:07". QDate reports month 0 for an invalid date, and the clamp keeps the table
    // index at 0 then.
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(date.day())
        .arg(QLatin1String(MonthAbbreviations[qBound(1, date.month(), 12) - 1]))
        .arg(date.year())
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

// Names come out in list order, as the values do in WriteEntryFields. That function writes columns
// 1..9 as one unbroken run, so header and rows agree only if dtfDefinitions does not stand between
// them in the list. The continue skips the append below, so an unused slot leaves no empty column.
void WriteTabbedHeader(const TDictTextColumns& Fields, const QString& LanguageName, QByteArray& Buffer)
{
    QList<QByteArray> names;
    for (TDictTextField code : Fields.Codes) {
        QByteArray name;
        switch (code) {
        case dtfTraditional: name = "Traditional"; break;
        case dtfSimplified: name = "Simplified"; break;
        case dtfMandarin: RomanizationFieldName(Fields.MandarinScheme, true, name); break;
        case dtfCantonese: RomanizationFieldName(Fields.CantoneseScheme, false, name); break;
        case dtfLevel: name = "Level"; break;
        case dtfRank: name = "Rank"; break;
        case dtfFrequency: name = "Frequency"; break;
        case dtfSegFrequency: name = "Seg_Frequency"; break;
        case dtfSegSuffix: name = "Seg_Suffix"; break;
        case dtfDefinitions:
            name = "Definitions";
            if (!LanguageName.isEmpty())
                name += " (" + LanguageName.toUtf8() + ')';
            break;
        default: continue;   // attributes and notes live inside the definitions
        }
        names.append(name);
    }
    Buffer.append(names.join('\t')).append("\r\n");
}

// The leading '#' makes LoadImportFile drop these lines when the file is read back.
void WriteCedictHeader(const QDateTime& Created, QByteArray& Buffer)
{
    Buffer.append("# File created " + ExportDateText(Created).toLatin1() + " using Brushwell\r\n");
    Buffer.append("# Format: CEDICT\r\n");
    Buffer.append("# Coding: UTF-8\r\n");
}

bool WriteEntryFields(int Entry, const TDictTextColumns& Fields, bool MarkChecks, quint8 Format, QByteArray& Buffer)
{
    TDictionary& dict = *GetDictionary();
    // Tested before anything is appended, so a false result leaves the buffer as it was.
    if (!dict.IsValidEntry(Entry))
        return false;
    if (Format == efCedict) {
        WriteCedictEntry(dict, Entry, MarkChecks, Buffer);
        return true;
    }
    for (TDictTextField code : Fields.Codes) {
        // An empty value still gets its tab, which keeps later columns in place. The tab after the
        // last field lets the definitions follow directly.
        if (code >= dtfTraditional && code <= dtfSegSuffix) {
            AppendEntryField(dict, Entry, code, Fields, MarkChecks, Buffer);
            Buffer.append('\t');
        }
    }
    return true;
}

void WriteDefinitionFields(int Offset, const TDictTextColumns& Fields, quint8 Format, QByteArray& Buffer)
{
    TDictionary& dict = *GetDictionary();
    AppendText(Buffer, dict.DefTextAt(Offset));
    if (Format == efCedict)
        return;
    // The block follows the text without a space, and the notes come last wherever dtfDefNotes
    // stands in the list, as in "text< P=n R=12 >{note}".
    Buffer.append(AttributeBlock(dict, Offset, Fields));
    if (Fields.Has(dtfDefNotes)) {
        const QString notes = dict.DefNotesAt(Offset).trimmed();
        // Tested after trimming, so notes of nothing but white space write no empty braces.
        if (!notes.isEmpty()) {
            Buffer.append('{');
            AppendText(Buffer, notes);
            Buffer.append('}');
        }
    }
}
