// The look-up on the shipped dictionary: each search comparison is
// monotone over the whole list it searches, in the C locale and in a real
// one, and typing positions the lists.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/OrderComparisons.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/lookup/IndexListModel.h"
#include "shell/lookup/IndexPages.h"
#include "shell/results/ResultColumns.h"
#include "shell/results/ResultListModel.h"
#include "shell/startup/SingleObjects.h"
#include "tests/shell/integration/ShippedData.h"

namespace {

// Runs each test over the shipped dictionary once per locale, with a real main window built under
// that locale. One test walks the reading, headword and definition lists row by row and checks
// that neighbours agree with the comparison used for searching, since a search by halving needs
// that. The other sets the search text and looks at the page, the selected rows and the results.
// The default locale, the environment and the single objects belong to the whole process, so
// TearDown puts them back before the next run.
class ShippedLookup : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override
    {
        QString shared;
        ASSERT_TRUE(FindShippedData(shared));
        m_savedLocale = QLocale();
        // The locale is set before the form is made, so that start-up and the building of the
        // lists already run under it. A parameter other than C becomes US English.
        QLocale::setDefault(GetParam() == QLocale::C ? QLocale::c()
                                                     : QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(UseShippedData(m_user, shared));
        m_form = std::make_unique<TMainForm>();
    }

    void TearDown() override
    {
        // The form goes first, while the single objects it works with still exist. After a failed
        // SetUp the pointer is null and the reset does nothing.
        m_form.reset();
        FreeSingleObjects();
        AppInitialized = false;
        qunsetenv("BRUSHWELL_DATA_HOME");
        qunsetenv("BRUSHWELL_SHARED_DATA");
        QLocale::setDefault(m_savedLocale);
    }

    // The cast is unchecked, so pass only the word lists, whose model is a TIndexListModel.
    TIndexListModel& Model(QListView* list) { return *static_cast<TIndexListModel*>(list->model()); }

    QTemporaryDir m_user;
    QLocale m_savedLocale;
    std::unique_ptr<TMainForm> m_form;
};

QString OrderLettersOf(const QString& key)
{
    // Only the part before the first dash counts: "ab-cd" gives the letters of "ab", and a key
    // without a dash is used whole.
    const qsizetype dash = key.indexOf(u'-');
    return RomanizedOrderLetters(dash < 0 ? QStringView(key) : QStringView(key).left(dash));
}

}  // namespace

TEST_P(ShippedLookup, EachSearchComparisonIsMonotoneOverItsList)
{
    TMainForm& form = *m_form;
    TDictionary* dictionary = GetDictionary();
    for (int page : {pgRom, pgChar, pgDef})
        form.pgcWordLists->setCurrentIndex(page);

    // Readings, Mandarin and Cantonese.
    for (const TRomanizationScheme scheme : {rsPinyinMarks, rsJyutping}) {
        GetOptions()->SetRomanizationScheme(scheme);
        // The list is built anew after the scheme changes, so each pass reads rows of its own
        // scheme.
        form.BuildRomIndexList();
        TIndexListModel& rom = Model(form.sgRomList);
        ASSERT_GT(rom.Count(), 10000);
        QString previous = OrderLettersOf(rom.RowSearchKey(0));
        int faults = 0;
        for (int row = 1; row < rom.Count(); ++row) {
            // Equal neighbours pass; only a step backwards is a fault. The counter rises on each
            // fault but only the first five are printed, so 12 faults give 5 messages and a final
            // count of 12.
            const QString letters = OrderLettersOf(rom.RowSearchKey(row));
            // Below the typed text never comes back after a row that is not.
            if (CompareRomanizedPrefix(letters, previous) < 0 && faults++ < 5)
                ADD_FAILURE() << "scheme " << int(scheme) << " row " << row << ": "
                              << rom.RowSearchKey(row - 1).toStdString() << " (" << previous.toStdString() << ") before "
                              << rom.RowSearchKey(row).toStdString() << " (" << letters.toStdString() << ")";
            previous = letters;
        }
        EXPECT_EQ(faults, 0);
    }

    // Headwords.
    TIndexListModel& chars = Model(form.sgCharList);
    ASSERT_GT(chars.Count(), 100000);
    // Strictly less, so two equal headwords in a row fail too, and the first failure ends the
    // test.
    for (int row = 1; row < chars.Count(); ++row)
        ASSERT_LT(CompareHeadwords(chars.RowText(row - 1), chars.RowText(row)), 0) << row;

    // Definition keys: each row's order key is found at or after every
    // earlier row's.
    TIndexListModel& defs = Model(form.sgDefList);
    ASSERT_GT(defs.Count(), 50000);
    QString previousKey = dictionary->OrderKeyOfDefinition(defs.ItemOf(0));
    int faults = 0;
    for (int row = 1; row < defs.Count(); ++row) {
        const QString key = dictionary->OrderKeyOfDefinition(defs.ItemOf(row));
        // The current row's key plays the typed text here; a positive result puts the earlier row
        // after it, which is out of order.
        if (TDefinitionKeyComparison(key).Compare(previousKey) > 0 && faults++ < 5)
            ADD_FAILURE() << "row " << row << ": " << previousKey.toStdString() << " before " << key.toStdString();
        previousKey = key;
    }
    EXPECT_EQ(faults, 0);
}

TEST_P(ShippedLookup, TypingSwitchesPagesAndPositionsTheLists)
{
    TMainForm& form = *m_form;
    const auto selectedTexts = [&](QListView* list) {
        QStringList texts;
        for (const QModelIndex& index : list->selectionModel()->selectedRows())
            texts << Model(list).RowText(index.row());
        return texts;
    };
    const auto resultHeadwords = [&] {
        QStringList words;
        // Results are compared by their simplified headword, looked up through the entry number in
        // the col_ID column.
        for (int row = 0; row < form.ResultCount(); ++row)
            words << GetDictionary()->GetSimplified(form.ResultRows->Value(row, col_ID).toInt());
        return words;
    };
    QString typed;
    // Each step sets the whole text so far, "z", "zh" and on to "zhong1guo2", so every one of the
    // ten prefixes must select a reading.
    for (const QChar ch : QStringLiteral("zhong1guo2")) {
        typed += ch;
        form.edtSearchText->setText(typed);
        EXPECT_EQ(form.pgcWordLists->currentIndex(), pgRom);
        EXPECT_FALSE(selectedTexts(form.sgRomList).isEmpty()) << typed.toStdString();
    }
    EXPECT_TRUE(resultHeadwords().contains(u"中国"_qs));

    form.actSearchClearExecute(nullptr);
    form.edtSearchText->setText(u"中国"_qs);
    EXPECT_EQ(form.pgcWordLists->currentIndex(), pgChar);
    // Exactly one row may be selected, the headword itself.
    EXPECT_EQ(selectedTexts(form.sgCharList), QStringList{u"中国"_qs});
    EXPECT_TRUE(resultHeadwords().contains(u"中国"_qs));

    form.actSearchClearExecute(nullptr);
    // The page is chosen by hand, as Latin letters are expected on the readings page in the steps
    // above.
    form.pgcWordLists->setCurrentIndex(pgDef);
    form.edtSearchText->setText(QStringLiteral("Hello"));
    EXPECT_FALSE(selectedTexts(form.sgDefList).isEmpty());
    EXPECT_TRUE(resultHeadwords().contains(u"你好"_qs));
}

// The lambda names the runs, as a test name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Locales, ShippedLookup, ::testing::Values(QLocale::C, QLocale::English),
                         [](const auto& info) { return info.param == QLocale::C ? "C" : "en_US"; });
