// The preparation of CC-CEDICT for the shipped dictionary: readable
// cross-references within the store's length, entries kept from having no
// definition, twins merged, and the whole text prepared.
#include <gtest/gtest.h>

#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/ImportNormalize.h"
#include "dictionary/orders/DefinitionSortKey.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"
#include "tools/maindict/CedictEmptyEntries.h"
#include "tools/maindict/CedictPreparation.h"
#include "tools/maindict/CedictReferences.h"

using namespace Qt::StringLiterals;

namespace {

// Uses the import's length limit unless told otherwise and drops the counts, for cases where only
// the text matters.
QString Rewritten(const QString& text, int maxBytes = MaxImportDefinitionBytes)
{
    TReferenceCounts counts;
    return RewriteCedictReferences(text, maxBytes, counts);
}

} // namespace

// A raw reference is traditional|simplified[numbered Pinyin]. It comes out with the simplified
// form first, then in round brackets the traditional form, if it differs, and the Pinyin with tone
// marks. Syllables join into one word until a capital starts another: Jin1 Fu4 shi4 gives Jīn
// Fùshì. Pinyin with no characters before it, as in also pr. [biu4], just loses its brackets.
TEST(CedictReferences, Forms)
{
    const struct {
        QString Text, Expected;
    } cases[] = {
        {u"see 囉嗦|啰苏[luo1 su1]"_s, u"see 啰苏 (囉嗦, luōsū)"_s},
        {u"see 基友[ji1 you3]"_s, u"see 基友 (jīyǒu)"_s},
        {u"variant of 一併|一并, to lump together"_s, u"variant of 一并 (一併), to lump together"_s},
        {u"see 中文|中文[Zhong1 wen2]"_s, u"see 中文 (Zhōngwén)"_s},
        {u"see 連鍋端|连锅端 [lian2 guo1 duan1]"_s, u"see 连锅端 (連鍋端, liánguōduān)"_s},
        {u"see 一點兒|一点儿[yi1 dian3 r5]"_s, u"see 一点儿 (一點兒, yīdiǎnr)"_s},
        {u"see 旅行[lu:3 xing2]"_s, u"see 旅行 (lǚxíng)"_s},
        {u"same as 他媽的|他妈的[ta1 ma1 de5]"_s, u"same as 他妈的 (他媽的, tāmāde)"_s},
        {u"in Shanxi 山西[Shan1 xi1]"_s, u"in Shanxi 山西 (Shānxī)"_s},
        {u"Kim Busik 金富軾|金富轼[Jin1 Fu4 shi4]"_s, u"Kim Busik 金富轼 (金富軾, Jīn Fùshì)"_s},
        {u"see 3C[san1 C]"_s, u"see 3C (sān-C)"_s},
        {u"CL:服[fu4],種|种[zhong3]"_s, u"CL:服 (fù),种 (種, zhǒng)"_s},
        {u"see 丈二和尚，摸不著頭腦|丈二和尚，摸不着头脑[zhang4 er4 he2 shang5 , mo1 bu5 zhao2 tou2 nao3]"_s,
         u"see 丈二和尚，摸不着头脑 (丈二和尚，摸不著頭腦, zhàng’èrhéshang, mōbuzháotóunǎo)"_s},
        {u"see 威廉·莎士比亞|威廉·莎士比亚[Wei1 lian2 · Sha1 shi4 bi3 ya4]"_s,
         u"see 威廉·莎士比亚 (威廉·莎士比亞, Wēilián·Shāshìbǐyà)"_s},
        {u"also pr. [biu4]"_s, u"also pr. biù"_s},
        {u"to stammer (Taiwan pr. for this sense is [ji2])"_s, u"to stammer (Taiwan pr. for this sense is jí)"_s},
        {u"the construction 以...為例|以...为例, \"to take\""_s, u"the construction 以...为例 (以...為例), \"to take\""_s},
        {u"(in the expression 看在 ... 的份上|看在 ... 的分上) for"_s, u"(in the expression 看在 ... 的分上 (看在 ... 的份上)) for"_s},
        {u"see he2曼荷蓮學院|曼荷莲学院[Man4 he2 lian2 Xue2 yuan4]"_s, u"see he2曼荷莲学院 (曼荷蓮學院, Mànhélián Xuéyuàn)"_s},
        {u"HSK, PK, γ射線|γ射线"_s, u"HSK, PK, γ射线 (γ射線)"_s},
        // Not references.
        {u"square brackets [ ] (math.)"_s, u"square brackets [ ] (math.)"_s},
        {u"(Taiwanese, POJ pr. [gēng])"_s, u"(Taiwanese, POJ pr. [gēng])"_s},
        {u"either a|b [sic]"_s, u"either a|b [sic]"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rewritten(c.Text), c.Expected) << c.Text.toStdString();
        // This holds for the texts left alone as well: a bar or square brackets that form no
        // reference must not count as raw.
        EXPECT_EQ(CountRawReferences(Rewritten(c.Text)), 0) << c.Text.toStdString();
    }
}

