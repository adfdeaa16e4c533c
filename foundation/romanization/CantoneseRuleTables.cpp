/*
 * Holds two constant tables of syllable pairs and hands each out as a span. The speller turns each
 * table into two hash maps on the first lookup, one keyed on the left side and one on the right,
 * and later reads only those maps. Row order therefore matters only when two rows share a key,
 * where the first one wins. Either side can be a key, so it needs one to twelve letters a-z, or
 * the row is left out for that direction. A replacement must also fit the speller's buffer of
 * sixteen characters.
 */
#include "foundation/romanization/CantoneseRuleTables.h"

// The spelling rules between Yale and the other two Cantonese schemes, as
// pairs of lower-case toneless syllables, grouped by the Yale syllable's
// first letter. A Yale syllable without a rule is spelled alike in all
// three ('gwong').
namespace {

// Many results are themselves the left side of another row: 'bou' gives 'bo', while 'bo' gives
// 'boh'. The rows therefore work only as one lookup for a whole syllable; applied one after
// another as text replacements, they would carry 'bou' on to 'boh'. Read backwards, 'boh' gives
// 'bo' and 'bo' gives 'bou'. The same shift links 'cheun', 'chun' and 'choon', and 'deuu', 'deu'
// and 'deuh'. When adding a row, check that its right side is not already the right side of
// another, since the reverse map would keep just the earlier row.
constexpr TRomRule YaleLauRules[] = {
    {"bo", "boh"}, {"bou", "bo"}, {"bui", "booi"}, {"bun", "boon"}, {"but", "boot"},
    {"cheui", "chui"}, {"cheun", "chun"}, {"cheut", "chut"}, {"cho", "choh"}, {"chou", "cho"},
    {"chun", "choon"}, {"chyu", "chue"}, {"chyun", "chuen"}, {"chyut", "chuet"},
    {"deu", "deuh"}, {"deui", "dui"}, {"deun", "dun"}, {"deut", "dut"}, {"deuu", "deu"},
    {"do", "doh"}, {"dou", "do"}, {"dyun", "duen"}, {"dyut", "duet"},
    {"eu", "euh"}, {"eut", "ut"},
    {"fo", "foh"}, {"fu", "foo"}, {"fui", "fooi"}, {"fun", "foon"}, {"fut", "foot"},
    {"geu", "geuh"}, {"geui", "gui"}, {"go", "goh"}, {"gou", "go"}, {"gu", "goo"},
    {"gui", "gooi"}, {"gun", "goon"}, {"gwo", "gwoh"}, {"gyun", "guen"}, {"gyut", "guet"},
    {"heu", "heuh"}, {"heui", "hui"}, {"ho", "hoh"}, {"hou", "ho"}, {"hyun", "huen"},
    {"hyut", "huet"},
    {"jeu", "jeuh"}, {"jeui", "jui"}, {"jeun", "jun"}, {"jeut", "jut"}, {"jo", "joh"},
    {"jou", "jo"}, {"jui", "jooi"}, {"jyu", "jue"}, {"jyun", "juen"}, {"jyut", "juet"},
    {"keu", "keuh"}, {"keui", "kui"}, {"ko", "koh"}, {"ku", "koo"}, {"kui", "kooi"},
    {"kut", "koot"}, {"kwui", "kwooi"}, {"kwun", "kwoon"}, {"kyun", "kuen"}, {"kyut", "kuet"},
    {"leu", "leuh"}, {"leui", "lui"}, {"leun", "lun"}, {"leut", "lut"}, {"lo", "loh"},
    {"lou", "lo"}, {"lyun", "luen"}, {"lyut", "luet"},
    {"mo", "moh"}, {"mou", "mo"}, {"mui", "mooi"}, {"mun", "moon"}, {"mut", "moot"},
    {"neui", "nui"}, {"neut", "nut"}, {"ngo", "ngoh"}, {"ngou", "ngo"}, {"no", "noh"},
    {"nou", "no"}, {"nyun", "nuen"},
    {"o", "oh"}, {"ou", "o"},
    {"po", "poh"}, {"pou", "po"}, {"pui", "pooi"}, {"pun", "poon"}, {"put", "poot"},
    {"seu", "seuh"}, {"seui", "sui"}, {"seun", "sun"}, {"seut", "sut"}, {"so", "soh"},
    {"sou", "so"}, {"syu", "sue"}, {"syun", "suen"}, {"syut", "suet"},
    {"teu", "teuh"}, {"teui", "tui"}, {"teun", "tun"}, {"to", "toh"}, {"tou", "to"},
    {"tyun", "tuen"}, {"tyut", "tuet"},
    {"wo", "woh"}, {"wu", "woo"}, {"wui", "wooi"}, {"wun", "woon"}, {"wut", "woot"},
    {"yeui", "yui"}, {"yeun", "yun"}, {"yo", "yoh"}, {"yu", "yue"}, {"yun", "yuen"},
    {"yut", "yuet"},
};

// Whole syllables are listed because the letters do not map one by one. Yale 'eu' becomes 'oe' at
// the end or before k and ng ('deu' to 'doe', 'deung' to 'doeng'), but 'eo' before i, n and t
// ('deun' to 'deon'), and 'deuu' becomes 'deu'. Initial y turns into j, yet 'yun' gives 'jyun'
// while 'yung' gives 'jung'. The initials also overlap: 'yau' gives 'jau', and Yale 'jau' gives
// 'zau', so a syllable may be looked up only once and in the right direction.
constexpr TRomRule YaleJyutpingRules[] = {
    {"a", "aa"},
    {"ba", "baa"},
    {"cha", "caa"}, {"chaai", "caai"}, {"chaak", "caak"}, {"chaam", "caam"}, {"chaan", "caan"},
    {"chaang", "caang"}, {"chaap", "caap"}, {"chaat", "caat"}, {"chaau", "caau"},
    {"chai", "cai"}, {"chak", "cak"}, {"cham", "cam"}, {"chan", "can"}, {"chang", "cang"},
    {"chap", "cap"}, {"chat", "cat"}, {"chau", "cau"}, {"che", "ce"}, {"chek", "cek"},
    {"cheng", "ceng"}, {"cheui", "ceoi"}, {"cheuk", "coek"}, {"cheun", "ceon"},
    {"cheung", "coeng"}, {"cheut", "ceot"}, {"chi", "ci"}, {"chik", "cik"}, {"chim", "cim"},
    {"chin", "cin"}, {"ching", "cing"}, {"chip", "cip"}, {"chit", "cit"}, {"chiu", "ciu"},
    {"cho", "co"}, {"choi", "coi"}, {"chok", "cok"}, {"chong", "cong"}, {"chou", "cou"},
    {"chuk", "cuk"}, {"chun", "cun"}, {"chung", "cung"}, {"chyu", "cyu"}, {"chyun", "cyun"},
    {"chyut", "cyut"},
    {"da", "daa"}, {"deu", "doe"}, {"deui", "deoi"}, {"deuk", "doek"}, {"deun", "deon"},
    {"deung", "doeng"}, {"deut", "deot"}, {"deuu", "deu"},
    {"eu", "oe"}, {"eut", "eot"},
    {"fa", "faa"},
    {"ga", "gaa"}, {"geu", "goe"}, {"geui", "geoi"}, {"geuk", "goek"}, {"geung", "goeng"},
    {"gwa", "gwaa"},
    {"ha", "haa"}, {"heu", "hoe"}, {"heui", "heoi"}, {"heung", "hoeng"},
    {"ja", "zaa"}, {"jaai", "zaai"}, {"jaak", "zaak"}, {"jaam", "zaam"}, {"jaan", "zaan"},
    {"jaang", "zaang"}, {"jaap", "zaap"}, {"jaat", "zaat"}, {"jaau", "zaau"}, {"jai", "zai"},
    {"jak", "zak"}, {"jam", "zam"}, {"jan", "zan"}, {"jang", "zang"}, {"jap", "zap"},
    {"jat", "zat"}, {"jau", "zau"}, {"je", "ze"}, {"jek", "zek"}, {"jeng", "zeng"},
    {"jeu", "zoe"}, {"jeui", "zeoi"}, {"jeuk", "zoek"}, {"jeun", "zeon"}, {"jeung", "zoeng"},
    {"jeut", "zeot"}, {"ji", "zi"}, {"jik", "zik"}, {"jim", "zim"}, {"jin", "zin"},
    {"jing", "zing"}, {"jip", "zip"}, {"jit", "zit"}, {"jiu", "ziu"}, {"jo", "zo"},
    {"joi", "zoi"}, {"jok", "zok"}, {"jong", "zong"}, {"jou", "zou"}, {"jui", "zui"},
    {"juk", "zuk"}, {"jung", "zung"}, {"jyu", "zyu"}, {"jyun", "zyun"}, {"jyut", "zyut"},
    {"ka", "kaa"}, {"keu", "koe"}, {"keui", "keoi"}, {"keuk", "koek"}, {"keung", "koeng"},
    {"kwa", "kwaa"},
    {"la", "laa"}, {"leu", "loe"}, {"leui", "leoi"}, {"leuk", "loek"}, {"leun", "leon"},
    {"leung", "loeng"}, {"leut", "leot"},
    {"ma", "maa"},
    {"na", "naa"}, {"neui", "neoi"}, {"neung", "noeng"}, {"neut", "neot"}, {"nga", "ngaa"},
    {"pa", "paa"},
    {"sa", "saa"}, {"seu", "soe"}, {"seui", "seoi"}, {"seuk", "soek"}, {"seun", "seon"},
    {"seung", "soeng"}, {"seut", "seot"},
    {"ta", "taa"}, {"teu", "toe"}, {"teui", "teoi"}, {"teun", "teon"},
    {"wa", "waa"},
    {"ya", "jaa"}, {"yaai", "jaai"}, {"yaak", "jaak"}, {"yaang", "jaang"}, {"yaap", "jaap"},
    {"yaau", "jaau"}, {"yai", "jai"}, {"yam", "jam"}, {"yan", "jan"}, {"yap", "jap"},
    {"yat", "jat"}, {"yau", "jau"}, {"ye", "je"}, {"yeng", "jeng"}, {"yeui", "jeoi"},
    {"yeuk", "joek"}, {"yeun", "jeon"}, {"yeung", "joeng"}, {"yi", "ji"}, {"yik", "jik"},
    {"yim", "jim"}, {"yin", "jin"}, {"ying", "jing"}, {"yip", "jip"}, {"yit", "jit"},
    {"yiu", "jiu"}, {"yo", "jo"}, {"yu", "jyu"}, {"yuk", "juk"}, {"yun", "jyun"},
    {"yung", "jung"}, {"yut", "jyut"},
};

} // namespace

// The speller calls this twice, once for each direction, and swaps the two sides itself for the
// reverse.
TRomRuleSpan YaleToLauRules()
{
    // The span takes its length from the array, so a new row needs no count changed here. The
    // table lives as long as the program, and so the span stays valid.
    return TRomRuleSpan(YaleLauRules);
}

TRomRuleSpan YaleToJyutpingRules()
{
    // The maps keep views of these literals instead of copies, which works because string literals
    // are never freed.
    return TRomRuleSpan(YaleJyutpingRules);
}
