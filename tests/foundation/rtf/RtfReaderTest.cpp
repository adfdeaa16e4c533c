// The tests' reader of our RTF refuses what is not one balanced group of
// the subset, so that the builder's and the copy's tests can trust it.
#include <gtest/gtest.h>

#include "tests/support/RtfReader.h"

TEST(RtfReader, RefusesBrokenRtf)
{
    const char* const broken[] = {
        "{\\rtf1 {x}",          // a group left open
        "{\\rtf1 x}}",          // one brace too many
        "{\\rtf1 x}{y}",        // text after the document
        "{\\rtf1 \xE4}",        // an 8-bit byte
        "{\\rtf1 \\",           // a backslash at the end
        "x{\\rtf1 }",           // not an RTF document
    };
    for (const char* rtf : broken) {
        TRtfReadDocument doc;
        QString error;
        EXPECT_FALSE(ReadRtf(QByteArray(rtf), doc, error)) << rtf;
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(RtfReader, ReadsTablesTextFieldsAndParts)
{
    TRtfReadDocument doc;
    QString error;
    ASSERT_TRUE(ReadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 \\u23435?\\u20307?;}}{\\colortbl;\\red1\\green2\\blue3;}"
                        "{\\header\\pard L\\tab {\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}\\par }"
                        "\\pard a\\{\\\\\\}\\u-10179?\\u-8658?\\line b{\\field{\\*\\fldinst EQ \\\\o({\\f1 x},y)}{\\fldrslt }}\\par}",
                        doc, error))
        << error.toStdString();
    EXPECT_EQ(doc.Fonts, (QStringList{QStringLiteral("Arial"), QStringLiteral("宋体")}));
    EXPECT_EQ(doc.Colors, QList<quint32>{0x030201});
    EXPECT_EQ(doc.Parts.value(QStringLiteral("header")), QStringLiteral("L\t1\n"));
    EXPECT_EQ(doc.Text, QStringLiteral("a{\\}\U0001F62E\nb\n"));
    EXPECT_EQ(doc.FieldInstructions, (QStringList{QStringLiteral("PAGE "), QStringLiteral("EQ \\o(x,y)")}));
    EXPECT_EQ(doc.Controls.count(QStringLiteral("pard")), 2);
}
