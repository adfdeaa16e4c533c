/*
 * Checks how the program, shared and user folders are found and how the settings file moves
 * between them. The folders are globals and their sources are environment variables, so the tests
 * share process-wide state. TScopedEnv puts a variable back when its scope ends, and the
 * DataFoldersTest fixture does the same for the three folder globals.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/settings/DataFolders.h"
#include "foundation/Global.h"

namespace {

// Sets an environment variable for the life of the object.
class TScopedEnv {
public:
    // m_old and m_had are filled before the body overwrites the variable. The name is kept as a
    // bare pointer, so it must outlive the object, as a literal does.
    TScopedEnv(const char* name, const QString& value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~TScopedEnv()
    {
        // qgetenv gives an empty array both for an unset variable and for an empty one; m_had
        // tells them apart.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override { m_saved = {ProgramFolder, SharedFolder, UserFolder}; }
    void TearDown() override
    {
        ProgramFolder = m_saved[0];
        SharedFolder = m_saved[1];
        UserFolder = m_saved[2];
    }
    QStringList m_saved;
};

void Touch(const QString& fileName)
{
    QFile file(fileName);
    // A failed ASSERT returns from Touch alone; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[A]\r\nB=1\r\n");
}

} // namespace

TEST(DataFolders, TrailingSlash)
{
    EXPECT_EQ(IncludeTrailingSlash(""), "");
    EXPECT_EQ(IncludeTrailingSlash("/a"), "/a/");
    EXPECT_EQ(IncludeTrailingSlash("/a/"), "/a/");
    EXPECT_EQ(IncludeTrailingSlash("C:\\a\\"), "C:\\a\\");
}

TEST(DataFolders, XdgFolders)
{
    QTemporaryDir home;
    TScopedEnv data("XDG_DATA_HOME", home.path() + "/data");
    TScopedEnv dirs("XDG_DATA_DIRS", "/opt/share:/usr/share");
    EXPECT_EQ(GetSpecialFolder(sfLocalAppData), home.path() + "/data");
    EXPECT_EQ(GetUserDataFolder(), home.path() + "/data/");
    // The first entry of the colon-separated list is taken.
    EXPECT_EQ(GetSpecialFolder(sfCommonDocuments), "/opt/share");
    EXPECT_EQ(GetSpecialFolder(99), "");
}

TEST_F(DataFoldersTest, OverridesAndSettingsFileMove)
{
    QTemporaryDir root;
    const QString user = root.path() + "/user/Brushwell";
    TScopedEnv userEnv("BRUSHWELL_DATA_HOME", user);
    TScopedEnv sharedEnv("BRUSHWELL_SHARED_DATA", root.path() + "/no-shared");
    // The overrides must be in the environment before this call reads them.
    SetUpDataFolders();
    EXPECT_EQ(UserFolder, user + "/");
    EXPECT_TRUE(QDir(user).exists());
    EXPECT_EQ(SharedFolder, ProgramFolder);   // a shared folder that does not exist
    EXPECT_TRUE(ProgramFolder.endsWith('/'));

    // Points the program folder into the temporary directory, so the move works on files made
    // here.
    ProgramFolder = root.path() + "/program/";
    QDir().mkpath(ProgramFolder);
    Touch(ProgramFolder + "Brushwell.ini");
    MoveSettingsFileToUserFolder();
    EXPECT_TRUE(QFile::exists(UserFolder + "Brushwell.ini"));
    EXPECT_FALSE(QFile::exists(ProgramFolder + "Brushwell.ini"));

    Touch(ProgramFolder + "Brushwell.ini");   // the user folder has one already: left alone
    MoveSettingsFileToUserFolder();
    EXPECT_TRUE(QFile::exists(ProgramFolder + "Brushwell.ini"));
}
