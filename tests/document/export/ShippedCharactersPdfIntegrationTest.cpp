// The PDF's text gives back every character the document holds, as
// poppler's pdftotext reads it: also where the font draws the character
// with a glyph it shares with a radical or another character (户 and ⼾ in
// Noto CJK SC, whose text map Unicode's table would make 戶).
#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>

#include "tests/document/export/PdfExportFixture.h"
#include "tests/support/ToolRun.h"

namespace {

class ShippedCharactersPdfTest : public PdfExportTest {
protected:
    void SetUp() override
    {
        PdfExportTest::SetUp();
        m_savedShared = SharedFolder;
        SharedFolder = QStringLiteral(BW_BUILT_SHARED_DATA) + u'/';
        FreeDictionary();
    }
    void TearDown() override
    {
        FreeDocuments();
        FreeDictionary();
        SharedFolder = m_savedShared;
        PdfExportTest::TearDown();
    }

    // Characters only, no header or footer: the page's text is the words'.
    void ShowCharactersOnly()
    {
        Doc().OutputChars = 1;
        Doc().OutputRom = 0;
        Doc().OutputDefLang = -1;
        for (int kind = 0; kind < PageKindCount; ++kind) {
            Doc().SetHeaderText(kind, QString());
            Doc().SetFooterText(kind, QString());
        }
    }

    // The Chinese characters of the exported PDF's text, counted.
    QMap<char32_t, int> ExtractedCharacters()
    {
        const QString text = RunTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, PdfPath(), u"-"_s}, u"poppler-utils"_s);
        QMap<char32_t, int> counts;
        for (char32_t code : text.toUcs4())
            if (code >= 0x2E80)
                ++counts[code];
        return counts;
    }

private:
    QString m_savedShared;
};

QString Hex(char32_t Code)
{
    return u"U+"_s + QString::number(quint32(Code), 16).toUpper();
}

} // namespace

TEST_F(ShippedCharactersPdfTest, TheWordsOfTheReportAreFoundAsWritten)
{
    AddWord(u"用户"_s);
    AddWord(u"窗户"_s);
    ShowCharactersOnly();
    Export();
    const QString text = RunTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, PdfPath(), u"-"_s}, u"poppler-utils"_s);
    EXPECT_TRUE(text.contains(u"用户"_s) && text.contains(u"窗户"_s)) << text.toStdString();
}

// Every character of the shipped dictionary's headwords, simplified and
// traditional, twenty to a word (so that a word fits its line), comes out
// of the PDF once, as written.
TEST_F(ShippedCharactersPdfTest, EveryHeadwordCharacterIsGivenBackAsWritten)
{
    TDictionary* dict = GetDictionary();
    ASSERT_TRUE(dict->LoadDictionary()) << "the shipped MainDict.bw1 is missing: run tools/make-data.sh";
    QList<char32_t> written;
    {
        QSet<char32_t> seen;
        for (int entry = 0; entry < dict->GetEntryCount(); ++entry)
            for (const QString& headword : {dict->GetSimplified(entry), dict->GetTraditional(entry)})
                for (char32_t code : headword.toUcs4())
                    if (code >= 0x2E80 && !seen.contains(code)) {
                        seen.insert(code);
                        written.append(code);
                    }
    }
    ASSERT_GT(written.size(), 5000);
    std::sort(written.begin(), written.end());
    for (qsizetype i = 0; i < written.size(); i += 20) {
        const QList<char32_t> part = written.mid(i, 20);
        AddWord(QString::fromUcs4(part.constData(), part.size()));
    }
    ShowCharactersOnly();
    Export();
    const QMap<char32_t, int> extracted = ExtractedCharacters();
    QStringList wrong;
    for (char32_t code : written)
        if (extracted.value(code) != 1)
            wrong.append(Hex(code) + u" ×"_s + QString::number(extracted.value(code)));
    for (auto it = extracted.cbegin(); it != extracted.cend(); ++it)
        if (!std::binary_search(written.cbegin(), written.cend(), it.key()))
            wrong.append(Hex(it.key()) + u" not written ×"_s + QString::number(it.value()));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << written.size() << ": "
                                 << wrong.mid(0, 40).join(u", "_s).toStdString();
}
