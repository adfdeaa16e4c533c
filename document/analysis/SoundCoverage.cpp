// Sound coverage: the counts of a body of Pinyin syllables and what they
// leave out. The tables below are the analysis: every syllable with its
// final (as standard Pinyin spells it: yi and wu forms, ü after j, q, x,
// iu, ui and un written short, the -i of zi and zhi), every final with its
// parts, and the initial of each range of syllables.
#include "document/analysis/SoundCoverage.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

// One array holds four groups back to back: components at 0, initials at 33, finals at 54,
// syllables at 91. The first 91 elements are derived, so they match the syllables only after
// CountSoundParts has run.
TSoundCounts SoundCounts{};

namespace {

// The finals in the order of their group.
enum TFinal : quint8 { fA, fO, fE, fMinusI, fEr, fAi, fEi, fAo, fOu, fAn, fEn, fAng, fEng, fOng, fI, fIa, fIao, fIe, fIou, fIan, fIn, fIang, fIng, fIong, fU, fUa, fUo, fUai, fUei, fUan, fUen, fUang, fUeng, fV, fVe, fVan, fVn };

// The final parts, numbered as components after the 21 initials.
enum TPart : quint8 { pA = 21, pO, pE, pI, pU, pV, pEr, pN, pNg, pOng, pIvAn, pEHat };

// Indexed by component number: the 21 initials in the order of InitialRanges, then the final parts
// in the order of TPart. The initials report reads its names from the first 21 entries, so that
// order serves two groups. "n" stands here twice, as the initial (6) and as the ending pN (28).
constexpr const char16_t* ComponentNames[] = {
    u"b", u"p", u"m", u"f", u"d", u"t", u"n", u"l", u"z", u"c", u"s", u"zh", u"ch", u"sh", u"r", u"j", u"q",
    u"x", u"g", u"k", u"h", u"a", u"o", u"e", u"i", u"u", u"\u00FC", u"er", u"n", u"ng", u"ong",
    u"(i\u00FC)an", u"\u00EA"};
static_assert(std::size(ComponentNames) == SoundComponentCount);
// Ties the last part's number to the last element of the component group, so a part added to TPart
// alone stops the build instead of counting into the initials.
static_assert(pEHat == SoundComponentCount - 1);

// Both ends are inclusive: {1, 16} runs from "ba" to "bu", and "pa" is 17.
struct TInitialRange {
    int First, Last;   // syllable numbers 1..406
};

// The initial of each range of syllables, in the order of the initials.
constexpr TInitialRange InitialRanges[] = {
    {1, 16},    {17, 33},   {34, 52},   {53, 61},   {62, 82},   {83, 101},  {102, 125},
    {126, 150}, {151, 167}, {168, 183}, {184, 199}, {200, 219}, {220, 238}, {239, 257},
    {258, 272}, {273, 286}, {287, 300}, {301, 314}, {315, 333}, {334, 352}, {353, 371}};
static_assert(std::size(InitialRanges) == SoundInitialCount);

// Checks at build time that the ranges start at 1, are not empty and leave neither gap nor
// overlap. The end of one range plus 1 must be the start of the next: b ends at 16, so p has to
// start at 17. A gap would drop syllables from the initials, and an overlap would count them
// twice.
constexpr bool RangesFollowEachOther()
{
    int next = 1;
    for (const TInitialRange& range : InitialRanges) {
        if (range.First != next || range.Last < range.First)
            return false;
        next = range.Last + 1;
    }
    return next == 372;   // syllables 372..406 have no initial
}
static_assert(RangesFollowEachOther());

// A final has at most three parts, and a shorter list is filled up with 0. That number belongs to
// the initial b, but it can serve as the end mark here because the parts of finals start at 21.
struct TFinalParts {
    const char16_t* Name;
    std::array<qint8, 3> Parts;   // component indexes, 0 where none follow
};

// Indexed by TFinal, so the rows must keep the order of that enum; the size check below does not
// notice two swapped rows. "ian" counts as a single part of its own and adds nothing to "i", while
// "-i" has no parts at all.
constexpr TFinalParts Finals[] = {
    {u"a", {pA}},
    {u"o", {pO}},
    {u"e", {pE}},
    {u"-i", {}},
    {u"er", {pEr}},
    {u"ai", {pA, pI}},
    {u"ei", {pEHat, pI}},
    {u"ao", {pA, pO}},
    {u"ou", {pO, pU}},
    {u"an", {pA, pN}},
    {u"en", {pE, pN}},
    {u"ang", {pA, pNg}},
    {u"eng", {pE, pNg}},
    {u"ong", {pOng}},
    {u"i", {pI}},
    {u"ia", {pA, pI}},
    {u"iao", {pA, pO, pI}},
    {u"ie", {pEHat, pI}},
    {u"iou", {pO, pU, pI}},
    {u"ian", {pIvAn}},
    {u"in", {pN, pI}},
    {u"iang", {pA, pNg, pI}},
    {u"ing", {pNg, pI}},
    {u"iong", {pOng, pI}},
    {u"u", {pU}},
    {u"ua", {pA, pU}},
    {u"uo", {pO, pU}},
    {u"uai", {pA, pU, pI}},
    {u"uei", {pEHat, pU, pI}},
    {u"uan", {pA, pN, pU}},
    {u"uen", {pE, pN, pU}},
    {u"uang", {pA, pNg, pU}},
    {u"ueng", {pE, pNg, pU}},
    {u"\u00FC", {pV}},
    {u"\u00FCe", {pEHat, pV}},
    {u"\u00FCan", {pIvAn, pV}},
    {u"\u00FCn", {pN, pV}},
};
static_assert(std::size(Finals) == SoundFinalCount);

struct TSyllable {
    const char* Name;   // toneless, v for ü
    TFinal Final;
};

// The position gives the syllable its number, row 0 being number 1. Adding or moving a row
// therefore shifts the numbers in InitialRanges and the places of the counts in SoundCounts. The
// final is stated for each row because the spelling can hide it, as in "ju" or "dui".
constexpr TSyllable Syllables[] = {
    {"ba", fA}, {"bo", fO}, {"bai", fAi}, {"bei", fEi}, {"bao", fAo}, {"ban", fAn},
    {"ben", fEn}, {"bang", fAng}, {"beng", fEng}, {"bi", fI}, {"biao", fIao}, {"bie", fIe},
    {"bian", fIan}, {"bin", fIn}, {"bing", fIng}, {"bu", fU}, {"pa", fA}, {"po", fO},
    {"pai", fAi}, {"pei", fEi}, {"pao", fAo}, {"pou", fOu}, {"pan", fAn}, {"pen", fEn},
    {"pang", fAng}, {"peng", fEng}, {"pi", fI}, {"piao", fIao}, {"pie", fIe}, {"pian", fIan},
    {"pin", fIn}, {"ping", fIng}, {"pu", fU}, {"ma", fA}, {"mo", fO}, {"me", fE},
    {"mai", fAi}, {"mei", fEi}, {"mao", fAo}, {"mou", fOu}, {"man", fAn}, {"men", fEn},
    {"mang", fAng}, {"meng", fEng}, {"mi", fI}, {"miao", fIao}, {"mie", fIe}, {"miu", fIou},
    {"mian", fIan}, {"min", fIn}, {"ming", fIng}, {"mu", fU}, {"fa", fA}, {"fo", fO},
    {"fei", fEi}, {"fou", fOu}, {"fan", fAn}, {"fen", fEn}, {"fang", fAng}, {"feng", fEng},
    {"fu", fU}, {"da", fA}, {"de", fE}, {"dai", fAi}, {"dei", fEi}, {"dao", fAo},
    {"dou", fOu}, {"dan", fAn}, {"dang", fAng}, {"deng", fEng}, {"dong", fOng}, {"di", fI},
    {"diao", fIao}, {"die", fIe}, {"diu", fIou}, {"dian", fIan}, {"ding", fIng}, {"du", fU},
    {"duo", fUo}, {"dui", fUei}, {"duan", fUan}, {"dun", fUen}, {"ta", fA}, {"te", fE},
    {"tai", fAi}, {"tao", fAo}, {"tou", fOu}, {"tan", fAn}, {"tang", fAng}, {"teng", fEng},
    {"tong", fOng}, {"ti", fI}, {"tiao", fIao}, {"tie", fIe}, {"tian", fIan}, {"ting", fIng},
    {"tu", fU}, {"tuo", fUo}, {"tui", fUei}, {"tuan", fUan}, {"tun", fUen}, {"na", fA},
    {"ne", fE}, {"nai", fAi}, {"nei", fEi}, {"nao", fAo}, {"nou", fOu}, {"nan", fAn},
    {"nen", fEn}, {"nang", fAng}, {"neng", fEng}, {"nong", fOng}, {"ni", fI}, {"niao", fIao},
    {"nie", fIe}, {"niu", fIou}, {"nian", fIan}, {"nin", fIn}, {"niang", fIang}, {"ning", fIng},
    {"nu", fU}, {"nuo", fUo}, {"nuan", fUan}, {"nv", fV}, {"nve", fVe}, {"la", fA},
    {"le", fE}, {"lai", fAi}, {"lei", fEi}, {"lao", fAo}, {"lou", fOu}, {"lan", fAn},
    {"lang", fAng}, {"leng", fEng}, {"long", fOng}, {"li", fI}, {"lia", fIa}, {"liao", fIao},
    {"lie", fIe}, {"liu", fIou}, {"lian", fIan}, {"lin", fIn}, {"liang", fIang}, {"ling", fIng},
    {"lu", fU}, {"luo", fUo}, {"luan", fUan}, {"lun", fUen}, {"lv", fV}, {"lve", fVe},
    {"za", fA}, {"ze", fE}, {"zi", fMinusI}, {"zai", fAi}, {"zei", fEi}, {"zao", fAo},
    {"zou", fOu}, {"zan", fAn}, {"zen", fEn}, {"zang", fAng}, {"zeng", fEng}, {"zong", fOng},
    {"zu", fU}, {"zuo", fUo}, {"zui", fUei}, {"zuan", fUan}, {"zun", fUen}, {"ca", fA},
    {"ce", fE}, {"ci", fMinusI}, {"cai", fAi}, {"cao", fAo}, {"cou", fOu}, {"can", fAn},
    {"cen", fEn}, {"cang", fAng}, {"ceng", fEng}, {"cong", fOng}, {"cu", fU}, {"cuo", fUo},
    {"cui", fUei}, {"cuan", fUan}, {"cun", fUen}, {"sa", fA}, {"se", fE}, {"si", fMinusI},
    {"sai", fAi}, {"sao", fAo}, {"sou", fOu}, {"san", fAn}, {"sen", fEn}, {"sang", fAng},
    {"seng", fEng}, {"song", fOng}, {"su", fU}, {"suo", fUo}, {"sui", fUei}, {"suan", fUan},
    {"sun", fUen}, {"zha", fA}, {"zhe", fE}, {"zhi", fMinusI}, {"zhai", fAi}, {"zhei", fEi},
    {"zhao", fAo}, {"zhou", fOu}, {"zhan", fAn}, {"zhen", fEn}, {"zhang", fAng}, {"zheng", fEng},
    {"zhong", fOng}, {"zhu", fU}, {"zhua", fUa}, {"zhuo", fUo}, {"zhuai", fUai}, {"zhui", fUei},
    {"zhuan", fUan}, {"zhun", fUen}, {"zhuang", fUang}, {"cha", fA}, {"che", fE}, {"chi", fMinusI},
    {"chai", fAi}, {"chao", fAo}, {"chou", fOu}, {"chan", fAn}, {"chen", fEn}, {"chang", fAng},
    {"cheng", fEng}, {"chong", fOng}, {"chu", fU}, {"chua", fUa}, {"chuo", fUo}, {"chuai", fUai},
    {"chui", fUei}, {"chuan", fUan}, {"chun", fUen}, {"chuang", fUang}, {"sha", fA}, {"she", fE},
    {"shi", fMinusI}, {"shai", fAi}, {"shei", fEi}, {"shao", fAo}, {"shou", fOu}, {"shan", fAn},
    {"shen", fEn}, {"shang", fAng}, {"sheng", fEng}, {"shu", fU}, {"shua", fUa}, {"shuo", fUo},
    {"shuai", fUai}, {"shui", fUei}, {"shuan", fUan}, {"shun", fUen}, {"shuang", fUang}, {"re", fE},
    {"ri", fMinusI}, {"rao", fAo}, {"rou", fOu}, {"ran", fAn}, {"ren", fEn}, {"rang", fAng},
    {"reng", fEng}, {"rong", fOng}, {"ru", fU}, {"rua", fUa}, {"ruo", fUo}, {"rui", fUei},
    {"ruan", fUan}, {"run", fUen}, {"ji", fI}, {"jia", fIa}, {"jiao", fIao}, {"jie", fIe},
    {"jiu", fIou}, {"jian", fIan}, {"jin", fIn}, {"jiang", fIang}, {"jing", fIng}, {"jiong", fIong},
    {"ju", fV}, {"jue", fVe}, {"juan", fVan}, {"jun", fVn}, {"qi", fI}, {"qia", fIa},
    {"qiao", fIao}, {"qie", fIe}, {"qiu", fIou}, {"qian", fIan}, {"qin", fIn}, {"qiang", fIang},
    {"qing", fIng}, {"qiong", fIong}, {"qu", fV}, {"que", fVe}, {"quan", fVan}, {"qun", fVn},
    {"xi", fI}, {"xia", fIa}, {"xiao", fIao}, {"xie", fIe}, {"xiu", fIou}, {"xian", fIan},
    {"xin", fIn}, {"xiang", fIang}, {"xing", fIng}, {"xiong", fIong}, {"xu", fV}, {"xue", fVe},
    {"xuan", fVan}, {"xun", fVn}, {"ga", fA}, {"ge", fE}, {"gai", fAi}, {"gei", fEi},
    {"gao", fAo}, {"gou", fOu}, {"gan", fAn}, {"gen", fEn}, {"gang", fAng}, {"geng", fEng},
    {"gong", fOng}, {"gu", fU}, {"gua", fUa}, {"guo", fUo}, {"guai", fUai}, {"gui", fUei},
    {"guan", fUan}, {"gun", fUen}, {"guang", fUang}, {"ka", fA}, {"ke", fE}, {"kai", fAi},
    {"kei", fEi}, {"kao", fAo}, {"kou", fOu}, {"kan", fAn}, {"ken", fEn}, {"kang", fAng},
    {"keng", fEng}, {"kong", fOng}, {"ku", fU}, {"kua", fUa}, {"kuo", fUo}, {"kuai", fUai},
    {"kui", fUei}, {"kuan", fUan}, {"kun", fUen}, {"kuang", fUang}, {"ha", fA}, {"he", fE},
    {"hai", fAi}, {"hei", fEi}, {"hao", fAo}, {"hou", fOu}, {"han", fAn}, {"hen", fEn},
    {"hang", fAng}, {"heng", fEng}, {"hong", fOng}, {"hu", fU}, {"hua", fUa}, {"huo", fUo},
    {"huai", fUai}, {"hui", fUei}, {"huan", fUan}, {"hun", fUen}, {"huang", fUang}, {"a", fA},
    {"o", fO}, {"e", fE}, {"er", fEr}, {"ai", fAi}, {"ei", fEi}, {"ao", fAo},
    {"ou", fOu}, {"an", fAn}, {"en", fEn}, {"ang", fAng}, {"eng", fEng}, {"yi", fI},
    {"ya", fIa}, {"yao", fIao}, {"ye", fIe}, {"you", fIou}, {"yan", fIan}, {"yin", fIn},
    {"yang", fIang}, {"ying", fIng}, {"yong", fIong}, {"wu", fU}, {"wa", fUa}, {"wo", fUo},
    {"wai", fUai}, {"wei", fUei}, {"wan", fUan}, {"wen", fUen}, {"wang", fUang}, {"weng", fUeng},
    {"yu", fV}, {"yue", fVe}, {"yuan", fVan}, {"yun", fVn},
};
static_assert(std::size(Syllables) == SoundSyllableCount);

// CountSoundParts adds at scFinals plus the final's value without a check of its own. A value of
// 37 or more would land among the syllable counts, which start right after the finals.
constexpr bool FinalsInRange()
{
    for (const TSyllable& syllable : Syllables)
        if (syllable.Final >= SoundFinalCount)
            return false;
    return true;
}
static_assert(FinalsInRange());

void AddToGroup(int Offset, int Index, qint32 Count)
{
    SoundCounts[Offset + Index] += Count;
}

// The report of one group: "%d/%d <what> missing: " and the names of the
// entries at 0 or below, joined by "; ".
template <typename NameOf>
void ListMissing(int Offset, int Size, const char* What, NameOf Name, QString& Text)
{
    // Counts below 0 are treated as missing, like 0, and Name is asked only for those entries.
    QStringList missing;
    for (int i = 0; i < Size; ++i)
        if (SoundCounts[Offset + i] <= 0)
            missing.append(Name(i));
    // Replaces whatever Text held. With only zh and ch at 0 the initials give "2/21 initials
    // missing: zh; ch"; with nothing missing the text ends after the colon and space.
    Text = QStringLiteral("%1/%2 %3 missing: ").arg(missing.size()).arg(Size).arg(QLatin1String(What)) +
           missing.join(QStringLiteral("; "));
}

// Gives the table's spelling unchanged, so a missing syllable is reported as "nv", whereas the
// finals and components are reported with ü.
QString SyllableName(int Index)
{
    return QString::fromLatin1(Syllables[Index].Name);
}

} // namespace

