#pragma once
// A settings store over temporary program and user folders, with a fixed
// list of installed fonts, so that no test touches the real home or
// depends on the machine's fonts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "foundation/fonts/FontEnumeration.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/files/IniFile.h"
#include "platform/files/TextFile.h"

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = {ProgramFolder, SharedFolder, UserFolder};
        m_savedInitialized = AppInitialized;
        ProgramFolder = m_program.path() + '/';
        SharedFolder = ProgramFolder;
        UserFolder = m_user.path() + '/';
        AppInitialized = false;
        SetInstalledFonts({"SimSun", "SimHei"}, {"MingLiu"}, {"Arial", "Times New Roman", "SimSun", "SimHei"});
    }

    void TearDown() override
    {
        m_options.reset();
        SetFontFamilySource({});
        ProgramFolder = m_saved[0];
        SharedFolder = m_saved[1];
        UserFolder = m_saved[2];
        AppInitialized = m_savedInitialized;
    }

    void SetInstalledFonts(const QStringList& simplified, const QStringList& traditional, const QStringList& all)
    {
        SetFontFamilySource([=](quint8 charset) {
            return charset == CharsetSimplified ? simplified : charset == CharsetTraditional ? traditional : all;
        });
    }

    QString SettingsFile() const { return UserFolder + "Brushwell.ini"; }

    void WriteSettings(const QStringList& lines) { ASSERT_TRUE(WriteTextFileLines(SettingsFile(), lines)); }
    void WriteSetup(const QStringList& lines) { ASSERT_TRUE(WriteTextFileLines(ProgramFolder + "Brushwell Setup.ini", lines)); }

    // A fresh settings object over the file as it stands, loaded.
    TBWOptions& Load()
    {
        m_options.reset();
        m_options = std::make_unique<TBWOptions>();
        m_options->LoadSettings();
        return *m_options;
    }

    // The file as written by the last flush.
    TBWIniFile File() const { return TBWIniFile(SettingsFile()); }

    TBWOptions& Options() { return *m_options; }

    // Writes the image to disk as the running program would.
    void Flush()
    {
        AppInitialized = true;
        ASSERT_TRUE(m_options->SaveSettings());
    }

    QTemporaryDir m_program;
    QTemporaryDir m_user;
    std::unique_ptr<TBWOptions> m_options;

private:
    QStringList m_saved;
    bool m_savedInitialized = false;
};
