// The texts of a word's output lines under the output settings, and the
// capitalisation they get.
#include <gtest/gtest.h>

#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "tests/document/DocumentFixture.h"

namespace {

// Sets up one word with both scripts, both readings and two definitions, then reads back the text
// of its output lines. Each test picks the settings through Output and asks the document for a
// line by word index through Chinese, Reading or Definition. Settings and word are shared state:
// whatever a test changes in the word holds for its later checks. Expected readings come from
// calling the romanization renderers on the stored reading, not from literals.
class OutputTextTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        TBWDocument& doc = Doc();
        doc.ChineseMain = 1;
        doc.ChineseSub = 2;
        // Languages count from 0 here but definitions from 1, so slot 0, English, goes with
        // definition 1 and slot 1, German, with definition 2.
        doc.DefLanguages[0] = "English";
        doc.DefLanguages[1] = "German";
        m_word = AddWord(u"汉字"_qs, u"漢字"_qs, "han4 zi4", "hon3 ji6");
        m_word->SetDefinition(1, "Chinese character");
        // With this casing the capital rules give different results: initials give "HELLO wORLD",
        // lower case "hello world", and unchanged text stays as it is.
        m_word->SetDefinition(2, "hELLO wORLD");
    }

    // A call that omits main puts ChineseMain back to 1, even after an earlier call set it to 2.
    void Output(qint8 chars, quint8 rom, int defLang, quint8 main = 1)
    {
        TBWDocument& doc = Doc();
        doc.OutputChars = chars;
        doc.OutputRom = rom;
        doc.OutputDefLang = defLang;
        doc.ChineseMain = main;
    }

    QString Chinese(int index = 0)
    {
        // The text starts filled, so a getter that returned without writing to it would fail the
        // comparisons with an empty string.
        QString text = "stale";
        Doc().GetWordOutputChinese(index, text);
        return text;
    }
    QString Reading(int index = 0)
    {
        QString text = "stale";
        Doc().GetWordOutputReading(index, text);
        return text;
    }
    QString Definition(int index = 0)
    {
        QString text = "stale";
        Doc().GetWordOutputDefinition(index, text);
        return text;
    }

    TBWWord& Word() { return *m_word; }

private:
    TBWWord* m_word = nullptr;
};

QString Mandarin(const QString& stored, TRomanizationScheme scheme)
{
    QString text;
    RenderMandarinRomanization(stored, scheme, false, text);
    return text;
}

QString Cantonese(const QString& stored, TRomanizationScheme scheme)
{
    QString text;
    RenderCantoneseRomanization(stored, scheme, text);
    return text;
}

} // namespace

TEST_F(OutputTextTest, LineCount)
{
    // A non-zero OutputChars, a non-zero OutputRom and a valid definition language add one line
    // each. Language 10 still counts, giving 3 lines for {1, 1, 10}, while 11 and -1 add none.
    const int cases[][4] = {
        // OutputChars, OutputRom, OutputDefLang, lines
        {0, 0, -1, 0}, {1, 0, -1, 1}, {0, 21, -1, 1}, {0, 0, 3, 1}, {2, 1, -1, 2}, {1, 1, 10, 3}, {1, 1, 11, 2},
    };
    for (const auto& c : cases) {
        Output(qint8(c[0]), quint8(c[1]), c[2]);
        EXPECT_EQ(Doc().GetOutputLineCount(), c[3]) << c[0] << " " << c[1] << " " << c[2];
    }
}

TEST_F(OutputTextTest, ChineseLineScript)
{
    struct TCase {
        qint8 chars;
        quint8 main;
        QString text;
    } cases[] = {
        {1, 2, u"汉字"_qs}, {2, 1, u"漢字"_qs}, {0, 1, u"汉字"_qs}, {0, 2, u"漢字"_qs},
    };
    // OutputChars 1 and 2 name a script outright, whatever the main script is: {1, 2} still gives
    // the simplified text. With 0 the main script decides.
    for (const TCase& c : cases) {
        Output(c.chars, 0, -1, c.main);
        EXPECT_EQ(Chinese(), c.text) << int(c.chars) << " " << int(c.main);
    }
}

TEST_F(OutputTextTest, ReadingLine)
{
    Output(1, rsPinyinMarks, 1);
    EXPECT_EQ(Reading(), Mandarin("han4 zi4", rsPinyinMarks));
    EXPECT_FALSE(Reading().contains(QChar(0x001F)));   // no syllable marks
    // The scheme alone selects which stored reading is used: Pinyin takes "han4 zi4", Jyutping
    // "hon3 ji6".
    Output(1, rsJyutping, 1);
    EXPECT_EQ(Reading(), Cantonese("hon3 ji6", rsJyutping));
    Output(1, 0, 1);
    EXPECT_EQ(Reading(), "");

    // No reading in the scheme's language.
    Word().SetMandarinReading(QString());
    Output(1, rsPinyinMarks, 1);
    EXPECT_EQ(Reading(), "");
    // The fallback hangs on OutputChars being 0: the same missing reading gave an empty text just
    // above, where characters had a line of their own. The definition language, 1 or -1, makes no
    // difference to it.
    Output(0, rsPinyinMarks, 1, 2);   // no character line: the main script's text
    EXPECT_EQ(Reading(), u"漢字"_qs);
    Output(0, rsPinyinMarks, -1, 1);
    EXPECT_EQ(Reading(), u"汉字"_qs);
}

