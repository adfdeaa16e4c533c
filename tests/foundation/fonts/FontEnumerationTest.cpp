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

TEST(FontEnumeration, AsciiNameIsTheNameItself)
{
    QByteArray name;
    AsciiFontName("Arial", name);
    EXPECT_EQ(name, "Arial");
}
