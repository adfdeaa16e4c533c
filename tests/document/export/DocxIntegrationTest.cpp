// The DOCX export read by its consumers: our zip reader, python-docx and
// LibreOffice (converted to PDF and to plain text).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "tests/document/export/DocxExportFixture.h"
#include "platform/values/Rounding.h"
#include "tests/support/LibreOfficeRun.h"
#include "tests/support/OdfStyles.h"

namespace {

// Prints what python-docx reads: section geometry in twips, style names,
// paragraph texts, alignments and field codes (python-docx 0.8 has no
// names for "start" and "end", so the alignment is read by XPath), and
// the compression of every zip entry.
const char* DocxReport = R"PY(
import sys, zipfile, docx
d = docx.Document(sys.argv[1])
s = d.sections[0]
print("SECTION", s.page_width.twips, s.page_height.twips, int(s.orientation), s.top_margin.twips,
      s.bottom_margin.twips, s.left_margin.twips, s.right_margin.twips, s.header_distance.twips,
      s.footer_distance.twips)
for st in d.styles:
    print("STYLE", st.name)
for p in d.paragraphs:
    print("PAR", p.style.name, "|" + p.text + "|")
for jc in d.element.body.xpath(".//w:jc/@w:val"):
    print("JC", jc)
for code in d.element.body.xpath(".//w:instrText"):
    print("CODE", code.text)
for info in zipfile.ZipFile(sys.argv[1]).infolist():
    print("ZIP", info.filename, info.compress_type == zipfile.ZIP_DEFLATED)
)PY";

class DocxIntegrationTest : public DocxExportTest {
protected:
    // A document of annotated words: two paragraphs, one centred.
    void Annotate()
    {
        AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s);
        AddWord(u"世界"_s, u"世界"_s, u"shi4 jie4"_s)->SetTrailingText(u"。"_s);
        Doc().Words[1]->SetEndParagraph(true);
        AddWord(u"中文"_s, u"中文"_s, u"Zhong1 wen2"_s);
        AddWord(u"ABC"_s);
        Doc().EnsureParOverride(2);
        Doc().ParOverrides[Doc().Words[2]->Data.ParOverride].Alignment = 1;
        Doc().PageLayout.PaperSize = 0;
        Doc().PageLayout.PaperWidth = 595;
        Doc().PageLayout.PaperHeight = 842;
        Doc().PageLayout.Portrait = true;
        Doc().PageLayout.MarginTop = 72;
        Doc().PageLayout.MarginBottom = 54;
        Doc().PageLayout.MarginLeft = 36;
        Doc().PageLayout.MarginRight = 36;
        Doc().PageLayout.HeaderFromEdge = 20;
        Doc().PageLayout.FooterFromEdge = 10;
    }

    QString ExportAs(const QString& name)
    {
        const QString path = Dir.filePath(name);
        TScopedMessageBoxScript boxes;
        EXPECT_TRUE(Doc().ExportDocx(path, ColorUnset, -1));
        return path;
    }

    // The package as LibreOffice reads it, saved as a flat OpenDocument
    // text; empty (and the test failed) when the conversion fails.
    QString AsFlatOdt(const QString& Docx)
    {
        QString error;
        if (!ConvertWithLibreOffice({Docx}, u"fodt"_s, Dir.path(), error)) {
            ADD_FAILURE() << error.toStdString();
            return QString();
        }
        QFile file(Dir.filePath(QFileInfo(Docx).completeBaseName() + u".fodt"_s));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    static QString Run(const QString& program, const QStringList& arguments, const QString& package)
    {
        if (!QFileInfo::exists(program))
            return u"MISSING %1 (Debian package %2)"_s.arg(program, package);
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(60000))
            process.kill();
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    }
};

} // namespace

TEST_F(DocxIntegrationTest, PythonDocxReadsGeometryStylesParagraphsAndFields)
{
    GetOptions()->UseRubyFields = true;
    Annotate();
    ShowLines(1, rsPinyinDigits, -1);
    const QString path = ExportAs(u"python.docx"_s);
    const QString report = Run(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(DocxReport), path},
                               u"python3-docx"_s);
    ASSERT_FALSE(report.startsWith(u"MISSING"_s)) << report.toStdString();
    const QStringList lines = report.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(u"SECTION 11900 16840 0 1440 1080 720 720 400 200"_s)) << report.toStdString();
    const QString style = u"STYLE "_s + Doc().ParStyles[0].StyleName;
    EXPECT_TRUE(lines.contains(style)) << report.toStdString();
    EXPECT_EQ(lines.filter(u"PAR "_s).size(), 2);
    EXPECT_TRUE(lines.contains(u"JC center"_s));
    EXPECT_EQ(lines.filter(u"CODE EQ \\* jc0"_s).size(), 3);
    EXPECT_EQ(lines.filter(u"ZIP "_s).size(), 8);
    EXPECT_TRUE(lines.filter(u"ZIP "_s).filter(u" False"_s).isEmpty()) << report.toStdString();
}

