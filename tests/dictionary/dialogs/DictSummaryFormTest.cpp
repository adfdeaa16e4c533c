/*
 * Fills the dictionary summary form from small dictionaries and compares its tree, flattened to
 * text rows, with the expected counts. Languages and words are put in before FillSummary, which
 * does the counting. Form and dictionary are reached through global getters, so the fixture frees
 * both after each test to keep counts from carrying over.
 */
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "dictionary/dialogs/DictSummaryForm.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

class DictSummaryTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The form goes first, while the dictionary it was filled from still exists.
        FreeDictSummaryForm();
        FreeDictionary();
    }

    // "description=count" per row, children indented by two spaces.
    static QStringList Rows(const QTreeWidget* tree)
    {
        QStringList rows;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* top = tree->topLevelItem(i);
            rows.append(top->text(0) + u'=' + top->text(1));
            for (int c = 0; c < top->childCount(); ++c)
                rows.append(u"  "_qs + top->child(c)->text(0) + u'=' + top->child(c)->text(1));
        }
        return rows;
    }
};

} // namespace

TEST_F(DictSummaryTest, CountsWordsAndDefinitionsPerLanguageInCollapsedGroups)
{
    TDictionary* dict = GetDictionary();
    dict->Languages = {u"English=1"_qs, u"German=2"_qs};
    AddWords(*dict, {
        {u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs, {Def(u"book"_qs), Def(u"volume"_qs), Def(u"Buch"_qs, 2)}},
        {u"人"_qs, u"人"_qs, u"ren2"_qs, u"jan4"_qs, {}},
        {u"大"_qs, u"大"_qs, u"da4"_qs, u"daai6"_qs, {Def(u"big"_qs)}},
        {u"小"_qs, u"小"_qs, u"xiao3"_qs, u"siu2"_qs, {Def(u"klein"_qs, 2)}},
    });
    // Entry 3 is 大, the third word added, so entries count from 1 here; its one definition, "big",
    // drops out as well.
    dict->DeleteEntry(3);   // not counted, though the index was not rebuilt
    TfrmDictSummary* form = GetDictSummaryForm();
    form->FillSummary();
    EXPECT_EQ(form->windowTitle(), "Dictionary Summary");
    EXPECT_EQ(form->sgSummary->headerItem()->text(TfrmDictSummary::colNumber), "Count ");
    // 书, 人 and 小 remain, and 人 has no definitions. 书 counts under both languages, so the language
    // rows add up to 3 for 2 words. Definitions are 2 English (book, volume) and 2 German (Buch,
    // klein).
    EXPECT_EQ(Rows(form->sgSummary), QStringList({"Chinese words=3", "Chinese words with definitions=2",
                                                   "  English=1", "  German=2", "Definitions=4", "  English=2",
                                                   "  German=2"}));
    for (int i = 0; i < form->sgSummary->topLevelItemCount(); ++i)
        EXPECT_FALSE(form->sgSummary->topLevelItem(i)->isExpanded()) << i;
}

TEST_F(DictSummaryTest, OneLanguageHasNoPerLanguageRowsAndFillingAgainReplacesTheRows)
{
    TDictionary* dict = GetDictionary();
    // With a single language the child rows would only repeat the totals, so the groups stay
    // without children.
    dict->Languages = {u"English=1"_qs};
    AddWords(*dict, {{u"书"_qs, u"書"_qs, u"shu1"_qs, u"syu1"_qs, {Def(u"book"_qs)}}});
    TfrmDictSummary* form = GetDictSummaryForm();
    form->FillSummary();
    EXPECT_EQ(Rows(form->sgSummary),
              QStringList({"Chinese words=1", "Chinese words with definitions=1", "Definitions=1"}));
    form->FillSummary();   // filled again, not appended
    EXPECT_EQ(form->sgSummary->topLevelItemCount(), 3);
}
