/*
 * Rewrites Chinese text to the spellings used for lookup, one character for one, so lengths and
 * positions stay valid. One entry point maps variant characters to standard forms through a sorted
 * table that is checked at compile time and searched by bisection. The other is independent of the
 * table and rewrites the particle 麼 to 么 after certain characters. Both change the caller's text
 * in place and keep no state.
 */
#include "foundation/text/VariantChars.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// One table row, with Variant as the search key. Each side is a single UTF-16 unit, so a
// replacement cannot change the length of the text, and characters that need a surrogate pair
// cannot be listed. Several variants may share a standard form, as 囘 and 囬 share 回, so the mapping
// cannot be reversed.
struct TVariantPair
{
    char16_t Variant;
    char16_t Standard;
};

// Variant -> standard form, ordered by the variant's code unit for binary
// search. 碱 is both a standard form (of 堿 and 鹻) and a variant (of 鹼);
// looking each character up once keeps 堿 at 碱. The last three variants
// are private-use code points that older fonts and input methods produce.
constexpr TVariantPair VariantTable[] = {
    {u'亱', u'夜'}, {u'亷', u'廉'}, {u'亾', u'亡'}, {u'仛', u'侂'}, {u'俣', u'俁'}, {u'俻', u'備'}, {u'倂', u'併'}, {u'倈', u'徠'},
    {u'倐', u'倏'}, {u'値', u'值'}, {u'倸', u'睬'}, {u'僞', u'偽'}, {u'儁', u'隽'}, {u'儅', u'當'}, {u'兎', u'兔'}, {u'兑', u'兌'},
    {u'兹', u'茲'}, {u'冄', u'冉'}, {u'册', u'冊'}, {u'凃', u'塗'}, {u'凟', u'瀆'}, {u'凢', u'凡'}, {u'処', u'處'}, {u'凴', u'憑'},
    {u'刄', u'刃'}, {u'删', u'刪'}, {u'刦', u'劫'}, {u'刧', u'劫'}, {u'别', u'別'}, {u'刼', u'劫'}, {u'剏', u'創'}, {u'剙', u'創'},
    {u'剠', u'黥'}, {u'劒', u'劍'}, {u'劤', u'勁'}, {u'効', u'效'}, {u'勅', u'敕'}, {u'勑', u'敕'}, {u'勠', u'戮'}, {u'勥', u'犟'},
    {u'匀', u'勻'}, {u'匲', u'奩'}, {u'匳', u'奩'}, {u'匵', u'櫝'}, {u'厓', u'崖'}, {u'厛', u'廳'}, {u'厠', u'廁'}, {u'厪', u'廑'},
    {u'厫', u'廒'}, {u'厰', u'廠'}, {u'収', u'收'}, {u'叙', u'敘'}, {u'叜', u'叟'}, {u'吚', u'咿'}, {u'吢', u'唚'}, {u'吴', u'吳'},
    {u'呌', u'叫'}, {u'呪', u'咒'}, {u'咵', u'侉'}, {u'唙', u'嘀'}, {u'啓', u'啟'}, {u'喆', u'哲'}, {u'嗁', u'啼'}, {u'嘅', u'慨'},
    {u'嘘', u'噓'}, {u'噐', u'器'}, {u'噽', u'嚭'}, {u'嚻', u'囂'}, {u'囓', u'嚙'}, {u'囘', u'回'}, {u'囬', u'回'}, {u'囯', u'國'},
    {u'囱', u'囪'}, {u'圅', u'函'}, {u'坿', u'附'}, {u'垇', u'坳'}, {u'垜', u'垛'}, {u'垵', u'埯'}, {u'埰', u'采'}, {u'堘', u'塍'},
    {u'堦', u'階'}, {u'堿', u'碱'}, {u'塡', u'填'}, {u'塲', u'場'}, {u'塼', u'磚'}, {u'墍', u'塈'}, {u'墖', u'塔'}, {u'墰', u'壇'},
    {u'壜', u'壇'}, {u'壠', u'壟'}, {u'壻', u'婿'}, {u'夀', u'壽'}, {u'够', u'夠'}, {u'奬', u'獎'}, {u'妬', u'妒'}, {u'姗', u'姍'},
    {u'姸', u'妍'}, {u'娬', u'嫵'}, {u'娱', u'娛'}, {u'婣', u'姻'}, {u'嬀', u'媯'}, {u'孼', u'孽'}, {u'宂', u'冗'}, {u'寃', u'冤'},
    {u'寳', u'寶'}, {u'尅', u'剋'}, {u'尗', u'菽'}, {u'尙', u'尚'}, {u'尠', u'尟'}, {u'尢', u'尤'}, {u'尲', u'尷'}, {u'屓', u'屭'},
    {u'屛', u'屏'}, {u'岹', u'岧'}, {u'峩', u'峨'}, {u'峯', u'峰'}, {u'崕', u'崖'}, {u'崪', u'崒'}, {u'崯', u'崟'}, {u'嵗', u'歲'},
    {u'巓', u'巔'}, {u'巵', u'卮'}, {u'帀', u'匝'}, {u'帋', u'紙'}, {u'帬', u'裙'}, {u'帲', u'帡'}, {u'幱', u'襴'}, {u'幷', u'并'},
    {u'庽', u'寓'}, {u'廏', u'廄'}, {u'廐', u'廄'}, {u'廵', u'巡'}, {u'廸', u'迪'}, {u'廹', u'迫'}, {u'廻', u'迴'}, {u'廼', u'迺'},
    {u'弌', u'壹'}, {u'弑', u'弒'}, {u'强', u'強'}, {u'弻', u'弼'}, {u'彜', u'彝'}, {u'彦', u'彥'}, {u'徧', u'遍'}, {u'忼', u'慷'},
    {u'恠', u'怪'}, {u'悞', u'誤'}, {u'悤', u'怱'}, {u'悦', u'悅'}, {u'悮', u'誤'}, {u'悳', u'德'}, {u'惪', u'德'}, {u'惽', u'愍'},
    {u'愠', u'慍'}, {u'愼', u'慎'}, {u'慂', u'恿'}, {u'慙', u'慚'}, {u'慤', u'愨'}, {u'憇', u'憩'}, {u'懕', u'懨'}, {u'懜', u'懵'},
    {u'戞', u'戛'}, {u'戯', u'戲'}, {u'户', u'戶'}, {u'戹', u'厄'}, {u'抛', u'拋'}, {u'抝', u'拗'}, {u'挱', u'挲'}, {u'掽', u'碰'},
    {u'揑', u'捏'}, {u'搇', u'撳'}, {u'撑', u'撐'}, {u'撧', u'撅'}, {u'擀', u'扞'}, {u'擕', u'攜'}, {u'擧', u'舉'}, {u'攟', u'捃'},
    {u'敂', u'叩'}, {u'敍', u'敘'}, {u'敎', u'教'}, {u'敠', u'掇'}, {u'敭', u'揚'}, {u'斈', u'學'}, {u'斚', u'斝'}, {u'斾', u'旆'},
    {u'昞', u'昺'}, {u'晋', u'晉'}, {u'晣', u'晢'}, {u'晳', u'晰'}, {u'曡', u'疊'}, {u'朞', u'期'}, {u'枱', u'檯'}, {u'査', u'查'},
    {u'栅', u'柵'}, {u'栞', u'刊'}, {u'栢', u'柏'}, {u'栧', u'枻'}, {u'桚', u'拶'}, {u'梹', u'檳'}, {u'棃', u'梨'}, {u'棊', u'棋'},
    {u'椀', u'碗'}, {u'椶', u'棕'}, {u'楳', u'梅'}, {u'榘', u'矩'}, {u'槀', u'槁'}, {u'槑', u'梅'}, {u'槖', u'橐'}, {u'槩', u'概'},
    {u'槪', u'概'}, {u'橜', u'橛'}, {u'橰', u'槔'}, {u'櫈', u'凳'}, {u'欛', u'把'}, {u'欵', u'款'}, {u'歗', u'嘯'}, {u'歘', u'欻'},
    {u'殁', u'歿'}, {u'殻', u'殼'}, {u'毁', u'毀'}, {u'氊', u'氈'}, {u'氷', u'冰'}, {u'汚', u'污'}, {u'涖', u'蒞'}, {u'温', u'溫'},
    {u'湌', u'餐'}, {u'滙', u'匯'}, {u'漑', u'溉'}, {u'潙', u'溈'}, {u'澁', u'澀'}, {u'澘', u'潸'}, {u'濶', u'闊'}, {u'炧', u'灺'},
    {u'焫', u'爇'}, {u'煗', u'煖'}, {u'爕', u'燮'}, {u'爗', u'燁'}, {u'爲', u'為'}, {u'牎', u'牕'}, {u'牐', u'閘'}, {u'犂', u'犁'},
    {u'狥', u'徇'}, {u'猨', u'猿'}, {u'獏', u'貘'}, {u'珎', u'珍'}, {u'瑇', u'玳'}, {u'瑉', u'珉'}, {u'瑠', u'琉'}, {u'瑴', u'珏'},
    {u'瓈', u'璃'}, {u'甁', u'瓶'}, {u'甆', u'瓷'}, {u'甎', u'磚'}, {u'産', u'產'}, {u'畧', u'略'}, {u'畱', u'留'}, {u'疎', u'疏'},
    {u'疱', u'皰'}, {u'瘻', u'瘺'}, {u'盇', u'盍'}, {u'盌', u'碗'}, {u'眎', u'視'}, {u'眞', u'真'}, {u'眡', u'視'}, {u'眦', u'眥'},
    {u'眾', u'衆'}, {u'矴', u'碇'}, {u'硏', u'研'}, {u'硶', u'磣'}, {u'碈', u'珉'}, {u'碱', u'鹼'}, {u'磖', u'砬'}, {u'礆', u'鹼'},
    {u'礮', u'砲'}, {u'祘', u'算'}, {u'秊', u'年'}, {u'秌', u'秋'}, {u'秔', u'粳'}, {u'稉', u'粳'}, {u'税', u'稅'}, {u'稬', u'糯'},
    {u'稾', u'稿'}, {u'穅', u'糠'}, {u'穉', u'稚'}, {u'穤', u'糯'}, {u'穽', u'阱'}, {u'窓', u'窗'}, {u'窰', u'窯'}, {u'窻', u'窗'},
    {u'竈', u'灶'}, {u'竚', u'佇'}, {u'竝', u'並'}, {u'竢', u'俟'}, {u'竪', u'豎'}, {u'竾', u'篪'}, {u'筓', u'笄'}, {u'筞', u'策'},
    {u'筯', u'箸'}, {u'箒', u'帚'}, {u'箲', u'筅'}, {u'簴', u'虡'}, {u'籢', u'奩'}, {u'粃', u'秕'}, {u'粬', u'曲'}, {u'糉', u'粽'},
    {u'糡', u'糨'}, {u'紥', u'紮'}, {u'絍', u'紝'}, {u'絶', u'絕'}, {u'綉', u'繡'}, {u'綳', u'繃'}, {u'緍', u'緡'}, {u'緐', u'繁'},
    {u'緑', u'綠'}, {u'緔', u'鞝'}, {u'緜', u'綿'}, {u'緤', u'紲'}, {u'緥', u'褓'}, {u'緼', u'縕'}, {u'縂', u'總'}, {u'縚', u'絛'},
    {u'縧', u'絛'}, {u'繦', u'襁'}, {u'繮', u'韁'}, {u'罆', u'罐'}, {u'罇', u'樽'}, {u'罎', u'壇'}, {u'罸', u'罰'}, {u'羣', u'群'},
    {u'翄', u'翅'}, {u'翺', u'翱'}, {u'耈', u'耇'}, {u'耼', u'聃'}, {u'聼', u'聽'}, {u'肈', u'肇'}, {u'肎', u'肯'}, {u'肧', u'胚'},
    {u'肨', u'胖'}, {u'肬', u'疣'}, {u'胮', u'膀'}, {u'胷', u'胸'}, {u'脃', u'脆'}, {u'脄', u'脢'}, {u'脇', u'脅'}, {u'脗', u'吻'},
    {u'脱', u'脫'}, {u'腁', u'胼'}, {u'腭', u'齶'}, {u'腼', u'靦'}, {u'臈', u'臘'}, {u'臯', u'皋'}, {u'舘', u'館'}, {u'舩', u'船'},
    {u'艢', u'檣'}, {u'艣', u'櫓'}, {u'艪', u'櫓'}, {u'艸', u'草'}, {u'葠', u'參'}, {u'蒓', u'蓴'}, {u'蓚', u'蓨'}, {u'蓡', u'參'},
    {u'蔴', u'麻'}, {u'蕋', u'蕊'}, {u'蕰', u'薀'}, {u'藴', u'蘊'}, {u'蘂', u'蕊'}, {u'蘐', u'萱'}, {u'虚', u'虛'}, {u'虵', u'蛇'},
    {u'蚘', u'蛔'}, {u'蚦', u'蚺'}, {u'蛕', u'蛔'}, {u'蜕', u'蛻'}, {u'蜹', u'蚋'}, {u'蝱', u'虻'}, {u'螙', u'蠹'}, {u'蟇', u'蟆'},
    {u'蠏', u'蟹'}, {u'蠧', u'蠹'}, {u'蠭', u'蜂'}, {u'衇', u'脈'}, {u'衞', u'衛'}, {u'袵', u'衽'}, {u'裌', u'夾'}, {u'裩', u'褌'},
    {u'褃', u'裉'}, {u'褏', u'褎'}, {u'襃', u'褒'}, {u'襇', u'襉'}, {u'襍', u'雜'}, {u'襵', u'褶'}, {u'覇', u'霸'}, {u'覊', u'羈'},
    {u'覔', u'覓'}, {u'覚', u'覺'}, {u'覩', u'睹'}, {u'覻', u'覰'}, {u'觧', u'解'}, {u'訦', u'諶'}, {u'詾', u'哅'}, {u'説', u'說'},
    {u'謡', u'謠'}, {u'謿', u'嘲'}, {u'譌', u'訛'}, {u'譭', u'毀'}, {u'讁', u'謫'}, {u'讐', u'讎'}, {u'讛', u'囈'}, {u'豘', u'豚'},
    {u'豛', u'厾'}, {u'貛', u'獾'}, {u'賉', u'恤'}, {u'賔', u'賓'}, {u'賛', u'贊'}, {u'賫', u'齎'}, {u'贜', u'贓'}, {u'趂', u'趁'},
    {u'趦', u'趑'}, {u'跀', u'刖'}, {u'跥', u'跺'}, {u'蹏', u'蹄'}, {u'蹵', u'蹴'}, {u'蹷', u'蹶'}, {u'躭', u'耽'}, {u'躰', u'體'},
    {u'躳', u'躬'}, {u'躶', u'裸'}, {u'軃', u'嚲'}, {u'輙', u'輒'}, {u'輭', u'軟'}, {u'輼', u'轀'}, {u'辠', u'罪'}, {u'辤', u'辭'},
    {u'辳', u'農'}, {u'迯', u'逃'}, {u'迹', u'跡'}, {u'逩', u'奔'}, {u'逬', u'迸'}, {u'逷', u'逖'}, {u'遡', u'溯'}, {u'邨', u'村'},
    {u'酧', u'酬'}, {u'醖', u'醞'}, {u'醻', u'酬'}, {u'醿', u'醾'}, {u'釄', u'醾'}, {u'釬', u'銲'}, {u'鈎', u'鉤'}, {u'鉄', u'鐵'},
    {u'鉢', u'缽'}, {u'鋜', u'鐲'}, {u'鋭', u'銳'}, {u'録', u'錄'}, {u'鍁', u'杴'}, {u'鍫', u'鍬'}, {u'鎋', u'轄'}, {u'鎭', u'鎮'},
    {u'鎸', u'鐫'}, {u'鐝', u'钁'}, {u'鐥', u'釤'}, {u'鑛', u'礦'}, {u'閙', u'鬧'}, {u'関', u'關'}, {u'閲', u'閱'}, {u'闝', u'嫖'},
    {u'陒', u'垝'}, {u'陗', u'峭'}, {u'隂', u'陰'}, {u'隖', u'塢'}, {u'隣', u'鄰'}, {u'隷', u'隸'}, {u'霛', u'靈'}, {u'霶', u'雱'},
    {u'靣', u'面'}, {u'靭', u'韌'}, {u'鞉', u'鞀'}, {u'鞾', u'靴'}, {u'韤', u'襪'}, {u'顋', u'腮'}, {u'顔', u'顏'}, {u'顖', u'囟'},
    {u'飃', u'飄'}, {u'飇', u'飆'}, {u'飈', u'飆'}, {u'飡', u'餐'}, {u'飱', u'飧'}, {u'餁', u'飪'}, {u'餠', u'餅'}, {u'餻', u'糕'},
    {u'饍', u'膳'}, {u'饝', u'饃'}, {u'駡', u'罵'}, {u'騈', u'駢'}, {u'騐', u'驗'}, {u'騗', u'騙'}, {u'驘', u'騾'}, {u'髠', u'髡'},
    {u'髤', u'髹'}, {u'髥', u'髯'}, {u'髩', u'鬢'}, {u'鬦', u'鬥'}, {u'鬭', u'鬥'}, {u'鮁', u'鱍'}, {u'鮌', u'鯀'}, {u'鮎', u'鯰'},
    {u'鮷', u'鯷'}, {u'鯾', u'鯿'}, {u'鰌', u'鰍'}, {u'鰐', u'鱷'}, {u'鰛', u'鰮'}, {u'鱓', u'鱔'}, {u'鵞', u'鵝'}, {u'鵶', u'鴉'},
    {u'鵾', u'鶤'}, {u'鷀', u'鶿'}, {u'鷄', u'雞'}, {u'鷰', u'燕'}, {u'鸎', u'鶯'}, {u'鹻', u'碱'}, {u'麁', u'麤'}, {u'麐', u'麟'},
    {u'麕', u'麇'}, {u'麞', u'獐'}, {u'麪', u'麵'}, {u'麯', u'曲'}, {u'麽', u'麼'}, {u'鼂', u'晁'}, {u'鼃', u'蛙'}, {u'鼈', u'鱉'},
    {u'鼦', u'貂'}, {u'鼹', u'鼴'}, {u'齩', u'咬'}, {u'\uE83C', u'耙'}, {u'\uE849', u'釤'}, {u'\uE85A', u'漁'},
};