// The limit counts UTF-8 bytes, not characters, and the cases place it at 200. In the second, 150
// + 29 + 5 + 16 = 200 stays in full; in the first, two bytes more cost the last reference its 10
// bytes of brackets, which leaves 192.
TEST(CedictReferences, StoreLength)
{
    // " see 啰苏 (囉嗦, luōsū)" takes 29 bytes, "基友 (jīyǒu)" 16, "基友" 6.
    const QString a150 = QString(150, u'a');
    const QString see = u" see 囉嗦|啰苏[luo1 su1]"_s;
    // In the third case even the short form is too long: 190 bytes plus 11 for " see 啰苏" make 201,
    // so the whole reference goes. The last two texts are also over 200 bytes, but byte 200 falls
    // among plain letters, so they keep their references in full and their length; cutting them is
    // left to the store.
    const struct {
        QString Text, Expected;
        int Shortened, CutBefore;
    } cases[] = {
        // 202 bytes in full: the last reference gives up its brackets.
        {a150 + u"aa"_s + see + u" and 基友[ji1 you3]"_s, a150 + u"aa see 啰苏 (囉嗦, luōsū) and 基友"_s, 1, 0},
        {a150 + see + u" and 基友[ji1 you3]"_s, a150 + u" see 啰苏 (囉嗦, luōsū) and 基友 (jīyǒu)"_s, 0, 0},
        // Too long even in short: the store's cut would fall in the reference.
        {a150 + QString(40, u'a') + see, a150 + QString(40, u'a') + u" see"_s, 0, 1},
        // Too long, but the store's cut falls in the text after the references.
        {u"see 基友[ji1 you3] "_s + a150 + a150, u"see 基友 (jīyǒu) "_s + a150 + a150, 0, 0},
        {a150 + a150 + see, a150 + a150 + u" see 啰苏 (囉嗦, luōsū)"_s, 0, 0},
    };
    for (const auto& c : cases) {
        TReferenceCounts counts;
        EXPECT_EQ(RewriteCedictReferences(c.Text, MaxImportDefinitionBytes, counts), c.Expected) << c.Text.size();
        // Both counts are checked in every case, so a text that comes out right by the wrong route
        // still fails.
        EXPECT_EQ(counts.Shortened, c.Shortened) << c.Text.size();
        EXPECT_EQ(counts.CutBefore, c.CutBefore) << c.Text.size();
    }
}

