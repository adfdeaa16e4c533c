/*
 * Checks how romanized text is cut into syllables, written back and stripped of tone digits.
 * SplitSyllables fills an array of records holding a start, length, separator and capital flag,
 * and SyllableText turns such a record back into text for comparison. WriteSyllable works the
 * other way, placing one syllable at a position that it advances, so consecutive calls build up a
 * text.
 */
#include <gtest/gtest.h>

#include "tests/foundation/TextCases.h"

#include "foundation/romanization/Syllables.h"

namespace {

QString SyllableText(const QString& text, const TSyllableData& s)
{
    // Start counts from 1 while mid() counts from 0, hence the subtraction.
    return text.mid(s.Start - 1, s.Len);
}

} // namespace

TEST(SplitSyllables, SeparatorsAndCapitals)
{
    const QString text = QStringLiteral("Xi1-an1 shi4");
    TSyllableDataArray s;
    ASSERT_EQ(SplitSyllables(text, s), 3);
    EXPECT_EQ(SyllableText(text, s[0]), u"Xi1");
    EXPECT_EQ(s[0].Separator, u'-');
    EXPECT_TRUE(s[0].Capital);
    EXPECT_EQ(SyllableText(text, s[1]), u"an1");
    EXPECT_EQ(s[1].Separator, u' ');
    EXPECT_FALSE(s[1].Capital);
    EXPECT_EQ(SyllableText(text, s[2]), u"shi4");
    EXPECT_TRUE(s[2].Separator.isNull());
    for (const TSyllableData& d : s)
        EXPECT_FALSE(d.ToneH);
}

TEST(SplitSyllables, EmptyAndTrailing)
{
    TSyllableDataArray s;
    EXPECT_EQ(SplitSyllables(QString(), s), 0);
    EXPECT_TRUE(s.isEmpty());

    const QString two = QStringLiteral("a  b");
    // The second blank closes an empty syllable, so two blanks in a row give three records instead
    // of two.
    ASSERT_EQ(SplitSyllables(two, s), 3);
    EXPECT_EQ(SyllableText(two, s[0]), u"a");
    EXPECT_EQ(s[1].Len, 0);
    EXPECT_EQ(s[1].Separator, u' ');
    EXPECT_EQ(SyllableText(two, s[2]), u"b");

    // The last character always counts, even a separator.
    ASSERT_EQ(SplitSyllables(QStringLiteral("ni3 "), s), 1);
    // The length 4 covers "ni3" and the blank, which therefore isn't reported as a separator.
    EXPECT_EQ(s[0].Len, 4);
    EXPECT_TRUE(s[0].Separator.isNull());

    const QString leading = QStringLiteral("/ma1");
    ASSERT_EQ(SplitSyllables(leading, s), 2);
    EXPECT_EQ(s[0].Len, 0);
    EXPECT_EQ(s[0].Separator, u'/');
    EXPECT_EQ(SyllableText(leading, s[1]), u"ma1");

    const QString marked = QStringLiteral("wo\x1fhen_hao");
    ASSERT_EQ(SplitSyllables(marked, s), 3);
    EXPECT_EQ(s[0].Separator, QChar(SyllableBoundary));
    EXPECT_EQ(s[1].Separator, u'_');
}

TEST(SplitSyllables, CapitalIgnoresToneMarks)
{
    struct TRow {
        const char16_t* Text;
        bool Capital;
    };
    const TRow rows[] = {
        {u"Āi1", true}, {u"Ǚ", true}, {u"V", true}, {u"üe4", false},
        {u"ve4", false}, {u"1a", false}, {u"Ń", true},
    };
    for (const TRow& r : rows) {
        TSyllableDataArray s;
        ASSERT_EQ(SplitSyllables(QString::fromUtf16(r.Text), s), 1);
        EXPECT_EQ(s[0].Capital, r.Capital) << QString::fromUtf16(r.Text).toStdString();
    }
}

TEST(WriteSyllable, WritesToneAndSeparator)
{
    QString out;
    int pos = 1;
    const QString src = QStringLiteral("chan");
    EXPECT_TRUE(WriteSyllable(out, pos, src.constData(), 4, u'4', u' ', true));
    EXPECT_EQ(out, u"Chan4 ");
    // Four letters, the tone and the separator move the position from 1 to 7.
    EXPECT_EQ(pos, 7);
    // A null tone and a null separator write nothing, so the position grows by the two letters
    // alone, from 7 to 9.
    EXPECT_TRUE(WriteSyllable(out, pos, src.constData() + 1, 2, QChar(), QChar(), false));
    EXPECT_EQ(out, u"Chan4 ha");
    EXPECT_EQ(pos, 9);

    // Writing over the start of a longer text never shortens it.
    QString longer = QStringLiteral("abcdefgh");
    pos = 1;
    EXPECT_TRUE(WriteSyllable(longer, pos, src.constData(), 2, QChar(), u'-', false));
    EXPECT_EQ(longer, u"ch-defgh");
    EXPECT_EQ(pos, 4);
}

TEST(WriteSyllable, BadPositionWritesNothing)
{
    QString out = QStringLiteral("x");
    int pos = 0;
    const QString src = QStringLiteral("ma");
    EXPECT_FALSE(WriteSyllable(out, pos, src.constData(), 2, u'1', u' ', false));
    EXPECT_EQ(out, u"x");
    EXPECT_EQ(pos, 0);
}

TEST(WriteSyllable, SourceInsideTheOutput)
{
    // Copying a syllable of the text onto its own end must survive the
    // buffer moving while the text grows.
    QString out = QStringLiteral("sik");
    // Dropping the spare capacity makes it likely that growing from 3 to 8 characters moves the
    // buffer the source pointer points into.
    out.squeeze();
    int pos = 4;
    EXPECT_TRUE(WriteSyllable(out, pos, out.constData(), 3, u'6', u' ', false));
    EXPECT_EQ(out, u"siksik6 ");
}

TEST(RemoveToneDigits, DigitsBeforeSeparatorsAndAtTheEnd)
{
    // A slash doesn't count as a separator here, unlike in SplitSyllables: "a1/b2" loses just its
    // final digit. In "12 " the digit next to the blank goes and the 1 stays.
    ExpectEachInPlace({{u"ni3 hao3", u"ni hao"}, {u"12 ", u"1 "}, {u"Xi1-an1_shi4", u"Xi-an_shi"},
                       {u"a1/b2", u"a1/b"}, {u"lei6\x1fsi6", u"lei\x1fsi"}, {u"ma7", u"ma7"},
                       {u"", u""}, {u"5", u""}},
                      RemoveToneDigits);
}
