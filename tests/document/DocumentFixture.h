#pragma once
// Documents over a scratch settings file and the process dictionary filled
// with a few words. Every test starts without documents, settings or
// dictionary and frees them again afterwards.
#include <initializer_list>

#include "dictionary/DictionaryClass.h"
#include "document/Document.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/OptionsFixture.h"

using namespace Qt::Literals::StringLiterals;

class DocumentTest : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        FreeAll();
        LoadSettings();
    }

    void TearDown() override
    {
        FreeAll();
        OptionsTest::TearDown();
    }

    // Settings lines written before the first document reads them.
    void UseSettings(const QStringList& lines)
    {
        FreeAll();
        WriteSettings(lines);
        LoadSettings();
    }

    // The settings object of the process, read from the scratch file as the
    // main window reads it at start.
    void LoadSettings() { GetOptions()->LoadSettings(); }

    // The words become entries 1.. of the process dictionary.
    void FillDictionary(std::initializer_list<TFixtureWord> words)
    {
        TDictionary* dict = GetDictionary();
        dict->Languages = QStringList{QStringLiteral("English=1"), QStringLiteral("German=2")};
        dict->PartsOfSpeech = QStringList{QStringLiteral("- (-)=0"), QStringLiteral("measure word (mw)=1")};
        dict->Categories = QStringList{QStringLiteral("- (-)=0")};
        AddWords(*dict, words);
    }

    TBWDocument& Doc() { return *GetCurrentDocument(); }

    // A word appended to the current document with its stored texts.
    TBWWord* AddWord(const QString& simplified, const QString& traditional = QString(),
                     const QString& mandarin = QString(), const QString& cantonese = QString())
    {
        TBWDocument& doc = Doc();
        auto* word = new TBWWord(&doc.Words, nullptr);
        word->SetSimplified(simplified);
        word->SetTraditional(traditional);
        word->SetMandarinReading(mandarin);
        word->SetCantoneseReading(cantonese);
        doc.Words.Add(word);
        return word;
    }

    // A document of n words "w0" .. with the paragraph ends at the given indexes.
    void AddPlainWords(int n, std::initializer_list<int> paragraphEnds = {})
    {
        for (int i = 0; i < n; ++i)
            AddWord(QStringLiteral("w%1").arg(i));
        for (int i : paragraphEnds)
            Doc().Words.GetItem(i)->SetEndParagraph(true);
    }

    // Clears the marks the tests look at.
    void ClearMarks()
    {
        TBWDocument& doc = Doc();
        doc.Saved = true;
        doc.LayoutDirty = false;
        doc.LinksDirty = false;
        for (TBWWord* word : doc.Words)
            word->ClearChanged();
    }

private:
    void FreeAll()
    {
        FreeDocuments();
        FreeDictionary();
        FreeOptions();
    }
    using OptionsTest::Load;
};