// The import drops a definition that opens with one of these labels, which leaves an entry empty
// if it has no other. RescuedDefinition puts the label in round brackets, a form the import keeps,
// and also returns it in label. References stay raw here; rewriting them is a separate step.
TEST(CedictEmptyEntries, LabelledDefinitionsSurviveTheImport)
{
    const struct {
        QString Text, Expected, Label;
    } cases[] = {
        {u"classifier for a ream of paper"_s, u"(classifier) a ream of paper"_s, u"classifier"_s},
        {u"CL:個|个[ge4],位[wei4]"_s, u"(classifier) 個|个[ge4], 位[wei4]"_s, u"classifier"_s},
        {u"abbr. for 北京大學|北京大学[Bei3 jing1 Da4 xue2]"_s, u"(abbr.) 北京大學|北京大学[Bei3 jing1 Da4 xue2]"_s,
         u"abbr."_s},
        {u"Variant of  它[ta1]"_s, u"(variant) 它[ta1]"_s, u"variant"_s},   // as the import matches
        {u"erhua variant of 一下[yi1 xia4]"_s, u"(erhua variant) 一下[yi1 xia4]"_s, u"erhua variant"_s},
        {u"see also: 他[ta1]"_s, u"(see also) 他[ta1]"_s, u"see also"_s},
        {u"same as 中伏[zhong1 fu2], last ten days of July"_s, u"(same as) 中伏[zhong1 fu2], last ten days of July"_s,
         u"same as"_s},
        {u"also written as 亦"_s, u"(also written) 亦"_s, u"also written"_s},
        {u"also written as"_s, u"(also written) as"_s, u"also written"_s},   // 亦作: that is its meaning
        {u"(also written 仝)"_s, u"(also written) 仝"_s, u"also written"_s},
        // Nothing to keep.
        {u"see also:"_s, u""_s, u"see also"_s},
        // Not dropped by the import.
        {u"old variant of 它[ta1]"_s, u""_s, u""_s},
    };
    for (const auto& c : cases) {
        QString label;
        // An empty result has two meanings, told apart by label: "see also:" has a label with
        // nothing behind it, while "old variant of" has none because the import keeps that text
        // anyway.
        const QString rescued = RescuedDefinition(c.Text, label);
        EXPECT_EQ(rescued, c.Expected) << c.Text.toStdString();
        EXPECT_EQ(label, c.Label) << c.Text.toStdString();
        if (rescued.isEmpty())
            continue;
        // The rescued text goes through the import's own cleaning as the sole definition; if it
        // still matched a dropped pattern, defs would come back empty.
        TDefsDataArray defs = {Def(rescued)};
        CleanImportDefinitions(defs, lkEnglish);
        EXPECT_EQ(defs.size(), 1) << rescued.toStdString();
    }
}

// Runs the steps together: rescuing labelled definitions, rewriting references, leaving out
// entries without text and merging twins. Lines that are not entries pass through unchanged.
TEST(CedictPreparation, WholeText)
{
    const QString cedict = u"# CC-CEDICT\n"
                           u"令 令 [ling3] /classifier for a ream of paper/\n"
                           u"北大 北大 [Bei3 da4] /abbr. for 北京大學|北京大学[Bei3 jing1 Da4 xue2]/\n"
                           u"㘭 坳 [ao4] /variant of 坳[ao4]/\n"
                           u"棵 棵 [ke1] /classifier for trees/plant/\n"
                           u"空 空 [kong1] /see also:/\n"
                           u"白 白 [bai2] //\n"
                           u"兇 凶 [xiong1] /terrible/fearful/\n"
                           u"囉嗦 啰嗦 [luo1 suo5] /see 囉唆|啰唆[luo1 suo5]/\n"
                           u"凶 凶 [xiong1] /vicious/terrible/\n"
                           u"not a line of CEDICT\n"_s;
    TCedictPreparation report;
    const QString prepared = PrepareCedictText(cedict, report);
    // 兇 and 凶 count as one headword here. The joined line stands where the first twin stood, with
    // that line's definitions first; terrible is in both and appears once, and vicious is added at
    // the end.
    EXPECT_EQ(prepared, u"# CC-CEDICT\n"
                        u"令 令 [ling3] /(classifier) a ream of paper/\n"
                        u"北大 北大 [Bei3 da4] /(abbr.) 北京大学 (北京大學, Běijīng Dàxué)/\n"
                        u"㘭 坳 [ao4] /(variant) 坳 (ào)/\n"
                        u"棵 棵 [ke1] /classifier for trees/plant/\n"   // the import drops the classifier
                        u"凶 凶 [xiong1] /terrible/fearful/vicious/\n"
                        u"囉嗦 啰嗦 [luo1 suo5] /see 啰唆 (囉唆, luōsuo)/\n"
                        u"not a line of CEDICT\n"_s);
    EXPECT_EQ(report.LinesRead, 9);
    EXPECT_EQ(report.OtherLines, 2);
    // Nine entries read, less two left out and one merged away, make six. The comment and the last
    // line are counted apart, as OtherLines.
    EXPECT_EQ(report.LinesWritten, 6);
    // The two references with differing forms, 北京大學 and 囉唆, count here; the one to 坳, with a
    // single form, falls under the next count.
    EXPECT_EQ(report.References.Full, 2);
    EXPECT_EQ(report.References.Simplified, 1);
    EXPECT_EQ(report.DefinitionsRewritten, 3);
    EXPECT_EQ(report.RawReferencesLeft, 0);
    // These are 令, 北大 and 㘭. 棵 needs no rescue, since plant is left when the import drops its
    // classifier.
    EXPECT_EQ(report.EntriesRescued, 3);
    EXPECT_EQ(report.RescuedByLabel, (QMap<QString, int>{{u"abbr."_s, 1}, {u"classifier"_s, 1}, {u"variant"_s, 1}}));
    // 空 has a label that refers to nothing; 白, counted below, has no definition text at all.
    EXPECT_EQ(report.LeftOut[clNothingReferred], 1);
    EXPECT_EQ(report.LeftOut[clNoDefinitionText], 1);
    EXPECT_EQ(report.TwinsMerged, 1);
    EXPECT_EQ(report.TwinExamples, QStringList{u"凶 凶 [xiong1]: 2 lines"_s});

    // Prepared once, the text has nothing left to prepare.
    TCedictPreparation again;
    // Bracketed labels, rewritten references and merged lines must not be taken up again, so a
    // second run returns the same text.
    EXPECT_EQ(PrepareCedictText(prepared, again), prepared);
    EXPECT_EQ(again.References.Total() + again.EntriesRescued + again.TwinsMerged, 0);
}