// Compares each row with the one before it at compile time. Using >= rejects equal neighbours as
// well as wrong order, so a variant cannot be listed with two standard forms. Swapping the first
// two rows, for example, would put 亷 before the lower 亱 and make this false.
constexpr bool IsStrictlyOrdered()
{
    for (std::size_t i = 1; i < std::size(VariantTable); ++i) {
        if (VariantTable[i - 1].Variant >= VariantTable[i].Variant)
            return false;
    }
    return true;
}

// The number has to be changed together with the table whenever a pair is added or removed on
// purpose.
static_assert(std::size(VariantTable) == 534, "variant table lost or gained a pair");
// The binary search relies on this order. A row out of place could make it miss that variant or
// others, with no sign at run time, so the build stops instead.
static_assert(IsStrictlyOrdered(), "variant table must be ordered without repeats");

// Tells whether a following 麼 or 麽 is to be written 么. The list holds 这 but not the traditional 這,
// so 这麼 qualifies and 這麼 does not.
bool IsMeParticleLead(QChar ch)
{
    return QStringView(u"什怎多那这要恁").contains(ch);
}

// Returns the standard form of a variant, and any other character unchanged, so the caller can
// detect a replacement by comparing the result with its input. Surrogate halves match no row and
// pass through intact.
QChar StandardVariantChar(QChar ch)
{
    // lower_bound gives the first row whose Variant is not below ch. With 534 rows that takes
    // about ten comparisons for a character, whether or not it is listed.
    const auto it = std::lower_bound(std::begin(VariantTable), std::end(VariantTable), ch.unicode(),
                                     [](const TVariantPair& pair, char16_t key) { return pair.Variant < key; });
    // The row found may belong to a higher character, or be the end of the table when ch lies
    // above the last variant, so both are tested before Standard is read.
    if (it != std::end(VariantTable) && it->Variant == ch.unicode())
        return QChar(it->Standard);
    return ch;
}

} // namespace