TEST_F(OutputTextTest, DefinitionLine)
{
    Output(1, 1, 1);
    EXPECT_EQ(Definition(), "Chinese character");
    Output(1, 1, 2);
    EXPECT_EQ(Definition(), "hELLO wORLD");
    Output(1, 1, -1);
    EXPECT_EQ(Definition(), "");
}

TEST_F(OutputTextTest, BadIndexesGiveEmptyTexts)
{
    Output(1, rsPinyinMarks, 1);
    // The document holds one word, so these are the nearest indexes on either side of the valid 0.
    for (int index : {-1, 1}) {
        EXPECT_EQ(Chinese(index), "");
        EXPECT_EQ(Reading(index), "");
        EXPECT_EQ(Definition(index), "");
    }
}

TEST_F(OutputTextTest, Capitalisation)
{
    Output(1, 0, 2);
    // The style's capitals count for capInitials, where 1 raises every word instead of the first
    // letter alone, but not for capUnchanged. An automatic capital on a capLower word leaves the
    // other letters as written: "HELLO wORLD", not "Hello world".
    struct TCase {
        quint8 caps;
        bool autoCapital;
        qint8 styleCaps;
        QString text;
    } cases[] = {
        {capAutomatic, false, 0, "hELLO wORLD"},
        {capAutomatic, true, 0, "HELLO wORLD"},
        {capInitials, false, 0, "HELLO wORLD"},
        {capInitials, false, 1, "HELLO WORLD"},   // the style capitalises every word
        {capUpper, false, 0, "HELLO WORLD"},
        {capUpper, true, 1, "HELLO WORLD"},
        {capLower, false, 0, "hello world"},
        {capLower, true, 0, "HELLO wORLD"},       // initial capitals win over lower case
        {capUnchanged, false, 1, "hELLO wORLD"},
    };
    for (const TCase& c : cases) {
        Word().SetCapitalization(c.caps);
        Word().SetAutoCapital(c.autoCapital);
        // The word has style 0, so this is the record that governs it. All three values are set on
        // each pass, and none carries over from the case before.
        Doc().ParStyles[0].DefaultCaps = c.styleCaps;
        EXPECT_EQ(Definition(), c.text) << int(c.caps) << c.autoCapital << int(c.styleCaps);
    }
    // The other lines take the same capitals.
    Word().SetCapitalization(capUpper);
    // Latin letters make the effect of upper case visible on the Chinese line.
    Word().SetSimplified("abc");
    Word().SetCantoneseReading("hon3");
    Output(1, rsJyutping, 2);
    EXPECT_EQ(Chinese(), "ABC");
    // Capitals are applied to the rendered reading, so the expected text is rendered first and
    // raised afterwards.
    EXPECT_EQ(Reading(), Cantonese("hon3", rsJyutping).toUpper());
}

// A web or e-mail address keeps its letters as written: in a heading whose
// style capitalises every word, at a sentence's start and in upper case.
TEST_F(OutputTextTest, AddressesKeepTheirCase)
{
    // OutputChars 1 shows the simplified text, which is where the addresses are stored below.
    Output(1, 0, 0);
    const QString addresses[] = {"https://example.com/a?b=1&c=2", "test.user@example.org", "www.example.com/Path/x"};
    struct TCase {
        quint8 caps;
        bool autoCapital;
        qint8 styleCaps;
    } cases[] = {
        {capInitials, false, 1},    // Heading 1 and 2: every word capitalised
        {capAutomatic, true, 0},    // a sentence's start
        {capUpper, false, 0},
    };
    for (const QString& address : addresses)
        for (const TCase& c : cases) {
            Word().SetSimplified(address);
            Word().SetCapitalization(c.caps);
            Word().SetAutoCapital(c.autoCapital);
            Doc().ParStyles[0].DefaultCaps = c.styleCaps;
            EXPECT_EQ(Chinese(), address) << int(c.caps) << c.autoCapital << int(c.styleCaps);
            // The plain text is a second way out of the word and must keep the address too.
            // Trimming leaves white space at its ends out of the comparison.
            EXPECT_EQ(Word().GetPlainText(ptSimplified).trimmed(), address) << int(c.caps) << c.autoCapital << int(c.styleCaps);
        }
}
