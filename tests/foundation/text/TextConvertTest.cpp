/*
 * Tests conversions between full-width and ASCII forms, character filters, trimming, casing, and
 * the small replace, quote and split helpers. Most tests walk a table and compare exact strings;
 * in-place functions work on a copy so that the row can still be named in a failure message. The
 * romanization tests use syllables with tone digits, joined by a space, '-' or '_', and these
 * separators matter as much as the letters. Many rows exist for what must stay unchanged, such as
 * empty text, addresses, or input with nothing to convert.
 */
#include "foundation/text/TextConvert.h"

#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds text from raw code units, so that NULs, stray bytes and look-alike forms can be written
// as visible numbers. An embedded 0 is kept as a character.
QString Chars(std::initializer_list<char16_t> units)
{
    QString text;
    for (char16_t u : units)
        text.append(QChar(u));
    return text;
}

TEST(TextConvert, FullWidthToAsciiFoldsFullWidthAndSmallForms)
{
    // The full-width forms U+FF01 to U+FF5E lie 0xFEE0 above '!' to '~', so Ａ at U+FF21 becomes
    // U+0041. U+FF00 and U+FF5F sit just outside that range and stay, as does the ideographic
    // space. The small forms from U+FE50 on follow no such offset and are listed one by one.
    const std::pair<QString, QString> cases[] = {
        {u"ＡＢＣ１２３"_s, u"ABC123"_s},
        {u"！～"_s, u"!~"_s},
        {Chars({0xFE50, 0xFE52, 0xFE6B}), u",.@"_s},
        {Chars({0xFE51}), u"、"_s},                           // a small 、 stays a 、, not a comma
        {Chars({0xFE59, 0xFE5A, 0xFE5D, 0xFE5E, 0xFE68}), u"()[]\\"_s},
        {Chars({0xFE53, 0xFE58, 0xFE67}), Chars({0xFE53, 0xFE58, 0xFE67})},   // not in the table
        {Chars({0xFF00, 0xFF5F, 0x3000}), Chars({0xFF00, 0xFF5F, 0x3000})},
        {u"中文"_s, u"中文"_s},
    };
    for (const auto& [text, expected] : cases) {
        // The in-place and the copying variant have to give the same result for each row.
        QString inPlace = text;
        FullWidthToAscii(inPlace);
        EXPECT_EQ(inPlace, expected);
        EXPECT_EQ(FullWidthToAsciiCopy(text), expected);
    }
}

TEST(TextConvert, CjkPunctuationToAscii)
{
    // Ideographs pass through. The title marks 《》 turn into « and », which are not ASCII
    // themselves.
    EXPECT_EQ(CjkPunctuationToAscii(u"你好、世界。《书》！"_s), u"你好,世界.«书»!"_s);
}

TEST(TextConvert, ReplaceSpaceLikesLeavesOtherSpacesAlone)
{
    // U+00A0, U+200B and U+202F become one plain space each, so even the zero-width space gains a
    // visible width and the text keeps its length.
    QString text = u"a\u00A0b\u3000c\u200Bd\u202Fe"_s;
    ReplaceSpaceLikes(text);
    EXPECT_EQ(text, u"a b\u3000c d e"_s);
}

