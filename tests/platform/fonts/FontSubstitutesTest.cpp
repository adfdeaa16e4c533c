// The face names of the forms and stored texts draw with installed
// families (the test main installs the substitutes, as the program does).
#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

#include "platform/fonts/FontSubstitutes.h"
#include "tests/support/QtPrinters.h"

namespace {

struct TFaceCase {
    const char* FaceName;
    const char* Family;
};

// Several names share a family, and some are written with escapes outside ASCII, so the tests read
// FaceName as UTF-8 while Latin-1 is enough for Family.
constexpr TFaceCase FaceCases[] = {
    {"SimSun", "Noto Serif CJK SC"},   {"NSimSun", "Noto Serif CJK SC"}, {"PMingLiU", "Noto Serif CJK TC"},
    {"MingLiU", "Noto Serif CJK TC"},  {"SimHei", "Noto Sans CJK SC"},   {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},    {"\u5b8b\u4f53", "Noto Serif CJK SC"},
    {"\u65b0\u7d30\u660e\u9ad4", "Noto Serif CJK TC"},
};

}  // namespace

TEST(FontSubstitutesTest, MapsEachFaceNameToItsFamily)
{
    for (const TFaceCase& c : FaceCases) {
        EXPECT_EQ(SubstituteFaceName(QString::fromUtf8(c.FaceName)), QString::fromLatin1(c.Family)) << c.FaceName;
        // The upper-case form, such as SIMSUN for SimSun, must give the same family: the lookup
        // ignores case.
        EXPECT_EQ(SubstituteFaceName(QString::fromUtf8(c.FaceName).toUpper()), QString::fromLatin1(c.Family))
            << c.FaceName;
    }
    // A name without a substitute comes back unchanged, and an empty one stays empty.
    EXPECT_EQ(SubstituteFaceName(QStringLiteral("Noto Sans")), QStringLiteral("Noto Sans"));
    EXPECT_EQ(SubstituteFaceName(QString()), QString());
}

// Needs fonts-noto-cjk and fonts-liberation2 (tools/debian-packages.txt).
TEST(FontSubstitutesTest, AFontAskingForAFaceNameDrawsWithItsFamily)
{
    InstallFontSubstitutes();   // a second time adds nothing
    for (const TFaceCase& c : FaceCases) {
        const QString face = QString::fromUtf8(c.FaceName);
        // The filter matches part of a name and ignores case. Exactly one hit means the family is
        // registered and the repeated installation did not add it twice.
        EXPECT_EQ(QFont::substitutes(face).filter(QString::fromLatin1(c.Family), Qt::CaseInsensitive).size(), 1)
            << c.FaceName;
        // QFontInfo tells which family was really matched, whereas QFont would only repeat the
        // name asked for.
        EXPECT_EQ(QFontInfo(QFont(face, 12)).family(), QString::fromLatin1(c.Family))
            << c.FaceName << ": is the font package installed?";
    }
}