// Empties the syllable counts too, which CountSoundParts leaves alone; call it before counting a
// new text.
void ClearSoundCounts()
{
    SoundCounts.fill(0);
}

// Works in two stages: the syllables give the initials and finals, then the finals give their
// parts. A count of 3 for "guang" (number 333) adds 3 to the initial g, to the component g and to
// the final "uang", and from there 3 each to a, ng and u.
void CountSoundParts()
{
    // Clears just the derived groups, so repeated calls do not add up. This relies on the
    // syllables being the last group in the array.
    std::fill(SoundCounts.begin(), SoundCounts.begin() + scSyllables, 0);
    for (int initial = 0; initial < SoundInitialCount; ++initial) {
        for (int n = InitialRanges[initial].First; n <= InitialRanges[initial].Last; ++n) {
            // Syllable numbers start at 1 and array places at 0: number 333 is read from 91 + 332
            // = 423.
            const qint32 count = SoundCounts[scSyllables + n - 1];
            AddToGroup(scInitials, initial, count);
            // The same index fits both groups, because the components begin with the initials in
            // the same order.
            AddToGroup(scComponents, initial, count);
        }
    }
    // Runs over the whole table and not the ranges, so syllables without an initial count here as
    // well: "wang" adds to "uang" just as "guang" does.
    for (int s = 0; s < SoundSyllableCount; ++s)
        AddToGroup(scFinals, Syllables[s].Final, SoundCounts[scSyllables + s]);
    // Has to follow the loop above, since it reads the finals' totals. The test for part > 0 skips
    // the filler; without it, each short final would add its count to b.
    for (int f = 0; f < SoundFinalCount; ++f)
        for (qint8 part : Finals[f].Parts)
            if (part > 0)
                AddToGroup(scComponents, part, SoundCounts[scFinals + f]);
}

