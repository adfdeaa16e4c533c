// The HTML export as an XML reader takes it: xmllint, which loads no DTD,
// reads every form of the page, and the page names its language.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "tests/document/DocumentFixture.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/support/ToolRun.h"

namespace {

class HtmlXmllintTest : public DocumentTest {
protected:
    QTemporaryDir Dir;

    // Words with blanks, hyphens, tabs, an invisible stop and a footnote
    // mark in their texts, over two paragraphs.
    void MixedWords()
    {
        AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s)->SetDefinition(1, u"hello - hi there"_s);
        TBWWord* second = AddWord(u"世界"_s, u"世界"_s, u"shi4 jie4"_s);
        second->SetTrailingText(u"。"_s);
        second->SetTabsBefore(2);
        second->SetInvisibleStop(true);
        second->SetFootnoteSource(true);
        second->SetEndParagraph(true);
        AddWord(u"中文"_s, u"中文"_s, u"Zhong1-wen2"_s)->SetEndParagraph(true);
        Doc().DefLanguages[0] = u"English"_s;
    }

    QString Export(const QString& Name)
    {
        const QString path = Dir.filePath(Name + u".html"_s);
        TScopedMessageBoxScript boxes;
        EXPECT_TRUE(Doc().ExportHtml(path, 0, ColorUnset, Doc().Words.Count() - 1));
        return path;
    }

    // What xmllint reports reading the page: an undefined entity is
    // reported, though xmllint still exits with 0.
    static QString XmllintReport(const QString& Path)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(u"/usr/bin/xmllint"_s, {u"--noout"_s, Path});
        if (!process.waitForFinished(60000)) {
            process.kill();
            return u"xmllint did not finish"_s;
        }
        const QString report = QString::fromUtf8(process.readAll());
        return process.exitCode() == 0 ? report : report + u" (exit code %1)"_s.arg(process.exitCode());
    }

    static QString Xpath(const QString& Path, const QString& Expression)
    {
        return RunTool(u"xmllint"_s, {u"--xpath"_s, Expression, Path}, u"libxml2-utils"_s).trimmed();
    }
};

} // namespace

TEST_F(HtmlXmllintTest, EveryFormOfThePageIsWellFormedAndNamesItsLanguage)
{
    MixedWords();
    const struct {
        const char* Name;
        qint8 Chars;
        quint8 Rom;
        int Def;
        const char* Language;
    } cases[] = {
        {"characters", 1, 0, -1, "zh-Hans"},
        {"reading", 0, rsPinyinMarks, -1, "zh-Hans"},
        {"traditional-reading", 2, rsPinyinMarks, -1, "zh-Hant"},
        {"three-lines", 1, rsPinyinDigits, 1, "zh-Hans"},
        {"reading-definition", 0, rsPinyinMarks, 1, "zh-Hans"},
    };
    for (const auto& c : cases) {
        Doc().OutputChars = c.Chars;
        Doc().OutputRom = c.Rom;
        Doc().OutputDefLang = c.Def;
        const QString path = Export(QString::fromLatin1(c.Name));
        EXPECT_EQ(XmllintReport(path), QString()) << c.Name;
        const QString language = QString::fromLatin1(c.Language);
        EXPECT_EQ(Xpath(path, u"string(/*/@xml:lang)"_s), language) << c.Name;
        EXPECT_EQ(Xpath(path, u"string(/*/@lang)"_s), language) << c.Name;
    }
}
