/*
 * Pins down the exact results of small text cleaning functions and of the lookup that creates the
 * user's documents folder. The text tests are mostly tables of input and expected output;
 * functions that edit in place get a fresh copy for each row, and where a bool comes back it tells
 * whether the text changed. Space handling is checked closely, since no-break and typographic
 * spaces count as spaces while the ideographic space does not. The folder tests run in a fixture
 * that redirects environment variables and restores them afterwards, because those are shared by
 * the whole process.
 */
#include "foundation/text/TextCleanup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(TextCleanup, ReplaceAllExactNeverOverlaps)
{
    // The scan goes from left to right and continues behind each replacement: in "aaa" the first
    // two characters become b and the third is left over, giving "ba". An empty search text
    // changes nothing, and case has to match.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {u"aaaa"_s, u"aa"_s, u"b"_s, u"bb"_s},
        {u"aaa"_s, u"aa"_s, u"b"_s, u"ba"_s},
        {u"abc"_s, u"b"_s, u"b"_s, u"abc"_s},
        {u"abc"_s, QString(), u"x"_s, u"abc"_s},
        {QString(), u"a"_s, u"b"_s, QString()},
        {u"a.b.c"_s, u"."_s, QString(), u"abc"_s},
        {u"aAa"_s, u"a"_s, u"x"_s, u"xAx"_s},
        {u"ab"_s, u"ab"_s, u"abab"_s, u"abab"_s},   // the new text is not scanned again
    };
    for (const auto& [text, oldText, newText, expected] : cases) {
        // The old content must be replaced, also when the expected result is empty.
        QString result = u"stale"_s;
        ReplaceAllExact(text, oldText, newText, result);
        EXPECT_EQ(result, expected) << text.toStdString() << " / " << oldText.toStdString();
    }
    QString same = u"a-b"_s;
    ReplaceAllExact(same, u"-"_s, u"--"_s, same);   // in and out may be one variable
    EXPECT_EQ(same, u"a--b"_s);
}

TEST(TextCleanup, ReplaceCharCountReturnsTheNumberReplaced)
{
    QString text = u"a b c"_s;
    EXPECT_EQ(ReplaceCharCount(text, u' ', u'_'), 2);
    EXPECT_EQ(text, u"a_b_c"_s);
    EXPECT_EQ(ReplaceCharCount(text, u' ', u'_'), 0);

    QByteArray bytes = "x.y.z";
    EXPECT_EQ(ReplaceCharCountA(bytes, '.', '/'), 2);
    EXPECT_EQ(bytes, QByteArray("x/y/z"));
}

TEST(TextCleanup, RemoveNulChars)
{
    // QChar(0) as the second argument means that nothing is appended. An appended character counts
    // as a change by itself, so "ab" with '.' returns true though it held no NUL. The length 4 is
    // passed explicitly because the literal would otherwise end at its first NUL.
    const std::tuple<QString, QChar, QString, bool> cases[] = {
        {u"abc"_s, QChar(0), u"abc"_s, false},
        {QStringView(u"a\0b\0", 4).toString(), QChar(0), u"ab"_s, true},
        {u"ab"_s, u'.', u"ab."_s, true},
        {QString(), QChar(0), QString(), false},
    };
    for (const auto& [text, appendChar, expected, result] : cases) {
        QString t = text;
        EXPECT_EQ(RemoveNulChars(t, appendChar), result);
        EXPECT_EQ(t, expected);
    }
}

TEST(TextCleanup, CharacterSelections)
{
    QString result;
    // The second argument is a set of single characters, not a substring: '-', '_' and the space
    // each go wherever they stand.
    DeleteChars(u"a-b_c d"_s, u"-_ "_s, result);
    EXPECT_EQ(result, u"abcd"_s);
    DeleteChars(u"a-b"_s, QString(), result);
    EXPECT_EQ(result, u"a-b"_s);

    TruncateAtChar(u"ab/cd"_s, u'/', result);
    EXPECT_EQ(result, u"ab"_s);
    TruncateAtChar(u"ab/cd"_s, u'x', result);
    EXPECT_EQ(result, u"ab/cd"_s);
    // A cut at the first character leaves nothing, whereas a character that is not found leaves
    // the whole text.
    TruncateAtChar(u"ab/cd"_s, u'a', result);
    EXPECT_EQ(result, QString());

    EXPECT_TRUE(ContainsAnyChar(u"abc"_s, u"xb"_s));
    EXPECT_FALSE(ContainsAnyChar(u"abc"_s, u"xyz"_s));
    EXPECT_FALSE(ContainsAnyChar(u"abc"_s, QString()));
    EXPECT_FALSE(ContainsAnyChar(QString(), u"a"_s));
}