TEST_F(DocxIntegrationTest, LibreOfficeShowsEveryWordAndThePageSize)
{
    Annotate();
    ShowLines(1, rsPinyinDigits, -1);
    GetOptions()->UseRubyFields = true;
    const QString ruby = ExportAs(u"ruby.docx"_s);
    ShowLines(1, rsNone, -1);
    const QString plain = ExportAs(u"plain.docx"_s);

    QString error;
    ASSERT_TRUE(ConvertWithLibreOffice({ruby, plain}, u"txt:Text"_s, Dir.path(), error)) << error.toStdString();
    for (const QString& name : {u"ruby.txt"_s, u"plain.txt"_s}) {
        QFile file(Dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString& characters : {u"你好"_s, u"世界"_s, u"中文"_s, u"ABC"_s})
            EXPECT_TRUE(text.contains(characters)) << name.toStdString() << ": " << text.toStdString();
    }
    ASSERT_TRUE(ConvertWithLibreOffice({ruby}, u"pdf"_s, Dir.path(), error)) << error.toStdString();
    const QString info = Run(u"/usr/bin/pdfinfo"_s, {Dir.filePath(u"ruby.pdf"_s)}, u"poppler-utils"_s);
    // 11900 x 16840 twips; LibreOffice keeps the page in its own units.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"_s)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+[1-9]"_s))) << info.toStdString();
}

// The stacked form (no ruby) arrives whole in LibreOffice too: its raised
// lines carry a blank on each side, without which LibreOffice reads a line
// without a blank ("ni3", "shi4-jie4") as combined characters and drops the
// base characters.
TEST_F(DocxIntegrationTest, LibreOfficeKeepsTheCharactersOfStackedFields)
{
    GetOptions()->UseRubyFields = false;
    AddWord(u"你"_s, u"你"_s, u"ni3"_s);
    AddWord(u"世界"_s, u"世界"_s, u"shi4 jie4"_s);
    ShowLines(1, rsPinyinDigits, -1);
    const QString stacked = ExportAs(u"stacked.docx"_s);
    QString error;
    ASSERT_TRUE(ConvertWithLibreOffice({stacked}, u"txt:Text"_s, Dir.path(), error)) << error.toStdString();
    QFile file(Dir.filePath(u"stacked.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& characters : {u"你"_s, u"世界"_s})
        EXPECT_TRUE(text.contains(characters)) << text.toStdString();
}

// Runs that name a character style arrive in LibreOffice with the style's
// properties: the style becomes a character style of the same name, bold
// as the runs were, and the words' text spans carry it.
TEST_F(DocxIntegrationTest, LibreOfficeReadsTheCharacterStyles)
{
    AddPlainWords(20);
    ShowLines(1, rsNone, -1);
    for (TBWWord* word : Doc().Words)
        word->SetBold(true);
    const QString text = AsFlatOdt(ExportAs(u"styled.docx"_s));
    const QRegularExpression style(u"<style:style style:name=\"BwRun1\" style:family=\"text\">\\s*"
                                   "<style:text-properties[^>]*fo:font-weight=\"bold\""_s);
    EXPECT_TRUE(text.contains(style)) << text.toStdString();
    // LibreOffice joins the runs of one style into one span.
    EXPECT_TRUE(text.contains(QRegularExpression(u"text:style-name=\"BwRun1\">w0[^<]*w19<"_s))) << text.toStdString();
}

namespace {

// A font size as the package holds it, in whole half points.
QString Points(float Size)
{
    return QString::number(RoundHalfEven(double(Size) * 2) / 2.0) + u"pt"_s;
}

} // namespace

// LibreOffice reads a ruby field's characters in the characters' font, size
// and weight and its reading at the reading's size, in every paragraph style
// (a heading's characters came out tiny, its readings large).
TEST_F(DocxIntegrationTest, LibreOfficeShowsRubyFieldsInTheFormatsOfEveryParagraphStyle)
{
    GetOptions()->UseRubyFields = true;
    ShowLines(1, rsPinyinMarks, -1);
    const int styles = int(Doc().ParStyles.size());
    for (int style = 0; style < styles; ++style) {
        AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s);
        AddWord(u"世界"_s, u"世界"_s, u"shi4 jie4"_s)->SetEndParagraph(true);
        Doc().ApplyParStyle(2 * style, 2 * style + 1, style, -1, true);
    }
    const QString text = AsFlatOdt(ExportAs(u"ruby.docx"_s));
    // Each ruby: the style of its characters' span, its characters, the style of its reading.
    const QRegularExpression ruby(u"<text:ruby-base>(?:<text:span text:style-name=\"([^\"]+)\">)?([^<]*)"
                                  "(?:</text:span>)?</text:ruby-base><text:ruby-text text:style-name=\"([^\"]+)\">"_s);
    QList<QRegularExpressionMatch> rubies;
    for (auto it = ruby.globalMatch(text); it.hasNext();)
        rubies.append(it.next());
    ASSERT_EQ(rubies.size(), Doc().Words.Count()) << text.toStdString();
    for (int i = 0; i < rubies.size(); ++i) {
        TBWFont main;
        TBWFont rom;
        Doc().GetWordChineseFont(i, true, main);
        Doc().GetWordRomFont(i, rom);
        const std::string name = Doc().ParStyles[i / 2].StyleName.toStdString() + " word " + std::to_string(i);
        EXPECT_EQ(rubies[i].captured(2), Doc().Words[i]->Data.Simplified) << name;
        const QString chars = StyleProperties(text, rubies[i].captured(1));
        EXPECT_EQ(Property(chars, u"style:font-size-asian"_s), Points(main.Size)) << name << ": " << chars.toStdString();
        EXPECT_TRUE(Property(chars, u"style:font-name-asian"_s).startsWith(main.Name)) << name << ": " << chars.toStdString();
        EXPECT_EQ(Property(chars, u"style:font-weight-asian"_s), (main.Style & fsBold) ? u"bold"_s : u"normal"_s)
            << name << ": " << chars.toStdString();
        const QString reading = StyleProperties(text, rubies[i].captured(3));
        EXPECT_EQ(Property(reading, u"fo:font-size"_s), Points(rom.Size)) << name;
    }
}
