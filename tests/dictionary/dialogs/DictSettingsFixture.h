#pragma once
// The Dictionary Settings dialog over a small dictionary in the process's
// dictionary: three languages, two parts of speech, two categories and both
// user flags in use. The dialog is filled without being shown modally;
// message boxes and the input box are scripted by each test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTableWidget>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictSettingsForm.h"
#include "foundation/settings/Options.h"
#include "platform/desktop/InputBox.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/support/QtPrinters.h"

inline TDefsData LabelledDef(const QString& text, quint8 language, quint8 partOfSpeech, quint8 category,
                             quint8 flags = 0)
{
    TDefsData def = Def(text, language);
    def.PartOfSpeech = partOfSpeech;
    def.Category = category;
    def.DefFlags = flags;
    return def;
}

class DictSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TBWOptions* options = GetOptions();
        options->UserFlag1Text = QStringLiteral("Check");
        options->UserFlag1Char = u'K';
        options->UserFlag2Text = QStringLiteral("Favourite");
        options->UserFlag2Char = u'F';
        dict = GetDictionary();
        // Parts of speech per language: 1: noun 1, adjective 1, none 1;
        // 2: noun 1, adjective 1; 3: noun 1.
        AddWords(*dict, {
            {u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs,
             {LabelledDef(u"book"_qs, 1, 1, 2, dfUserFlag1), LabelledDef(u"Buch"_qs, 2, 1, 0)}},
            {u"大"_qs, u"大"_qs, u"da4"_qs, u"daai6"_qs,
             {LabelledDef(u"big"_qs, 1, 2, 0), LabelledDef(u"groß"_qs, 2, 2, 0, dfUserFlag2),
              LabelledDef(u"grand"_qs, 3, 1, 5)}},
            {u"人"_qs, u"人"_qs, u"ren2"_qs, u"jan4"_qs, {LabelledDef(u"person"_qs, 1, 0, 2, dfUserFlag1)}},
        });
        dict->Saved = true;
        form = GetDictSettingsForm();
    }

    void TearDown() override
    {
        SetInputBoxHandler({});
        FreeDictSettingsForm();
        FreeDictionary();
        FreeOptions();
    }

    void Open(int startPage = TfrmDictSettings::pgLanguages, int languagesShown = 2)
    {
        form->LoadForm(languages, partsOfSpeech, categories, startPage, languagesShown);
    }

    // The texts of one column, top to bottom.
    static QStringList Column(const QTableWidget* grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row)
            texts.append(grid->item(row, column)->text());
        return texts;
    }

    static QList<bool> DisplayChecks(const QTableWidget* grid)
    {
        QList<bool> checks;
        for (int row = 0; row < grid->rowCount(); ++row)
            checks.append(grid->item(row, TfrmDictSettings::colEnabled)->checkState() == Qt::Checked);
        return checks;
    }

    // Edits a cell as the user's editor does, and lets a queued message
    // box come up.
    static void Edit(QTableWidget* grid, int row, int column, const QString& text)
    {
        grid->item(row, column)->setText(text);
        QCoreApplication::processEvents();
    }

    // The definition texts of Language that carry part of speech Id.
    QStringList DefsWithPartOfSpeech(int id, int language)
    {
        QStringList texts;
        for (int d = 1; d <= dict->GetDefinitionCount(0); ++d) {
            if (dict->GetDefinitionPartOfSpeech(d) == id && dict->GetDefinitionLanguage(d) == language)
                texts.append(dict->DefTextAt(int(dict->GetDefinitionPos(d) - dict->StoreBytes().data())));
        }
        return texts;
    }

    TScopedDataFolders folders;
    TDictionary* dict = nullptr;
    TfrmDictSettings* form = nullptr;
    QStringList languages{u"English=1"_qs, u"German=2"_qs, u"French=3"_qs};
    QStringList partsOfSpeech{u"- (-)=0"_qs, u"noun (n)=1"_qs, u"adjective (adj)=2"_qs};
    QStringList categories{u"- (-)=0"_qs, u"zoology (zool)=2"_qs, u"botany (bot)=5"_qs};
};
