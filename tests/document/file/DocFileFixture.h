#pragma once
// Documents saved to lines or files and read back into the current
// document after a reset.
#include <QTemporaryDir>

#include "dictionary/chardata/CharDataModule.h"
#include "document/file/DocFileCheck.h"
#include "platform/files/IniFile.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/CharDataFixture.h"

class DocFileTest : public DocumentTest {
protected:
    QStringList SavedLines()
    {
        QStringList lines;
        Doc().SaveToStrings(lines, true, false, true, true);
        return lines;
    }

    // The lines read into a document reset to new.
    void Reload(const QStringList& lines)
    {
        Doc().ResetToNew();
        Doc().LoadFromStrings(lines, true);
    }

    // The ini part of the lines.
    static TBWIniFile IniOf(const QStringList& lines)
    {
        TBWIniFile ini;
        ini.SetStringsUntilLine(lines, QStringLiteral("[Words]"));
        return ini;
    }

    // The word lines after "[Words]".
    static QStringList WordLines(const QStringList& lines)
    {
        return lines.mid(lines.indexOf(QStringLiteral("[Words]")) + 1);
    }

    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// With the sample character tables, for files whose languages are guessed
// from their words.
class LegacyFileTest : public DocFileTest {
protected:
    void SetUp() override
    {
        DocFileTest::SetUp();
        ASSERT_TRUE(m_data.IsValid()) << m_data.Error().toStdString();
        FreeCharData();
        SharedFolder = m_data.Path();
    }
    void TearDown() override
    {
        FreeCharData();
        DocFileTest::TearDown();
    }

    TCharDataFolder m_data;
};
