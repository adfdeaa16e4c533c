// A start of the main window in this process over the data the data step
// built: the shipped dictionary with its three start-up orders.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/files/TextFile.h"
#include "shell/Main.h"
#include "shell/startup/SingleObjects.h"

TEST(BuiltDataStart, TheShippedDictionaryIsSearchableAfterStartUp)
{
    QString shared = qEnvironmentVariable("BRUSHWELL_SHARED_DATA");
    if (shared.isEmpty())
        shared = QStringLiteral(BW_BUILT_SHARED_DATA);
    ASSERT_TRUE(QFile::exists(shared + QStringLiteral("/MainDict.bw1")))
        << "the shipped dictionary is missing in " << shared.toStdString()
        << ": run ./tools/make-data.sh (it needs the Debian packages unicode-data and python3-jieba, and npm)";

    QTemporaryDir user;
    qputenv("BRUSHWELL_DATA_HOME", user.path().toUtf8());
    qputenv("BRUSHWELL_SHARED_DATA", shared.toUtf8());
    ASSERT_TRUE(WriteTextFileLines(user.filePath(QStringLiteral("Brushwell.ini")),
                                   {QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                                    QStringLiteral("[Help]"), QStringLiteral("ShowWelcomeScreen=0")}));
    {
        TMainForm form;
        EXPECT_TRUE(AppInitialized);
        TDictionary* dictionary = GetDictionary();
        EXPECT_GT(dictionary->GetEntryCount(), 100000);
        EXPECT_TRUE(dictionary->SortIndexes[soSimplified].Built);
        EXPECT_TRUE(dictionary->SortIndexes[soPinyin].Built);
        EXPECT_TRUE(dictionary->DefSortIndexes[GetOptions()->DefsMainLangID][dsoSortKey].Built);
        int position = 0;
        EXPECT_TRUE(dictionary->FindHeadword(u"中国"_qs, soSimplified, position));
    }
    FreeSingleObjects();
    AppInitialized = false;
    qunsetenv("BRUSHWELL_DATA_HOME");
    qunsetenv("BRUSHWELL_SHARED_DATA");
}
