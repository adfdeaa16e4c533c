// The search key of a typed romanization.
#include <gtest/gtest.h>

#include "shell/lookup/RomSearchKey.h"
#include "tests/support/QtPrinters.h"

TEST(RomSearchKey, EveryWayOfTypingGivesOneKey)
{
    struct TCase {
        const char16_t* Typed;
        TRomanizationScheme Scheme;
        // The letters in lower case, a hyphen, then the tone digits typed, in order: "ni3 hao"
        // gives "nihao-3", so a syllable typed without a tone leaves no mark. With no tones at all
        // the hyphen still ends the key.
        const char* Key;
        // Set only for a plain u typed as Pinyin, which may also mean ü; typing v or ü settles it,
        // so "lv4" expects false.
        bool LooseU;
    };
    const TCase cases[] = {
        {u"ni3hao3", rsPinyinMarks, "nihao-33", false},
        {u"nǐhǎo", rsPinyinMarks, "nihao-33", false},
        {u"NiHao", rsPinyinMarks, "nihao-", false},
        {u"nihao-33", rsPinyinMarks, "nihao-33", false},
        {u"ni3 hao", rsPinyinMarks, "nihao-3", false},
        {u"lu", rsPinyinDigits, "lu-", true},
        {u"lv4", rsPinyinDigits, "lü-4", false},
        {u"lü", rsPinyinDigits, "lü-", false},
        {u"lü4", rsPinyinDigits, "lü-4", false},
        {u"lǚ", rsPinyinDigits, "lü-3", false},
        {u"lu", rsYaleDigits, "lu-", false},          // Cantonese has no ü
        {u"néih", rsYaleMarks, "néih-", false},       // tone marks are read in Mandarin only
        {u"nei5hou2", rsJyutping, "neihou-52", false},
        {u"zh?ng1", rsPinyinMarks, "zh?ng-*1", false},
        {u"n\u001Fi3", rsPinyinMarks, "ni-3", false},
    };
    for (const TCase& c : cases) {
        const TTypedRomKey key = TypedRomSearchKey(QString::fromUtf16(c.Typed), c.Scheme);
        // Key holds ü and é as UTF-8 bytes, so reading it as Latin-1 would fail those rows.
        EXPECT_EQ(key.Key, QString::fromUtf8(c.Key)) << QString::fromUtf16(c.Typed).toStdString();
        EXPECT_EQ(key.LooseU, c.LooseU) << QString::fromUtf16(c.Typed).toStdString();
    }
    // Letters() leaves out the hyphen and the tones after it.
    EXPECT_EQ(TypedRomSearchKey(QStringLiteral("ni3hao"), rsPinyinMarks).Letters(), QStringLiteral("nihao"));
}