TEST(TextConvert, Filters)
{
    // The Latin letter, the space and the NUL are dropped, while the tab and U+0001 are kept. The
    // explicit length of 7 carries the final NUL into the input.
    EXPECT_EQ(KeepCjkAndControlChars(QStringView(u"中a\t国 \x01\0", 7).toString()), u"中\t国\x01"_s);
    EXPECT_EQ(RemoveControlChars(QStringView(u"a\tb\0c\x1F", 6).toString()), u"abc"_s);

    struct TCase {
        QString text;
        bool stopAtGap;
        QChar replacement;
        QString expected;
    };
    // Without stopAtGap each other character becomes one replacement, or disappears if the
    // replacement is QChar(0). With it, the leading a still gives '*', since no ideograph has been
    // seen yet; the b after 中 then ends the result and leaves no '*' of its own.
    const TCase cases[] = {
        {u"a中b国c"_s, false, u'*', u"*中*国*"_s},
        {u"a中b国c"_s, false, QChar(0), u"中国"_s},
        {u"a中b国c"_s, true, u'*', u"*中"_s},   // ends at the first gap after an ideograph
        {u"ab中国c人"_s, true, QChar(0), u"中国"_s},
        {QString(), true, u'*', QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterCjkIdeographs(c.text, c.stopAtGap, c.replacement), c.expected) << c.text.toStdString();
}

TEST(TextConvert, Trimming)
{
    // Controls are cut from both ends only: the tab inside "a\tb" stays, and a text made of
    // controls becomes empty.
    const std::pair<QString, QString> controls[] = {
        {u"\t\na b\r\n"_s, u"a b"_s}, {u"\t\n"_s, QString()}, {u"a\tb"_s, u"a\tb"_s}, {QString(), QString()}};
    for (const auto& [text, expected] : controls) {
        QString t = text;
        TrimControlChars(t);
        EXPECT_EQ(t, expected);
    }

    // Letters are meant in the Unicode sense, so ideographs and ü are kept along with digits,
    // while quotes, brackets and spaces at the ends go.
    const std::pair<QString, QString> alnum[] = {
        {u"--"_s, u"--"_s},   // nothing to keep: left as it is
        {u"(abc)"_s, u"abc"_s},
        {u"  中文！"_s, u"中文"_s},
        {u"“Zürich”"_s, u"Zürich"_s},
        {u"-1-"_s, u"1"_s},
        {QString(), QString()},
    };
    for (const auto& [text, expected] : alnum)
        EXPECT_EQ(TrimNonAlphanumeric(text), expected) << text.toStdString();
}

TEST(TextConvert, CollapseUtf8SequencesReplacesLeadBytesAndDropsTheRest)
{
    struct TCase {
        QString text;
        QChar replacement;
        QString expected;
        bool changed;
    };
    // Each unit is treated as one byte of UTF-8. For 61 C3 A9 62 the lead byte C3 becomes '.', the
    // continuation byte A9 is dropped and the result is "a.b"; a three-byte sequence likewise
    // leaves one mark. U+4E2D is too large for a byte and counts as one character; its low byte 2D
    // alone would read as '-'. A NUL is dropped without a mark.
    const TCase cases[] = {
        {Chars({0x61, 0xC3, 0xA9, 0x62}), u'.', u"a.b"_s, true},
        {Chars({0x61, 0xC3, 0xA9, 0x62}), QChar(0), u"ab"_s, true},
        {Chars({0x61, 0xE4, 0xB8, 0xAD}), u'?', u"a?"_s, true},
        {Chars({0x61, 0xC3, 0xA9}), QChar(0x0100), u"a"_s, true},   // replacement's low byte is 0
        {Chars({0x61, 0x4E2D, 0x62}), u'.', u"a.b"_s, true},         // a whole character, never '-' 
        {Chars({0x61, 0x00, 0x62}), u'.', u"ab"_s, true},
        {u"abc"_s, u'.', u"abc"_s, false},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(CollapseUtf8Sequences(text, c.replacement), c.changed);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(TextConvert, Casing)
{
    EXPECT_EQ(UpperCaseText(u"ābc"_s), u"ĀBC"_s);
    EXPECT_EQ(LowerCaseText(u"ĀBC"_s), u"ābc"_s);
    // With false just the start of the text is raised. With true a letter after a space, ';' or
    // '/' is raised as well, but not one after '-', so "ba-a" becomes "Ba-a".
    EXPECT_EQ(CapitalizeWords(u"ni hao;ma/ba-a"_s, false), u"Ni hao;ma/ba-a"_s);
    EXPECT_EQ(CapitalizeWords(u"ni hao;ma/ba-a"_s, true), u"Ni Hao;Ma/Ba-a"_s);
    EXPECT_EQ(CapitalizeWords(QString(), true), QString());
}

TEST(TextConvert, CapitalsSkipWebAndEmailAddresses)
{
    // An address is skipped as a whole while the words around it are still changed, and brackets
    // around it do not hide it. In the last row no address is recognised, so the usual word rule
    // applies: '/' starts a new word and '.' does not.
    struct TCase {
        QString text;
        QString words;   // CapitalizeWords(text, true)
        QString upper;
    } cases[] = {
        {u"https://example.com/a?b=1&c=2"_s, u"https://example.com/a?b=1&c=2"_s, u"https://example.com/a?b=1&c=2"_s},
        {u"test.user@example.org"_s, u"test.user@example.org"_s, u"test.user@example.org"_s},
        {u"see www.example.com/a now"_s, u"See www.example.com/a Now"_s, u"SEE www.example.com/a NOW"_s},
        {u"mail (a@b.cn) ok"_s, u"Mail (a@b.cn) Ok"_s, u"MAIL (a@b.cn) OK"_s},
        {u"example.com/a"_s, u"Example.com/A"_s, u"EXAMPLE.COM/A"_s},   // no scheme, no www.: no address
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CapitalizeWords(c.text, true), c.words) << c.text.toStdString();
        EXPECT_EQ(UpperCaseText(c.text), c.upper) << c.text.toStdString();
    }
}

TEST(TextConvert, SyncRomCapitalizationCopiesFromTheOnlyMarkedText)
{
    struct TCase {
        QString a;
        QString b;
        QString expectedA;
        QString expectedB;
    };
    // A text counts as marked if it has a capital or joins syllables with '-' or '_'. In the third
    // row the hyphen alone is the mark and is copied over the space. Copying goes separator by
    // separator, so both texts need the same number of them: "Bei3jing1" has none and "bei3 jing1"
    // has one, and both stay.
    const TCase cases[] = {
        {u"Bei3 Jing1"_s, u"bei3 jing1"_s, u"Bei3 Jing1"_s, u"Bei3 Jing1"_s},
        {u"bei3 jing1"_s, u"Bei3 Jing1"_s, u"Bei3 Jing1"_s, u"Bei3 Jing1"_s},
        {u"bei3-jing1"_s, u"bei3 jing1"_s, u"bei3-jing1"_s, u"bei3-jing1"_s},
        {u"Bei3_Jing1 shi4"_s, u"bei3 jing1 shi4"_s, u"Bei3_Jing1 shi4"_s, u"Bei3_Jing1 shi4"_s},
        // Different numbers of separators: nothing changes.
        {u"Bei3jing1"_s, u"bei3 jing1"_s, u"Bei3jing1"_s, u"bei3 jing1"_s},
        // Both marked, or neither: nothing changes.
        {u"Bei3 jing1"_s, u"bei3-Jing1"_s, u"Bei3 jing1"_s, u"bei3-Jing1"_s},
        {u"bei3 jing1"_s, u"bei3 jing1"_s, u"bei3 jing1"_s, u"bei3 jing1"_s},
        {u"A"_s, u"a"_s, u"A"_s, u"A"_s},
        {u"A"_s, QString(), u"A"_s, QString()},
    };
    for (const auto& c : cases) {
        QString a = c.a;
        QString b = c.b;
        SyncRomCapitalization(a, b);
        EXPECT_EQ(a, c.expectedA) << c.a.toStdString() << " / " << c.b.toStdString();
        EXPECT_EQ(b, c.expectedB) << c.a.toStdString() << " / " << c.b.toStdString();
    }
}

TEST(TextConvert, CopyRomCapitalizationNeverLowerCases)
{
    // The source is all lower case, yet the capitals of the target survive; what it takes over is
    // the '-' in place of the space.
    QString target = u"BEI3 JING1"_s;
    CopyRomCapitalization(u"bei3-jing1"_s, target);
    EXPECT_EQ(target, u"BEI3-JING1"_s);
}

TEST(TextConvert, Replacing)
{
    QString text = u"abc"_s;
    SetLastChar(text, u'x');
    EXPECT_EQ(text, u"abx"_s);
    // An empty text has no last character to set and must stay empty instead of growing by one.
    QString empty;
    SetLastChar(empty, u'x');
    EXPECT_EQ(empty, QString());

    EXPECT_EQ(ReplaceAllIfFound(u"a.b.c"_s, u"."_s, u"::"_s), u"a::b::c"_s);
    // An empty search text finds nothing, and "B" does not find b, so both calls return the input
    // unchanged.
    EXPECT_EQ(ReplaceAllIfFound(u"abc"_s, QString(), u"x"_s), u"abc"_s);
    EXPECT_EQ(ReplaceAllIfFound(u"abc"_s, u"B"_s, u"x"_s), u"abc"_s);
    EXPECT_EQ(ReplaceAllIfFoundA("a.b", ".", "--"), QByteArray("a--b"));
    EXPECT_EQ(ReplaceCharCopy(u"a-b-c"_s, u'-', u' '), u"a b c"_s);
    EXPECT_EQ(ReplaceCharCopyA("a-b", '-', '_'), QByteArray("a_b"));

    // The three calls build on each other: "a,b,c" becomes "a, b, c", then loses its spaces again,
    // then its commas. A wrong result early on also fails the later checks.
    QString list = u"a,b,c"_s;
    ReplaceCharWithString(u',', u", "_s, list);
    EXPECT_EQ(list, u"a, b, c"_s);
    ReplaceCharByString(u' ', QString(), list);
    EXPECT_EQ(list, u"a,b,c"_s);
    DeleteChar(u',', list);
    EXPECT_EQ(list, u"abc"_s);
}

TEST(TextConvert, Quoting)
{
    EXPECT_EQ(QuoteText(u"a b"_s), u"\"a b\""_s);
    // Quotes come off only as a pair. A single quote character is both first and last in its text,
    // so it must not be taken for two.
    const std::pair<QString, QString> cases[] = {
        {u"\"a\""_s, u"a"_s},         {u"\"\""_s, u"\"\""_s}, {u"\"a"_s, u"\"a"_s},
        {u"a\""_s, u"a\""_s},         {u"\"a b\""_s, u"a b"_s},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(UnquoteText(text), expected);
}

TEST(TextConvert, AppendPlusNote)
{
    // An empty note adds nothing, not even the " +[]" frame, and a note that already has brackets
    // does not get a second pair.
    EXPECT_EQ(AppendPlusNote(u"word"_s, QString()), u"word"_s);
    EXPECT_EQ(AppendPlusNote(u"word"_s, u"note"_s), u"word +[note]"_s);
    EXPECT_EQ(AppendPlusNote(u"word"_s, u"[note]"_s), u"word +[note]"_s);
    EXPECT_EQ(AppendPlusNote(u"a[[b]]"_s, u"n"_s), u"a[[b]] +[n]"_s);   // only the added part is tidied
}

TEST(TextConvert, KeepLastSyllables)
{
    // Separators are counted from the end and the text is cut behind the nth: for n = 2 that is
    // the space before "jing1". With n = 3 there are just two separators, so all is kept. '-' and
    // '_' count like the space, and n = 0 changes nothing.
    const std::tuple<QString, int, QString> cases[] = {
        {u"bei3 jing1 shi4"_s, 1, u"shi4"_s},
        {u"bei3 jing1 shi4"_s, 2, u"jing1 shi4"_s},
        {u"bei3 jing1 shi4"_s, 3, u"bei3 jing1 shi4"_s},   // fewer separators than asked
        {u"a-b_c"_s, 2, u"b_c"_s},
        {u"abc"_s, 0, u"abc"_s},
    };
    for (const auto& [text, n, expected] : cases) {
        QString t = text;
        KeepLastSyllables(t, n);
        EXPECT_EQ(t, expected);
    }
}

TEST(TextConvert, SplitAtChar)
{
    // The text argument is input and output at once: the part before the first '=' goes to the
    // head, the rest stays in the variable. Later separators remain in the rest, so "a==b" leaves
    // "=b". Without a separator the head takes everything and the rest becomes empty.
    const std::tuple<QString, QString, QString> cases[] = {
        {u"key=value"_s, u"key"_s, u"value"_s},
        {u"a==b"_s, u"a"_s, u"=b"_s},
        {u"novalue"_s, u"novalue"_s, QString()},
        {QString(), QString(), QString()},
        {u"=x"_s, QString(), u"x"_s},
    };
    for (const auto& [text, head, rest] : cases) {
        QString t = text;
        QString h = u"old"_s;
        SplitAtChar(t, u'=', h);
        EXPECT_EQ(h, head);
        EXPECT_EQ(t, rest);
    }

    // The rest would be 10,000 characters long, one more than the limit, so the last x is lost.
    QString longText = u"a="_s + QString(10000, u'x');
    QString head;
    SplitAtChar(longText, u'=', head);
    EXPECT_EQ(longText.size(), 9999);   // the rest is cut at 9,999 characters
}

} // namespace
