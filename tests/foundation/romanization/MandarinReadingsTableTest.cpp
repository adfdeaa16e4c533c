// Real readings of everyday words, covering every Pinyin final with every
// tone, shown with tone marks, and the same readings without tones.
#include <gtest/gtest.h>

#include "tests/foundation/StringPrinting.h"

#include "foundation/romanization/MandarinRendering.h"
#include "foundation/romanization/ToneMarks.h"

namespace {

// One row pairs a reading as it is stored with the text a reader should see. Both members point at
// string literals, which live as long as the program, so nothing is owned or freed here. The tests
// turn them into QString with fromUtf16 and no length, which reads up to the terminating zero, so
// a literal must not contain a zero character of its own.
struct TReading {
    // Syllables end in a tone digit, 1 to 4 for the marked tones and 5 for the neutral one. A
    // space separates syllables of the same word and an underscore separates words, so "yi1
    // ge4_ren2" is the two words yīgè and rén. Spelled-out letters such as O K carry no digit.
    // After l and n the letter v stands for ü, which keeps "nv3 er2" apart from "nu3 li4"; after
    // j, q, x and y a plain u is written.
    const char16_t* Stored;
    // The mark sits on one vowel of the syllable: a or e if there is one, the o of ou, otherwise
    // the last vowel, so "liu4" would give liù and "gui4" gives guì. In "lve4" the dots and the
    // mark fall on different letters, lüè. Tone 5 has no mark. The apostrophe is the curly U+2019,
    // not the ASCII one, and must be typed that way to match. "m2" needs a combining accent
    // because Unicode has no single character for m with an acute.
    const char16_t* Shown;
};

// Both tests below walk this table, so a new row is checked with marks and without them, and its
// Shown text must also be right once the marks are stripped. Rows are rendered one at a time, so
// their order and any repeated syllables do not matter. The groups by final only help to see which
// combination of final and tone is still missing. No row contains a hyphen, and the second test
// relies on that when it cleans up its expected text.
const TReading Readings[] = {
    // a o e, and the -i of zhi chi shi ri zi ci si
    {u"ba4 ba5", u"bàba"}, {u"ma1 ma5", u"māma"}, {u"na2", u"ná"}, {u"da3", u"dǎ"},
    {u"fa1 xian4", u"fāxiàn"}, {u"cha2", u"chá"}, {u"sha1 fa1", u"shāfā"},
    {u"bo1 li5", u"bōli"}, {u"po2 po5", u"pópo"}, {u"mo2 fang3", u"mófǎng"},
    {u"fo2 jiao4", u"fójiào"}, {u"wo3 men5", u"wǒmen"}, {u"yo1", u"yō"},
    {u"ge1 ge5", u"gēge"}, {u"he2 liu2", u"héliú"}, {u"ke3 le4", u"kělè"},
    {u"zhe4 ge5", u"zhège"}, {u"che1 zi5", u"chēzi"}, {u"she4 hui4", u"shèhuì"},
    {u"re4 qing2", u"rèqíng"}, {u"ze2 ren4", u"zérèn"}, {u"ce4 suo3", u"cèsuǒ"},
    {u"se4 cai3", u"sècǎi"}, {u"te4 bie2", u"tèbié"}, {u"de5", u"de"}, {u"e4", u"è"},
    {u"zhi1 dao5", u"zhīdao"}, {u"chi1 fan4", u"chīfàn"}, {u"shi2 jian1", u"shíjiān"},
    {u"ri4 ben3", u"rìběn"}, {u"zi4 ji3", u"zìjǐ"}, {u"ci2 dian3", u"cídiǎn"},
    {u"si1 xiang3", u"sīxiǎng"}, {u"shi3", u"shǐ"},
    // ai ei ao ou
    {u"ai4 ren5", u"àiren"}, {u"bai2 cai4", u"báicài"}, {u"hai2 zi5", u"háizi"},
    {u"mai3 mai4", u"mǎimài"}, {u"kai1 shi3", u"kāishǐ"}, {u"zai4 jian4", u"zàijiàn"},
    {u"bei1 zi5", u"bēizi"}, {u"mei2 you3", u"méiyǒu"}, {u"gei3", u"gěi"},
    {u"lei4", u"lèi"}, {u"fei1 ji1", u"fēijī"}, {u"shei2", u"shéi"}, {u"ei4", u"èi"},
    {u"hao3 chi1", u"hǎochī"}, {u"lao3 shi1", u"lǎoshī"}, {u"bao4 zhi3", u"bàozhǐ"},
    {u"pao3 bu4", u"pǎobù"}, {u"mao1", u"māo"}, {u"zao3 shang5", u"zǎoshang"},
    {u"ao4 yun4 hui4", u"àoyùnhuì"}, {u"dou1", u"dōu"}, {u"zou3", u"zǒu"},
{u"gou3", u"gǒu"}, {u"rou4", u"ròu"}, {u"shou3 biao3", u"shǒubiǎo"},
    {u"tou2 fa5", u"tóufa"}, {u"ou1 zhou1", u"ōuzhōu"}, {u"chou4", u"chòu"},
    // an en ang eng ong er
    {u"an1 quan2", u"ānquán"}, {u"fan4 guan3", u"fànguǎn"}, {u"kan4 jian4", u"kànjiàn"},
    {u"man4", u"màn"}, {u"nan2 ren2", u"nánrén"}, {u"zhan4", u"zhàn"},
    {u"men2", u"mén"}, {u"ren2", u"rén"}, {u"fen1 zhong1", u"fēnzhōng"},
    {u"hen3", u"hěn"}, {u"zen3 me5", u"zěnme"}, {u"en1", u"ēn"}, {u"shen2 me5", u"shénme"},
    {u"bang1 mang2", u"bāngmáng"}, {u"fang2 jian1", u"fángjiān"}, {u"chang2", u"cháng"},
    {u"shang4 ban1", u"shàngbān"}, {u"tang1", u"tāng"}, {u"zang1", u"zāng"},
    {u"deng3", u"děng"}, {u"leng3", u"lěng"}, {u"feng1", u"fēng"}, {u"peng2 you5", u"péngyou"},
    {u"sheng1 ri4", u"shēngrì"}, {u"neng2", u"néng"}, {u"meng4", u"mèng"},
    {u"dong1 xi5", u"dōngxi"}, {u"gong1 zuo4", u"gōngzuò"}, {u"hong2 se4", u"hóngsè"},
    {u"kong3 pa4", u"kǒngpà"}, {u"zhong4 yao4", u"zhòngyào"}, {u"long2", u"lóng"},
    {u"er2 zi5", u"érzi"}, {u"er3 duo5", u"ěrduo"}, {u"er4", u"èr"}, {u"er5", u"er"},
    // i ia ie iao iu ian in iang ing iong
    {u"yi1 qi3", u"yīqǐ"}, {u"bi3 jiao4", u"bǐjiào"}, {u"di4 di5", u"dìdi"},
    {u"ni3 hao3", u"nǐhǎo"}, {u"li3 wu4", u"lǐwù"}, {u"qi2 ta1", u"qítā"},
    {u"xi1 wang4", u"xīwàng"}, {u"mi3 fan4", u"mǐfàn"}, {u"ti2 mu4", u"tímù"},
    {u"jia1", u"jiā"}, {u"xia4 yu3", u"xiàyǔ"}, {u"qia4 qia4", u"qiàqià"},
    {u"lia3", u"liǎ"}, {u"ya2 chi3", u"yáchǐ"}, {u"ya1 zi5", u"yāzi"},
    {u"jie3 jie5", u"jiějie"}, {u"xie4 xie5", u"xièxie"}, {u"bie2 ren5", u"biéren"},
    {u"ye3", u"yě"}, {u"tie3", u"tiě"}, {u"mie4", u"miè"}, {u"die1", u"diē"},
    {u"lie4", u"liè"}, {u"qie1", u"qiē"}, {u"pie3", u"piě"}, {u"nie1", u"niē"},
    {u"xiao3 shi2", u"xiǎoshí"}, {u"piao4 liang5", u"piàoliang"}, {u"jiao4 shi4", u"jiàoshì"},
    {u"niao3", u"niǎo"}, {u"tiao2", u"tiáo"}, {u"yao4", u"yào"}, {u"miao1", u"miāo"},
    {u"diao4", u"diào"}, {u"liao2 tian1", u"liáotiān"}, {u"biao3", u"biǎo"},
    {u"qiao2", u"qiáo"}, {u"liu2 xue2", u"liúxué"}, {u"jiu3", u"jiǔ"}, {u"niu2 nai3", u"niúnǎi"},
    {u"xiu1 xi5", u"xiūxi"}, {u"qiu1 tian1", u"qiūtiān"}, {u"diu1", u"diū"},
    {u"you3", u"yǒu"}, {u"miu4", u"miù"}, {u"jiu4", u"jiù"},
    {u"tian1 qi4", u"tiānqì"}, {u"nian2", u"nián"}, {u"mian4 bao1", u"miànbāo"},
    {u"bian1", u"biān"}, {u"pian2 yi5", u"piányi"}, {u"dian4 hua4", u"diànhuà"},
    {u"lian3", u"liǎn"}, {u"jian4 mian4", u"jiànmiàn"}, {u"qian2", u"qián"},
    {u"xian1 sheng5", u"xiānsheng"}, {u"yan3 jing5", u"yǎnjing"},
    {u"xin1", u"xīn"}, {u"lin2", u"lín"}, {u"jin4", u"jìn"}, {u"min2 zu2", u"mínzú"},
    {u"nin2", u"nín"}, {u"bin1 guan3", u"bīnguǎn"}, {u"pin3", u"pǐn"}, {u"qin1", u"qīn"},
    {u"yin1 yue4", u"yīnyuè"}, {u"yin3", u"yǐn"},
    {u"liang3", u"liǎng"}, {u"xiang3", u"xiǎng"}, {u"jiang1", u"jiāng"},
    {u"qiang2", u"qiáng"}, {u"niang2", u"niáng"}, {u"yang4 zi5", u"yàngzi"},
    {u"xing2", u"xíng"}, {u"ting1", u"tīng"}, {u"ming2 tian1", u"míngtiān"},
    {u"jing1 ju4", u"jīngjù"}, {u"ping2 guo3", u"píngguǒ"}, {u"ling2", u"líng"},
    {u"ding4", u"dìng"}, {u"bing4", u"bìng"}, {u"ning2", u"níng"}, {u"qing3", u"qǐng"},
    {u"ying1 gai1", u"yīnggāi"}, {u"xiong2 mao1", u"xióngmāo"}, {u"qiong2", u"qióng"},
    {u"jiong3", u"jiǒng"}, {u"yong4", u"yòng"}, {u"yong1", u"yōng"},
    // u ua uo uai ui uan un uang ueng
    {u"bu4 cuo4", u"bùcuò"}, {u"gu3 dai4", u"gǔdài"}, {u"hu2", u"hú"}, {u"shu1", u"shū"},
    {u"zhu4", u"zhù"}, {u"wu3", u"wǔ"}, {u"tu2 shu1 guan3", u"túshūguǎn"},
    {u"lu4", u"lù"}, {u"ku1", u"kū"}, {u"su4 du4", u"sùdù"}, {u"mu4", u"mù"},
    {u"fu4 qin1", u"fùqīn"}, {u"nu3 li4", u"nǔlì"}, {u"ru2 guo3", u"rúguǒ"},
    {u"cu4", u"cù"}, {u"zu3", u"zǔ"}, {u"chu1 zu1 che1", u"chūzūchē"},
    {u"hua1", u"huā"}, {u"gua1", u"guā"}, {u"kua1", u"kuā"}, {u"shua1 ya2", u"shuāyá"},
    {u"zhua1", u"zhuā"}, {u"wa2 wa5", u"wáwa"}, {u"hua4", u"huà"}, {u"gua3", u"guǎ"},
    {u"guo2 jia1", u"guójiā"}, {u"huo3 che1", u"huǒchē"}, {u"zuo4", u"zuò"},
    {u"cuo4", u"cuò"}, {u"shuo1", u"shuō"}, {u"luo4", u"luò"}, {u"duo1", u"duō"},
    {u"tuo1", u"tuō"}, {u"nuo4", u"nuò"}, {u"ruo4", u"ruò"}, {u"zhuo1 zi5", u"zhuōzi"},
    {u"suo3 yi3", u"suǒyǐ"}, {u"chuo1", u"chuō"}, {u"kuo4", u"kuò"},
    {u"kuai4", u"kuài"}, {u"huai4", u"huài"}, {u"guai1", u"guāi"}, {u"shuai4", u"shuài"},
    {u"chuai1", u"chuāi"}, {u"wai4 guo2", u"wàiguó"}, {u"zhuai4", u"zhuài"}, {u"huai2", u"huái"},
    {u"gui4", u"guì"}, {u"hui2 lai5", u"huílai"}, {u"dui4", u"duì"}, {u"tui1", u"tuī"},
    {u"shui3 guo3", u"shuǐguǒ"}, {u"zui4", u"zuì"}, {u"cui4", u"cuì"}, {u"sui4", u"suì"},
    {u"rui4", u"ruì"}, {u"kui1", u"kuī"}, {u"zhui1", u"zhuī"}, {u"chui2", u"chuí"},
    {u"wei4 shen2 me5", u"wèishénme"}, {u"wei3", u"wěi"},
    {u"guan1 xi5", u"guānxi"}, {u"huan1 ying2", u"huānyíng"}, {u"duan3", u"duǎn"},
    {u"tuan2", u"tuán"}, {u"suan4", u"suàn"}, {u"zhuan3", u"zhuǎn"}, {u"chuan2", u"chuán"},
    {u"shuan4", u"shuàn"}, {u"ruan3", u"ruǎn"}, {u"luan4", u"luàn"}, {u"nuan3 huo5", u"nuǎnhuo"},
    {u"zuan1", u"zuān"}, {u"cuan4", u"cuàn"}, {u"kuan1", u"kuān"}, {u"wan3 shang5", u"wǎnshang"},
    {u"lun2", u"lún"}, {u"hun1", u"hūn"}, {u"dun4", u"dùn"}, {u"tun1", u"tūn"},
    {u"sun1 zi5", u"sūnzi"}, {u"zhun3 bei4", u"zhǔnbèi"}, {u"chun1 tian1", u"chūntiān"},
    {u"shun4 li4", u"shùnlì"}, {u"run4", u"rùn"}, {u"cun1", u"cūn"}, {u"zun1", u"zūn"},
    {u"gun3", u"gǔn"}, {u"kun4", u"kùn"}, {u"wen4 ti2", u"wèntí"},
    {u"guang1", u"guāng"}, {u"huang2 se4", u"huángsè"}, {u"kuang4", u"kuàng"},
    {u"zhuang4", u"zhuàng"}, {u"chuang2", u"chuáng"}, {u"shuang1", u"shuāng"},
    {u"wang4 ji4", u"wàngjì"}, {u"weng1", u"wēng"}, {u"weng4", u"wèng"},
    // ü üe üan ün, written v after l and n
    {u"lv4 se4", u"lǜsè"}, {u"nv3 er2", u"nǚ’ér"}, {u"lv3 you2", u"lǚyóu"},
    {u"lv2", u"lǘ"}, {u"ju3", u"jǔ"}, {u"qu4", u"qù"}, {u"xu1 yao4", u"xūyào"},
    {u"yu3", u"yǔ"}, {u"yu2", u"yú"}, {u"lve4", u"lüè"}, {u"nve4", u"nüè"},
    {u"jue2 de5", u"juéde"}, {u"que4 shi2", u"quèshí"}, {u"xue2 sheng5", u"xuésheng"},
    {u"yue4 liang5", u"yuèliang"}, {u"juan3", u"juǎn"}, {u"quan2", u"quán"},
    {u"xuan3", u"xuǎn"}, {u"yuan2", u"yuán"}, {u"yuan3", u"yuǎn"},
    {u"jun1 dui4", u"jūnduì"}, {u"qun2", u"qún"}, {u"xun2", u"xún"}, {u"yun2", u"yún"},
    {u"yun4 dong4", u"yùndòng"},
    // apostrophes, capitals, names and word gaps
    {u"Tian1 an1 men2", u"Tiān’ānmén"}, {u"ping2 an1", u"píng’ān"},
    {u"hai3 ou1", u"hǎi’ōu"}, {u"Xi1 an1", u"Xī’ān"}, {u"jiao4 e4", u"jiào’è"},
    {u"Bei3 jing1", u"Běijīng"}, {u"Zhong1 guo2", u"Zhōngguó"}, {u"Shang4 hai3", u"Shànghǎi"},
    {u"Lv3", u"Lǚ"}, {u"Ou1 zhou1", u"Ōuzhōu"}, {u"Ao4 men2", u"Àomén"},
    {u"Bei3 jing1_Da4 xue2", u"Běijīng Dàxué"}, {u"Wo3_ai4_ni3", u"Wǒ ài nǐ"},
    {u"Xiang1 gang3_Te4 bie2_Xing2 zheng4_Qu1", u"Xiānggǎng Tèbié Xíngzhèng Qū"},
    {u"yi1 ge4_ren2", u"yīgè rén"}, {u"bu4 hao3 yi4 si5", u"bùhǎoyìsi"},
    {u"ka3 la1 O K", u"kǎlāOK"}, {u"T xu4", u"Txù"}, {u"A A zhi4", u"AAzhì"},
    // erhua, syllabic nasals and interjections
    {u"na3 r5", u"nǎr"}, {u"zhe4 r5", u"zhèr"}, {u"yi1 hui4 r5", u"yīhuìr"},
    {u"wan2 r5", u"wánr"}, {u"hua4 r5", u"huàr"}, {u"dian3 r5", u"diǎnr"},
    {u"m2", u"m\u0301"}, {u"n2", u"ń"}, {u"ng4", u"ǹg"}, {u"hm5", u"hm"},
    {u"hng5", u"hng"}, {u"a5", u"a"}, {u"ou3", u"ǒu"}, {u"o2", u"ó"},
};

} // namespace

