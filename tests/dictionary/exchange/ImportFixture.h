#pragma once
// An import run over rows written to a file, on the process's dictionary and the word tests'
// character data.
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "dictionary/DictionaryClass.h"
#include "dictionary/exchange/DictImport.h"
#include "dictionary/store/DictionaryTypes.h"
#include "foundation/Global.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/dictionary/WordCharData.h"

class TImportTest : public TWordCharDataTest {
protected:
    void SetUp() override
    {
        TWordCharDataTest::SetUp();
        dict = GetDictionary();
        dict->Languages = QStringList{QStringLiteral("English=1")};
        dict->PartsOfSpeech = QStringList{QStringLiteral("- (-)=0")};
        dict->Categories = QStringList{QStringLiteral("- (-)=0")};
    }
    void TearDown() override
    {
        FreeDictionary();
        TWordCharDataTest::TearDown();
    }

    // Writes the lines (UTF-8, LF) into a new file; its path.
    QString WriteFile(const QStringList& lines) { return WriteBytes((lines.join(u'\n') + u'\n').toUtf8()); }

    // A file of these bytes, for files in other encodings.
    QString WriteBytes(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QString::number(++m_files) + QStringLiteral(".txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Loads the lines and imports them; the number of rows stored.
    int Import(const QStringList& lines, quint8 mode = 1, bool importNew = true, bool ignoreDefinitions = false,
               int userFlag = 0, quint8 category = 0)
    {
        EXPECT_TRUE(import.LoadImportFile(WriteFile(lines)));
        return import.ImportRows(1, mode, importNew, ignoreDefinitions, userFlag, category, false);
    }

    // The entry with these headwords and Pinyin, else -1.
    int Entry(const QString& simplified, const QString& traditional, const QString& pinyin)
    {
        return dict->FindEntry(simplified, traditional, pinyin, QString());
    }

    // The definitions of the entry in store order (their numbers).
    QList<int> EntryDefinitionNumbers(int entry)
    {
        dict->GetDefinitionCount(0);   // rebuild a stale index first
        QList<int> numbers;
        const char* headword = dict->GetRankPtr(entry);
        const char* end = headword + dict->GetEntryRecordSize(entry);
        for (int d = 1; d <= dict->GetDefinitionCount(0); ++d) {
            const char* pos = dict->GetDefinitionPos(d);
            if (pos > headword && pos < end)
                numbers.append(d);
        }
        return numbers;
    }

    QString DefinitionText(int def)
    {
        return dict->DefTextAt(int(dict->GetDefinitionPos(def) - dict->StoreBytes().data()));
    }

    QStringList EntryDefinitions(int entry)
    {
        QStringList texts;
        for (int d : EntryDefinitionNumbers(entry))
            texts.append(DefinitionText(d));
        return texts;
    }

    // The lines of a rows file in the user folder; empty when missing.
    static QStringList RowsFile(const QString& name)
    {
        QFile file(UserFolder + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(file.readAll());
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    TDictionary* dict = nullptr;
    TDictImport import;

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};
