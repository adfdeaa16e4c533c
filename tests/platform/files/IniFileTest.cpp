/*
 * Exercises TBWIniFile, which holds an ini file's sections in memory: filled from lines or from a
 * file, read with typed defaults, changed by the write methods and saved only by UpdateFile.
 * Parsing and editing are tested on lines alone, while the later tests go through real files for
 * encoding, line ends and failures. Section and key names match without regard to case throughout.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include "tests/support/UnreadableFile.h"

#include "platform/files/IniFile.h"

namespace {

// Gives the raw bytes, so that the BOM and line ends can be compared; a file that does not open
// reads as empty.
QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT_TRUE leaves only this helper, not the test that called it.
void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TBWIniFile ParsedIni(const QStringList& lines, const QString& stopSection = QString())
{
    TBWIniFile ini;
    ini.SetStrings(lines, stopSection);
    return ini;
}

} // namespace

TEST(IniFile, ParsesTrimmedCaseInsensitiveSectionsAndKeys)
{
    // The value starts after the first equals sign, so "Name= a=b " gives "a=b". The second
    // section header differs only in case, so its lines join the first one, and "$20" is read as
    // hexadecimal, 32.
    const TBWIniFile ini = ParsedIni({
        "stray=before any section",
        "  [ Main Form ]  ",
        "; a comment",
        "",
        "  Top =  12  ",
        "Name= a=b ",
        "no equals sign",
        "[Empty]",
        "[main form]",
        "Left=$20",
    });
    EXPECT_EQ(ini.ReadSections(), QStringList({"Main Form", "Empty"}));
    EXPECT_EQ(ini.ReadInteger("MAIN FORM", "top", 0), 12);
    EXPECT_EQ(ini.ReadString("main form", "NAME", "x"), "a=b");
    EXPECT_EQ(ini.ReadInteger("Main Form", "Left", 0), 32);   // duplicate section merged
    EXPECT_EQ(ini.ReadSection("Main Form"), QStringList({"Top", "Name", "Left"}));
    // A line without an equals sign is kept among the section's lines but is no key; comments and
    // blank lines are left out.
    EXPECT_EQ(ini.ReadSectionValues("Main Form"), QStringList({"Top=12", "Name=a=b", "no equals sign", "Left=$20"}));
    EXPECT_FALSE(ini.ValueExists("Main Form", "no equals sign"));
    EXPECT_FALSE(ini.ValueExists("", "stray"));
    EXPECT_TRUE(ini.SectionExists("main form"));
    EXPECT_FALSE(ini.SectionExists("Empty"));                  // a section without lines counts as absent
}

TEST(IniFile, TypedReadsFallBackToDefaults)
{
    TBWIniFile ini = ParsedIni({"[S]", "Hex=0x10", "Bad=12a", "Empty=", "B1=7", "B0=0", "BBad=yes"});
    EXPECT_EQ(ini.ReadInteger("S", "Hex", -1), 16);
    // A number must be valid as a whole: "12a" gives the default, not 12.
    EXPECT_EQ(ini.ReadInteger("S", "Bad", -1), -1);
    EXPECT_EQ(ini.ReadInteger("S", "Empty", -1), -1);
    EXPECT_EQ(ini.ReadInteger("S", "Missing", -1), -1);
    // A key with an empty value exists, so the string read gives the empty text, while the integer
    // read above falls back to its default.
    EXPECT_EQ(ini.ReadString("S", "Empty", "d"), "");
    EXPECT_EQ(ini.ReadString("S", "Missing", "d"), "d");
    EXPECT_TRUE(ini.ReadBool("S", "B1", false));
    EXPECT_FALSE(ini.ReadBool("S", "B0", true));
    // Text that is no number gives the default, so both defaults are tried; any fixed answer would
    // fail one of them.
    EXPECT_TRUE(ini.ReadBool("S", "BBad", true));
    EXPECT_FALSE(ini.ReadBool("S", "BBad", false));
}

TEST(IniFile, WritesKeepFirstWrittenOrderAndSpelling)
{
    TBWIniFile ini;
    ini.WriteString("Settings", "Beta", "1");
    ini.WriteInteger("Other", "Count", -5);
    ini.WriteString("SETTINGS", "Alpha", "2");
    ini.WriteBool("settings", "BETA", false);
    // Writing BETA replaced the value of Beta in place, keeping its position and first spelling. A
    // blank line follows each section.
    EXPECT_EQ(ini.GetStrings(), QStringList({"[Settings]", "Beta=0", "Alpha=2", "", "[Other]", "Count=-5", ""}));

    ini.DeleteKey("settings", "beta");
    ini.EraseSection("OTHER");
    ini.WriteString("Other", "Again", "x");
    EXPECT_EQ(ini.GetStrings(), QStringList({"[Settings]", "Alpha=2", "", "[Other]", "Again=x", ""}));
}

TEST(IniFile, StopsReadingAtTheRawSection)
{
    // The stop section is matched without regard to case, so "[words]" stops the reading at index
    // 3, counted from 0. Neither it nor [Later] becomes a section.
    const TBWIniFile ini = ParsedIni({"[Document properties]", "Title=T", "", "[words]", "a\tb=c", "[Later]", "K=V"}, "Words");
    EXPECT_EQ(ini.StopLineIndex(), 3);
    EXPECT_EQ(ini.ReadSections(), QStringList({"Document properties"}));
    EXPECT_EQ(ParsedIni({"[A]", "K=V"}, "Words").StopLineIndex(), -1);
}

TEST(IniFile, StopsAtTheExactRawLineOnly)
{
    TBWIniFile ini;
    // Here case counts: "[words]" at index 2 is an ordinary section, and only "[Words]" at index 4
    // stops the reading.
    ini.SetStringsUntilLine({"[A]", "K=V", "[words]", "L=1", "[Words]", "[B]", "M=2"}, "[Words]");
    EXPECT_EQ(ini.StopLineIndex(), 4);
    EXPECT_EQ(ini.ReadSections(), QStringList({"A", "words"}));
    ini.SetStringsUntilLine({"[A]", "K=V"}, "[Words]");
    EXPECT_EQ(ini.StopLineIndex(), -1);
    EXPECT_TRUE(ini.SectionExists("A"));
}

TEST(IniFile, FloatsUseAPointAndReadCommas)
{
    const QLocale saved;
    // German writes a decimal comma, so this shows that WriteFloat does not follow the default
    // locale.
    QLocale::setDefault(QLocale(QLocale::German));
    TBWIniFile ini;
    ini.WriteFloat("S", "Single", double(595.2756f));
    ini.WriteFloat("S", "Small", 0.00001);
    QLocale::setDefault(saved);
    // The float widened to double, written with 15 significant digits; that is enough to get the
    // same float back below.
    EXPECT_EQ(ini.ReadString("S", "Single", ""), "595.275573730469");
    EXPECT_EQ(ini.ReadString("S", "Small", ""), "1e-05");
    EXPECT_EQ(float(ini.ReadFloat("S", "Single", 0)), 595.2756f);
    const TBWIniFile read = ParsedIni({"[S]", "Comma=12,5", "Bad=1x", "Inf=inf", "Nan=nan", "Blank= 3.5 "});
    EXPECT_EQ(read.ReadFloat("S", "Comma", 0), 12.5);
    EXPECT_EQ(read.ReadFloat("S", "Bad", -1), -1);
    EXPECT_EQ(read.ReadFloat("S", "Inf", -1), -1);
    EXPECT_EQ(read.ReadFloat("S", "Nan", -1), -1);
    EXPECT_EQ(read.ReadFloat("S", "Blank", -1), 3.5);
    EXPECT_EQ(read.ReadFloat("S", "Missing", 7), 7);
}

TEST(IniFile, FileRoundTripUsesBomAndCrLf)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("Brushwell.ini");
    TBWIniFile ini(fileName);
    ini.WriteString("Folders", "Last", QString::fromUtf8("C:\\文件"));
    ASSERT_TRUE(ini.UpdateFile()) << ini.LastError().toStdString();
    // UTF-8 BOM, CR LF after every line, and the blank line that ends the section.
    EXPECT_EQ(ReadBytes(fileName), QByteArray("\xEF\xBB\xBF[Folders]\r\nLast=C:\\\xE6\x96\x87\xE4\xBB\xB6\r\n\r\n"));
    EXPECT_EQ(TBWIniFile(fileName).ReadString("folders", "last", ""), QString::fromUtf8("C:\\文件"));
}

TEST(IniFile, ReadsFilesWithoutBomAsUtf8OrWindows1252)
{
    QTemporaryDir dir;
    const QString utf8 = dir.filePath("utf8.ini");
    const QString ansi = dir.filePath("ansi.ini");
    // No BOM, but valid UTF-8, and a lone CR ends a line just as LF does; otherwise L would be
    // part of K's value.
    WriteBytes(utf8, "[S]\nK=caf\xC3\xA9\rL=1");
    // The byte E9 followed by a space is not valid UTF-8, so the file is read as Windows-1252,
    // where 80 is the euro sign.
    WriteBytes(ansi, "[S]\r\nK=caf\xE9 \x80\r\n");
    EXPECT_EQ(TBWIniFile(utf8).ReadString("S", "K", ""), QString::fromUtf8("café"));
    EXPECT_EQ(TBWIniFile(utf8).ReadInteger("S", "L", 0), 1);
    EXPECT_EQ(TBWIniFile(ansi).ReadString("S", "K", ""), QString::fromUtf8("café €"));
}

TEST(IniFile, MissingFileGivesEmptyImageAndFailedWriteIsReported)
{
    QTemporaryDir dir;
    TBWIniFile ini(dir.filePath("no/such/folder/x.ini"));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    ini.WriteString("A", "B", "C");
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_FALSE(ini.LastError().isEmpty());
    // Without a file name there is nowhere to write, so this fails as well.
    EXPECT_FALSE(TBWIniFile().UpdateFile());
}

#ifdef Q_OS_UNIX
TEST(IniFile, FileThatCannotBeReadIsNeverReplaced)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("Brushwell.ini");
    const TUnreadableFile unreadable(fileName);
    ASSERT_TRUE(unreadable.Created());

    TBWIniFile ini(fileName);
    EXPECT_TRUE(ini.ReadSections().isEmpty());   // read as empty: every value takes its default
    ini.WriteString("A", "B", "C");
    // The image holds only the value just written, so saving it would lose whatever could not be
    // read. A file that does not exist yet, in contrast, is created, as the round trip test shows.
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_FALSE(ini.LastError().isEmpty());
    EXPECT_FALSE(QFileInfo(fileName).isFile());  // what stood there is still there
}
#endif