TEST(CedictPreparation, DefinitionMeasuredAsTheImportStoresIt)
{
    // 199 bytes as written, 201 once the import has made "lit. " "(lit.) ".
    const QString text = u"lit. "_s + QString(165, u'a') + u" see 囉嗦|啰苏[luo1 su1]"_s;
    // The length is 5 + 165 + 29 = 199 as written but 7 + 165 + 29 = 201 as stored. Measured on
    // the written text, the reference would stay in full and the store's cut would fall inside it.
    TCedictPreparation report;
    const QString prepared = PrepareCedictText(u"長 长 [chang2] /"_s + text + u"/\n"_s, report);
    // The output already carries "(lit.) ", and the short reference brings it to 7 + 165 + 11 =
    // 183 bytes.
    EXPECT_EQ(prepared, u"長 长 [chang2] /(lit.) "_s + QString(165, u'a') + u" see 啰苏/\n"_s);
    EXPECT_EQ(report.References.Shortened, 1);
}

// The import reads 裡 as 裏: lines that differ only there are one entry,
// and the variant line's reference to its twin would name that entry
// itself. Joined, the line keeps the real definitions alone.
TEST(CedictPreparation, JoinedVariantLinesDropTheirReferencesToThemselves)
{
    const QString cedict = u"這裏 这里 [zhe4 li3] /variant of 這裡|这里[zhe4 li3]/\n"
                           u"這裡 这里 [zhe4 li3] /here/\n"
                           u"裏 里 [li3] /variant of 裡|里[li3]/\n"
                           u"裡 里 [li3] /lining/interior/also written 裏|里[li3]/\n"
                           u"里 里 [li3] /li (unit of length)/see also 裏|里[li3]/\n"_s;
    TCedictPreparation report;
    const QString prepared = PrepareCedictText(cedict, report);
    // 里 里 has a different traditional form, so it stays an entry of its own, and its reference to
    // 裏 is rewritten, not dropped.
    EXPECT_EQ(prepared, u"這裏 这里 [zhe4 li3] /here/\n"
                        u"裏 里 [li3] /lining/interior/\n"
                        u"里 里 [li3] /li (unit of length)/see also 里 (裏, lǐ)/\n"_s);
    // Five lines become three, with one merge for 這裏 and one for 裏.
    EXPECT_EQ(report.TwinsMerged, 2);
    // The two "variant of" definitions and the "also written 裏" of the 裡 line, each of which would
    // point back to its own joined entry.
    EXPECT_EQ(report.ReferencesToItself, 3);
    TCedictPreparation again;
    EXPECT_EQ(PrepareCedictText(prepared, again), prepared);
}
