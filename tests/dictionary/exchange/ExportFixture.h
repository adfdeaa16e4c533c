#pragma once
// A dictionary for the export tests, in the process's dictionary, with the
// word tests' character data so that an export can be imported again:
// labels "noun (n)", "verb (v)" and the category "Food (Food)", and
// entries stored as the entry editor stores them (user-amended).
#include <QBuffer>
#include <QStringList>

#include "dictionary/exchange/DictExport.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/dictionary/exchange/ImportFixture.h"

// Codes of a field list, in order.
inline TDictTextColumns ExportFields(std::initializer_list<TDictTextField> codes, TRomanizationScheme mandarin = 0,
                                     TRomanizationScheme cantonese = 0)
{
    TDictTextColumns fields;
    int i = 0;
    for (TDictTextField code : codes) {
        fields.Codes[i++] = code;
    }
    fields.MandarinScheme = mandarin;
    fields.CantoneseScheme = cantonese;
    return fields;
}

// Every entry field and the definition text with all its attributes and
// notes: what the dialog collects with every box checked.
inline TDictTextColumns AllBoxesFields()
{
    return ExportFields({dtfTraditional, dtfSimplified, dtfMandarin, dtfCantonese, dtfLevel, dtfRank, dtfFrequency,
                         dtfSegFrequency, dtfSegSuffix, dtfDefinitions, dtfDefPartOfSpeech, dtfDefCategory,
                         dtfDefLevel, dtfDefFrequency, dtfDefRank, dtfDefFlags, dtfDefNotes});
}

inline TDefsData FullDef(const QString& text, quint8 pos, quint8 category, quint8 level, qint32 frequency,
                         quint8 flags, const QString& notes = QString())
{
    TDefsData def = Def(text, 1, notes);
    def.PartOfSpeech = pos;
    def.Category = category;
    def.Level = level;
    def.Frequency = frequency;
    def.DefFlags = flags;
    return def;
}

class TExportTest : public TImportTest {
protected:
    void SetUp() override
    {
        TImportTest::SetUp();
        SetLists(*dict);
    }

    static void SetLists(TDictionary& d)
    {
        d.Languages = QStringList{QStringLiteral("English=1"), QStringLiteral("German=2")};
        d.PartsOfSpeech = QStringList{QStringLiteral("- (-)=0"), QStringLiteral("noun (n)=1"),
                                      QStringLiteral("verb (v)=2")};
        d.Categories = QStringList{QStringLiteral("- (-)=0"), QStringLiteral("Food (Food)=1")};
    }

    // Stores the word (user-amended) with its definitions; its entry number
    // after the index is rebuilt.
    int Add(const TChinWordData& word, const TDefsDataArray& defs = {})
    {
        dict->StoreWord(-1, word, 1, false, 3, defs);
        dict->RebuildRecordIndex(dict->GetEntryCount(), 0);
        return dict->FindEntry(word.Simplified, word.Traditional, word.Pinyin, word.Cantonese);
    }

    // Ranks 1..N and the dictionary as saved, as after loading a file.
    void Settle()
    {
        dict->RenumberEntryRanks(0);
        dict->RenumberDefinitionRanks(0);
        dict->Saved = true;
    }

    // ExportEntries into memory; the text written (the header included).
    QString Export(const TExportRequest& r, int* rows = nullptr)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const int written = ExportEntries(buffer, r.Format, r.MarkChecks, r.ExportIfNoDefs, r.Filter,
                                          r.UserOrImportedOnly, r.LanguageName, r.LanguageId, r.Fields);
        if (rows)
            *rows = written;
        return QString::fromUtf8(buffer.data());
    }

    // The data lines of an export (the header or the comments left out).
    static QStringList DataLines(const QString& text)
    {
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        while (!lines.isEmpty() && lines.first().startsWith(u'#'))
            lines.removeFirst();
        return lines;
    }

    static TExportRequest Request(quint8 format, const TDictTextColumns& fields)
    {
        TExportRequest r;
        r.Format = format;
        r.Fields = fields;
        r.LanguageId = 1;
        r.LanguageName = QStringLiteral("English");
        return r;
    }
};