TEST(TextCleanup, RemoveSpaceCharsRemovesSpaceLikesOnly)
{
    // U+00A0, U+2003 and U+202F go like a plain space. U+3000 and the tab stay, and with nothing
    // removed the result is false.
    const std::tuple<QString, QString, bool> cases[] = {
        {u"a b"_s, u"ab"_s, true},
        {u"ab"_s, u"ab"_s, false},
        {u"a\u00A0\u2003b\u202F"_s, u"ab"_s, true},
        {u"a\u3000b\t"_s, u"a\u3000b\t"_s, false},
    };
    for (const auto& [text, expected, result] : cases) {
        QString t = text;
        EXPECT_EQ(RemoveSpaceChars(t), result);
        EXPECT_EQ(t, expected);
    }
}

TEST(TextCleanup, CollapseSpaces)
{
    // In "  a   b " the leading spaces go, the inner run shrinks to one and the single final space
    // is dropped. Spaces between two brackets or punctuation marks vanish too, as in "《 （x", but
    // one beside a letter stays, so "( a )" is unchanged.
    const std::pair<QString, QString> cases[] = {
        {u"  a   b "_s, u"a b"_s},
        {u"a  "_s, u"a "_s},   // a text ending in two spaces keeps one
        {u"a "_s, u"a"_s},
        {u" "_s, QString()},
        {QString(), QString()},
        {u"a\u00A0\u2002b"_s, u"a\u00A0b"_s},   // a run keeps its first space
        {u"(\u00A0("_s, u"(("_s},
        {u"《 （x"_s, u"《（x"_s},
        {u"x。 」"_s, u"x。」"_s},
        {u"( a )"_s, u"( a )"_s},
        {u"a\u3000\u3000b"_s, u"a\u3000\u3000b"_s},   // the ideographic space is not space-like
    };
    for (const auto& [text, expected] : cases) {
        QString t = text;
        CollapseSpaces(t);
        EXPECT_EQ(t, expected) << text.toStdString();
    }
}

TEST(TextCleanup, HtmlUnescapeDecodesInOnePass)
{
    // An '&' that starts no known entity is copied and the scan goes on with the next character,
    // so "&&lt;" still decodes its second half to '<'. The closing semicolon is required: "&lt"
    // stays as it is.
    const std::pair<QString, QString> cases[] = {
        {u"x &lt;y&gt; &nbsp;"_s, u"x <y> \u00A0"_s},
        {u"&amp;lt;"_s, u"&lt;"_s},   // what "&amp;" gives is not decoded again
        {u"&amp;amp;"_s, u"&amp;"_s},
        {u"&quot;q&quot; &copy; 2020"_s, u"\"q\" \u00A9 2020"_s},
        {u"& alone &unknown; &lt"_s, u"& alone &unknown; &lt"_s},
        {u"no entity"_s, u"no entity"_s},
        {u"&&lt;"_s, u"&<"_s},
    };
    for (const auto& [text, expected] : cases) {
        QString result;
        HtmlUnescape(text, result);
        EXPECT_EQ(result, expected) << text.toStdString();
    }
}

// Points the home folder at a scratch folder, so that no test touches the
// user's own documents.
class DocumentsFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scratch.isValid());
        // HOME is only saved here. Each test sets its own value, since one needs a usable home
        // folder and the other a broken one.
        m_oldHome = qgetenv("HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        // On Linux the user-dirs file in the config folder can place Documents elsewhere. Pointing
        // the variable at a scratch path keeps the machine's own settings out of the expected
        // path.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_scratch.filePath(u"config"_s)));
    }

    void TearDown() override
    {
        qputenv("HOME", m_oldHome);
        // A null value means the variable was not set before, so it is removed again; setting it
        // to an empty string would leave a different environment for later tests.
        if (m_oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    // Deletes its folder when the fixture object is destroyed, which happens after each test, so
    // the tests share no files.
    QTemporaryDir m_scratch;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};

TEST_F(DocumentsFolderTest, CreatesTheFolderAndEndsInASlash)
{
    const QString home = m_scratch.filePath(u"home"_s);
    // Only the home folder is made. Documents is missing at this point, so the existence check
    // below proves that the call created it.
    ASSERT_TRUE(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));

    QString folder = u"stale"_s;
    GetMyDocumentsFolder(folder);
    EXPECT_EQ(folder, home + u"/Documents/"_s);
    EXPECT_TRUE(QDir(folder).exists());
}

TEST_F(DocumentsFolderTest, GivesEmptyWhenTheFolderCannotBeMade)
{
    // A regular file takes the place of the home folder. No folder can be created beneath a file,
    // whatever rights the user running the test has.
    const QString notAFolder = m_scratch.filePath(u"file"_s);
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("HOME", QFile::encodeName(notAFolder));

    QString folder = u"stale"_s;
    GetMyDocumentsFolder(folder);
    EXPECT_EQ(folder, QString());
}

} // namespace
