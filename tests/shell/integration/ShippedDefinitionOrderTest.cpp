// The definition sort-key order of the shipped dictionary against the
// collator's own sort keys: the fast paths of the sort (primary keys, runs
// of equal keys settled without full keys) give exactly the order of a
// plain stable sort by the keys, equal keys in store order.
#include <QHash>
#include <QLocale>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/DefinitionSortKey.h"
#include "foundation/Global.h"
#include "platform/text/LocaleCollator.h"
#include "tests/shell/integration/ShippedData.h"

namespace {

class ShippedDefinitionOrder : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FindShippedData(m_shared));
        m_savedLocale = QLocale();
        m_savedFolders = {UserFolder, SharedFolder};
        QLocale::setDefault(GetParam() == QLocale::C ? QLocale::c()
                                                     : QLocale(QLocale::English, QLocale::UnitedStates));
        // Read only: the dictionary is loaded, never saved.
        UserFolder = m_shared + u'/';
        SharedFolder = UserFolder;
    }

    void TearDown() override
    {
        UserFolder = m_savedFolders.first;
        SharedFolder = m_savedFolders.second;
        QLocale::setDefault(m_savedLocale);
    }

    QString m_shared;
    QLocale m_savedLocale;
    std::pair<QString, QString> m_savedFolders;
};

} // namespace

TEST_P(ShippedDefinitionOrder, IsTheStableSortByTheCollatorsKeys)
{
    TDictionary dict;
    ASSERT_TRUE(dict.LoadDictionary());
    const int language = 1;   // English, the shipped dictionary's only language
    const int count = dict.GetDefinitionCount(language);
    ASSERT_GT(count, 100000);
    QList<int> expected;
    QHash<int, QCollatorSortKey> keys;
    for (int p = 1; p <= count; ++p) {
        const int def = dict.DefinitionAtSortPosition(p, language, dsoStored);
        expected.append(def);
        keys.insert(def, TLocaleCollator::SortKey(dict.OrderKeyOfDefinition(def), false));
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return keys.find(a)->compare(*keys.find(b)) < 0; });
    int faults = 0;
    for (int p = 1; p <= count; ++p) {
        const int def = dict.DefinitionAtSortPosition(p, language, dsoSortKey);
        if (def != expected[p - 1] && faults++ < 5)
            ADD_FAILURE() << "position " << p << ": " << dict.OrderKeyOfDefinition(def).toStdString() << " ("
                          << def << ") where " << dict.OrderKeyOfDefinition(expected[p - 1]).toStdString() << " ("
                          << expected[p - 1] << ") belongs";
    }
    EXPECT_EQ(faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, ShippedDefinitionOrder, ::testing::Values(QLocale::C, QLocale::English),
                         [](const auto& info) { return info.param == QLocale::C ? "C" : "en_US"; });