// Returns true only when the table changed a character: 温 becomes 溫 and gives true, while a text
// in which only 什麼 was rewritten gives false. Run it once per text, because a second run can go
// further: 鹻 becomes 碱 in the first and 鹼 in the second.
bool NormalizeVariantChars(QString& text)
{
    // 什麼 is the usual traditional spelling; the dictionary files it under
    // 甚麼. This rewrite is not a variant replacement and does not count.
    text.replace(QStringLiteral("什麼"), QStringLiteral("甚麼"));

    // Read through the shared data and write only where a character changes.
    bool replaced = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // at() reads without detaching the string, whereas the non-const operator[] used for
        // writing may copy shared data. A text without variants therefore costs no copy in this
        // loop.
        const QChar standard = StandardVariantChar(text.at(i));
        if (standard != text.at(i)) {
            // The loop moves on after writing and does not look the new character up again, which
            // is what keeps a standard form that is itself listed as a variant.
            text[i] = standard;
            replaced = true;
        }
    }
    return replaced;
}

// Works in two passes over neighbouring characters: "怎麼多麽" becomes "怎么多么" in the first, and "甚么"
// becomes "什么" in the second. A 麼 or 麽 after a character that is not in the lead list stays as it
// is.
void NormalizeMeParticle(QString& text)
{
    // The length can be read once, since both passes only overwrite single characters. A particle
    // needs a character before it, so texts shorter than two have nothing to change.
    const qsizetype length = text.size();
    if (length < 2)
        return;
    // Starts at the second character because each test looks back at the one before it.
    for (qsizetype i = 1; i < length; ++i) {
        if ((text.at(i) == u'麼' || text.at(i) == u'麽') && IsMeParticleLead(text.at(i - 1)))
            text[i] = u'么';
    }
    // Stops one short of the end because each test looks at the following character. Only the 甚 is
    // rewritten here; the 么 after it is already in its final form.
    for (qsizetype i = 0; i < length - 1; ++i) {
        if (text.at(i) == u'甚' && text.at(i + 1) == u'么')
            text[i] = u'什';
    }
}
