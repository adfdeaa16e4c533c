// A start of the main window in this process over the data the data step
// built: the shipped dictionary with its headword order, and the reading
// and definition orders once the window is drawn.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/files/TextFile.h"
#include "shell/Main.h"
#include "shell/lookup/IdleIndexBuilds.h"
#include "shell/startup/SingleObjects.h"
#include "tests/shell/integration/ShippedData.h"

TEST(BuiltDataStart, TheShippedDictionaryIsSearchableAfterStartUp)
{
    QString shared;
    ASSERT_TRUE(FindShippedData(shared));
    QTemporaryDir user;
    ASSERT_TRUE(UseShippedData(user, shared));
    {
        TMainForm form;
        EXPECT_TRUE(AppInitialized);
        TDictionary* dictionary = GetDictionary();
        EXPECT_GT(dictionary->GetEntryCount(), 100000);
        EXPECT_TRUE(dictionary->SortIndexes[soSimplified].Built);
        // The reading and definition orders follow once the window is drawn.
        form.show();
        const QDeadlineTimer deadline(60000);
        while (IdleIndexBuildsPending(form) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(IdleIndexBuildsPending(form));
        EXPECT_TRUE(dictionary->SortIndexes[soPinyin].Built);
        EXPECT_TRUE(dictionary->DefSortIndexes[GetOptions()->DefsMainLangID][dsoSortKey].Built);
        int position = 0;
        EXPECT_TRUE(dictionary->FindHeadword(u"中国"_qs, soSimplified, position));
        // The shipped file needs no repair at start, so nothing is written:
        // neither a copy in the user folder nor a new generation beside it.
        EXPECT_TRUE(dictionary->Saved);
        EXPECT_FALSE(QFile::exists(user.filePath(QStringLiteral("MainDict.bw1"))));
    }
    FreeSingleObjects();
    AppInitialized = false;
    qunsetenv("BRUSHWELL_DATA_HOME");
    qunsetenv("BRUSHWELL_SHARED_DATA");
}
