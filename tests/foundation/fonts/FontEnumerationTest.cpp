#include <gtest/gtest.h>

#include "foundation/fonts/FontEnumeration.h"

TEST(FontEnumeration, TakesFamiliesFromTheInstalledSource)
{
    SetFontFamilySource([](quint8 charset) {
        return charset == CharsetSimplified ? QStringList({"Noto Sans CJK SC"}) : QStringList();
    });
    QStringList list = {"stale"};
    EnumFontsByCharset(list, CharsetSimplified);
    EXPECT_EQ(list, QStringList({"Noto Sans CJK SC"}));
    EnumFontsByCharset(list, CharsetTraditional);
    EXPECT_TRUE(list.isEmpty());
    SetFontFamilySource({});

    EnumFontsByCharset(list, 77);   // a character set the desktop does not group fonts by
    EXPECT_TRUE(list.isEmpty());
}

// Each character set of the font dialog has faces on this machine (the
// Latin ones with fonts-liberation2, the Chinese ones with fonts-noto-cjk).
TEST(FontEnumeration, EachCharsetOfTheFontDialogHasInstalledFaces)
{
    for (quint8 charset : {CharsetAnsi, CharsetAll, CharsetSimplified, CharsetTraditional}) {
        QStringList list;
        EnumFontsByCharset(list, charset);
        EXPECT_FALSE(list.isEmpty()) << int(charset);
    }
    QStringList latin;
    EnumFontsByCharset(latin, CharsetAnsi);
    EXPECT_TRUE(latin.contains(QStringLiteral("Liberation Serif")));
}

TEST(FontEnumeration, FaceNamesAreSortedOnceEachWithoutVerticalFacesAndKept)
{
    int asked = 0;
    SetFontFamilySource([&asked](quint8 charset) {
        ++asked;
        if (charset != CharsetAnsi)
            return QStringList();
        return QStringList({"Zeta Sans", "@SimSun", "alpha Serif", "Beta [urw]", "Zeta Sans", "ALPHA SERIF",
                            "Beta [UKWN]"});
    });
    EXPECT_EQ(FontFaceNames(CharsetAnsi), QStringList({"alpha Serif", "Beta", "Zeta Sans"}));
    EXPECT_TRUE(FontFaceNames(CharsetAll).isEmpty());
    FontFaceNames(CharsetAnsi);
    EXPECT_EQ(asked, 2);
    // A new source drops what was built from the old one.
    SetFontFamilySource([](quint8) { return QStringList({"Other"}); });
    EXPECT_EQ(FontFaceNames(CharsetAnsi), QStringList({"Other"}));
    SetFontFamilySource({});
}

TEST(FontEnumeration, AsciiNameIsTheNameItself)
{
    QByteArray name;
    AsciiFontName("Arial", name);
    EXPECT_EQ(name, "Arial");
}