// Reads the derived component counts, so CountSoundParts must have run since the syllables last
// changed. The result and the number missing in ListMissingComponents add up to 33.
int CountPresentComponents()
{
    int present = 0;
    for (int i = 0; i < SoundComponentCount; ++i)
        present += SoundCounts[scComponents + i] > 0 ? 1 : 0;
    return present;
}

// The list may show "n" twice, once for the initial and once for the ending, as these are separate
// components.
void ListMissingComponents(QString& Text)
{
    ListMissing(scComponents, SoundComponentCount, "components",
                [](int i) { return QString::fromUtf16(ComponentNames[i]); }, Text);
}

void ListMissingInitials(QString& Text)
{
    ListMissing(scInitials, SoundInitialCount, "initials", [](int i) { return QString::fromUtf16(ComponentNames[i]); },
                Text);
}

// Names the finals in full, so the one heard in "liu" is listed as "iou" and the one in "dui" as
// "uei".
void ListMissingFinals(QString& Text)
{
    ListMissing(scFinals, SoundFinalCount, "finals", [](int i) { return QString::fromUtf16(Finals[i].Name); }, Text);
}

// Depends on the syllable counts alone, so unlike the other three reports it is right without a
// prior CountSoundParts.
void ListMissingSyllables(QString& Text)
{
    ListMissing(scSyllables, SoundSyllableCount, "syllables", SyllableName, Text);
}

// Searches the table for an exact, case-sensitive match: "ma" gives 34, while "Ma", "nü" and an
// empty text give 0. Callers must test for 0 before using the number as a place, because 91 + 0 -
// 1 = 90 is the count of the final "ün".
int FindSoundSyllable(const QString& Syllable)
{
    for (int i = 0; i < SoundSyllableCount; ++i)
        if (Syllable == QLatin1String(Syllables[i].Name))
            return i + 1;
    return 0;
}
