#pragma once
// A main window over temporary data folders: the user and shared folders
// named through BRUSHWELL_DATA_HOME and BRUSHWELL_SHARED_DATA, a seeded
// Brushwell.ini, a small MainDict.bw1 written by the dictionary's own save,
// the scripted message box, and recorders in place of the desktop, the
// help pages and the document editor. Every test starts from fresh single
// objects and frees them afterwards.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "dictionary/DictionaryClass.h"
#include "document/DocEditorServices.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/files/TextFile.h"
#include "shell/Main.h"
#include "platform/desktop/DesktopOpener.h"
#include "shell/startup/SingleObjects.h"
#include "targets/AppInterface.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/RecordingDocEditor.h"
#include "tests/support/ScriptedMessageBox.h"

inline QList<QUrl>& OpenedPages()
{
    static QList<QUrl> pages;
    return pages;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(m_root.path()).mkpath(QStringLiteral("user"));
        QDir(m_root.path()).mkpath(QStringLiteral("shared/help"));
        m_user = m_root.path() + QStringLiteral("/user/");
        m_shared = m_root.path() + QStringLiteral("/shared/");
        qputenv("BRUSHWELL_DATA_HOME", m_user.toUtf8());
        qputenv("BRUSHWELL_SHARED_DATA", m_shared.toUtf8());
        for (const char* page : {"index", "Main_Features", "Getting_Started", "How_To"})
            WriteTextFileLines(m_shared + QStringLiteral("help/%1.html").arg(page), {QStringLiteral("<p>page</p>")});
        SeedSettings({});
        WriteFixtureDictionary();
        OpenedPages().clear();
        SetHelpPageOpener([](const QUrl& page) {
            OpenedPages().append(page);
            return true;
        });
        SetDesktopOpener([](const QUrl& url) {
            OpenedPages().append(url);
            return true;
        });
        SetDocEditorServices(&m_editor);
    }

    void TearDown() override
    {
        m_form.reset();
        FreeSingleObjects();
        SetDocEditorServices(nullptr);
        SetHelpPageOpener(nullptr);
        SetDesktopOpener({});
        SetTargetAppFactory({});
        AppInitialized = false;
        ProgressCancelled = false;
        qunsetenv("BRUSHWELL_DATA_HOME");
        qunsetenv("BRUSHWELL_SHARED_DATA");
    }

    // Brushwell.ini: the Word question already answered, the dictionary
    // kept in the user folder and no welcome window, unless the lines say
    // otherwise.
    void SeedSettings(const QStringList& extra)
    {
        QStringList lines = extra;
        if (!extra.join('\n').contains(QStringLiteral("[Target Application]")))
            lines << QStringLiteral("[Target Application]") << QStringLiteral("TargetAppPrompted=1")
                  << QStringLiteral("Application=3");
        if (!extra.join('\n').contains(QStringLiteral("[Data]")))
            lines << QStringLiteral("[Data]") << QStringLiteral("SaveToShared=0");
        if (!extra.join('\n').contains(QStringLiteral("[Help]")))
            lines << QStringLiteral("[Help]") << QStringLiteral("ShowWelcomeScreen=0");
        ASSERT_TRUE(WriteTextFileLines(SettingsFile(), lines));
    }

    void WriteFixtureDictionary()
    {
        WriteDictionary({
            {u"中国"_qs, u"中國"_qs, QStringLiteral("Zhong1 guo2"), QStringLiteral("jung1 gwok3"), {Def("China")}},
            {u"你好"_qs, u"你好"_qs, QStringLiteral("ni3 hao3"), QStringLiteral("nei5 hou2"), {Def("hello")}},
        });
    }

    // MainDict.bw1 of the words in the user folder.
    void WriteDictionary(std::initializer_list<TFixtureWord> words)
    {
        const QString savedUser = UserFolder;
        UserFolder = m_user;
        GetOptions()->UserFolderAllowed = true;
        GetOptions()->SaveToSharedAtStart = false;
        auto dict = MakeDictionary(words);
        ASSERT_TRUE(dict->SaveDictionary(false));
        dict.reset();
        FreeOptions();   // AppInitialized is false: nothing written
        UserFolder = savedUser;
    }

    // Starts the program's main window as main() does (without the loop).
    TMainForm& Start(const QStringList& arguments = {})
    {
        m_form = std::make_unique<TMainForm>(arguments);
        return *m_form;
    }

    // Small files of these names in the temporary root; their paths.
    QStringList WriteRootFiles(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            paths.append(m_root.filePath(name));
            EXPECT_TRUE(WriteTextFileLines(paths.last(), {QStringLiteral("x")})) << name.toStdString();
        }
        return paths;
    }

    QString SettingsFile() const { return m_user + QStringLiteral("Brushwell.ini"); }
    QString SettingsText() const
    {
        QStringList lines;
        ReadTextFileLines(SettingsFile(), lines);
        return lines.join('\n');
    }

    QTemporaryDir m_root;
    QString m_user;
    QString m_shared;
    TRecordingDocEditor m_editor;
    std::unique_ptr<TMainForm> m_form;
};