// Follows each row through the whole renderer, not a single step. For "Xi1 an1" the digits become
// marks and the space becomes an apostrophe, because the second syllable starts with a vowel,
// giving Xī’ān. In "Bei3 jing1_Da4 xue2" the spaces vanish and the underscore becomes the visible
// space of Běijīng Dàxué.
TEST(MandarinReadingsTable, ToneMarks)
{
    for (const TReading& r : Readings) {
        QString shown;
        // The false leaves out the invisible syllable boundaries. With true, "ni3 hao3" would come
        // back with a U+001F between its syllables and differ from the table although both look
        // the same on screen.
        RenderMandarinRomanization(QString::fromUtf16(r.Stored), rsPinyinMarks, false, shown);
        // EXPECT lets the loop go on after a mismatch, so one run reports all the rows that fail.
        // The stored reading is added to the message because the two compared texts alone do not
        // show which input produced them.
        EXPECT_EQ(shown, QString::fromUtf16(r.Shown)) << QString::fromUtf16(r.Stored).toStdString();
    }
}

// The expected text is derived from Shown instead of being kept in a third column, so the two
// forms cannot drift apart. For "Bei3 jing1_Da4 xue2", Běijīng Dàxué loses its marks to become
// Beijing Daxue and then its space to become BeijingDaxue, which is what the toneless scheme has
// to return. An error in Shown can therefore fail here as well as in the first test.
TEST(MandarinReadingsTable, NoTonesIsTheMarkedFormWithoutMarks)
{
    for (const TReading& r : Readings) {
        QString plain, expected;
        RenderMandarinRomanization(QString::fromUtf16(r.Stored), rsPinyinNoTones, false, plain);
        // Only the tones may go here: the toneless scheme still writes ü, so lǜsè has to be
        // reduced to lüse and not to luse. Capitals must survive too, since "Lv3" is expected to
        // keep its L.
        RemoveToneMarks(QString::fromUtf16(r.Shown), false, false, true, expected);
        // The toneless form runs words and syllables together without any separator, so what the
        // marked form adds for readability is taken out again. Without this step Tiān’ānmén would
        // leave Tian’anmen to be compared with Tiananmen, and rows with several words would fail
        // on their spaces. Each remove edits expected in place and returns it, which is why the
        // calls can be chained.
        expected.remove(QChar(u'’')).remove(QChar(u' '));
        EXPECT_EQ(plain, expected) << QString::fromUtf16(r.Stored).toStdString();
    }
}
