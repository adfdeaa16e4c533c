#include "foundation/text/CharClasses.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace {

// A fixed set of BMP characters as a two-level bitmap built at compile
// time: the high byte of a character picks a 256-bit page (page 0 is empty
// and shared by every high byte the set does not use), the low byte a bit in
// it. A membership test is two loads and a shift, with no branch and no
// search: these tests run for every character in segmentation.
template <std::size_t Pages>
struct TCharSet {
    static_assert(Pages < 256, "a page number must fit in a byte");
    std::array<quint8, 256> pageOf{};
    std::array<std::array<quint32, 8>, Pages + 1> bits{};

    constexpr explicit TCharSet(std::u16string_view list)
    {
        std::size_t next = 1;
        for (char16_t c : list) {
            const std::size_t high = c >> 8;
            if (pageOf[high] == 0)
                pageOf[high] = quint8(next++);
            bits[pageOf[high]][(c >> 5) & 7] |= quint32(1) << (c & 31);
        }
    }

    constexpr bool Contains(QChar ch) const
    {
        const unsigned u = ch.unicode();
        return (bits[pageOf[u >> 8]][(u >> 5) & 7] >> (u & 31)) & 1;
    }
};

constexpr std::size_t CountPages(std::u16string_view list)
{
    std::array<bool, 256> used{};
    std::size_t count = 0;
    for (char16_t c : list)
        if (!used[c >> 8]) {
            used[c >> 8] = true;
            ++count;
        }
    return count;
}

// A character list given as a template argument, so that the size of its
// set can be worked out at compile time.
template <std::size_t N>
struct TCharList {
    char16_t chars[N]{};

    constexpr TCharList(const char16_t (&list)[N]) { std::copy_n(list, N, chars); }
    constexpr std::u16string_view View() const { return {chars, N - 1}; }
};

template <TCharList List>
constexpr auto MakeSet()
{
    constexpr std::u16string_view chars = List.View();
    return TCharSet<CountPages(chars)>(chars);
}

constexpr auto kOpeningBrackets = MakeSet<u"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\uFF08\uFF3B\uFF5B">();
constexpr auto kClosingBrackets = MakeSet<u")]}\u2019\u201D\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B\uFF09\uFF3D\uFF5D">();
constexpr auto kClosingPunctuation = MakeSet<u"!),.:;?]}\u00B7\u2014\u2019\u201D\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B"
    u"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D">();
constexpr auto kClausePunctuation = MakeSet<u"!,:;?\u3001\u3002\uFF01\uFF0C\uFF1A\uFF1B\uFF1F">();
constexpr auto kSentenceEndPunctuation = MakeSet<u"!:?\u3002\uFF01\uFF1F">();
constexpr auto kPunctuationList = MakeSet<u"\u3002<>(){}[] .\uFF0E,\uFF0C\u3001;\uFF1B:\uFF1A?\uFF1F!\uFF01\u2026\u2014\u2018\u2019\u201C\u201D"
    u"\u300A\u300B\u300C\u300D\u3014\u3015">();
constexpr auto kBullets = MakeSet<u"\u2022\u25A0\u25A1\u25BA\u25CF">();
constexpr auto kWidthAdjusted = MakeSet<u"\u201C\u201D\u2022\u3001\u3002\u300A\u300B">();

constexpr auto kForeignNameSimplified = MakeSet<u"丽乌亚京仑他伊伦伯但侗俄克兰兹冈凯利勒卢厄吉哈哥喀圣坦埃埔塔奈奥妮姆嫩宁寮尔尼屯州巴希帕帝庇廷弗彝德悯慕扪押拉拿挪提摩撒斐斯施旺昌普曼朔朗杜林柏桥比沁沃沙洛洲浦港湖湾溪滨潭澳特狄玛珊珥琐琳瑞瑶瓦甸稣穆第纳纽罕罗群翰耶肋腊芬苏茨荷莉莱莲菲萨蒂蒙西该贝赫达迈迦迪述都里阿陀陵雅韦顿鲁鲜黎">();
constexpr auto kForeignNameTraditional = MakeSet<u"亞京他伊伯但侗俄倫克凱利勒厄吉哈哥喀坦埃埔塔奈奧妮姆嫩寧寮尼屯岡崙州巴希帕帝庇廷弗彝德慕憫押拉拿挪捫提摩撒斐斯施旺昌普曼朔朗杜林柏橋比沁沃沙洛洲浦港湖溪潭澳濱灣烏爾特狄珊珥琳瑞瑣瑤瑪瓦甸盧穆穌第納紐罕羅群翰耶聖肋腊臘舍芬茨茲荷莉菲萊蒂蒙蓮薩蘇蘭西該貝赫迦迪述達邁都里阿陀陵雅韋頓魯鮮麗黎">();
constexpr auto kPlaceNameSimplified = MakeSet<u"乡乾亚亨仑伊伯俄凯刘勒南卢厄县吕吴哈嘉坪埃埔奈奥妮姆姚娅娜孚孟宁宋尔尼岛峨川州巴希帕弗彭德拉挪撒斐斯昆昌曼李杞杭楠江汶汾沁沂沈泰泸泾洛浦淮渭湘溪漳潘澎澳犹狄玛珊珥琐琳甫甸祁禹秦穆篾粤绥耶聂腓芬苏苑莉莎莱萨蒂蔡薛袁襄西赣赫赵辽迦邑邓邵邹鄂镇闽阎阜阳阿陀陇陕隋雅霍靖韦韩韶魏鲁黎">();
constexpr auto kPlaceNameTraditional = MakeSet<u"亞亨伊伯侖俄凱劉勒南厄吳呂哈嘉坪埃埔奈奧妮姆姚娜婭孚孟宁宋寧尼峨島川州巴希帕弗彭德拉挪撒斐斯昆昌曼李杞杭楠江汶汾沁沂沈泰洛浦涇淮渭湘溪漳潘澎澳瀘爾狄猶珊珥琳瑣瑪甫甸盧祁禹秦穆篾粵綏縣耶聶腓芬苑范莉莎萊蒂蔡薛薩蘇袁襄西贛赫趙迦遼邑邵鄂鄉鄒鄧鎮閩閻阜阿陀陝陽隋隴雅霍靖韋韓韶魏魯黎">();

// Over 16-bit (QString) and 8-bit (QByteArray) text alike.
template <typename Text, typename Pred>
bool AnyChar(const Text& text, Pred pred)
{
    return std::any_of(text.cbegin(), text.cend(), pred);
}

// A test function as its own type, so that each AnyChar over it is compiled
// with the test inlined rather than called through a pointer per character.
template <bool (*Test)(QChar)>
constexpr auto Inline = [](QChar c) { return Test(c); };

// The whole code unit, without sign: a byte of 0x80 or more, like a
// character above U+007F, is not ASCII.
ushort CodeUnit(QChar ch) { return ch.unicode(); }
ushort CodeUnit(char ch) { return quint8(ch); }

template <typename Text>
bool HasNonAscii(const Text& text)
{
    return AnyChar(text, [](auto c) { return CodeUnit(c) > 0x7F; });
}

} // namespace

bool IsOpeningBracket(QChar ch) { return kOpeningBrackets.Contains(ch); }
bool IsClosingBracket(QChar ch) { return kClosingBrackets.Contains(ch); }
bool IsClosingPunctuation(QChar ch) { return kClosingPunctuation.Contains(ch); }
bool IsClausePunctuation(QChar ch) { return kClausePunctuation.Contains(ch); }
bool IsSentenceEndPunctuation(QChar ch) { return kSentenceEndPunctuation.Contains(ch); }
bool IsBulletChar(QChar ch) { return kBullets.Contains(ch); }
bool IsWidthAdjustedChar(QChar ch) { return kWidthAdjusted.Contains(ch); }

namespace {

// One bit per BMP character: Unicode punctuation or a member of the list.
// Built once from the Unicode tables, so that the test is one load and a
// shift instead of a property lookup for every character of a text.
using TBmpBitmap = std::array<quint64, 0x10000 / 64>;

TBmpBitmap BuildPunctuationOrSpaceBitmap()
{
    TBmpBitmap bits{};
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const QChar ch{char16_t(u)};
        if (IsUnicodePunctuation(ch) || kPunctuationList.Contains(ch))
            bits[u >> 6] |= quint64(1) << (u & 63);
    }
    return bits;
}

} // namespace

bool IsPunctuationOrSpace(QChar ch)
{
    static const TBmpBitmap bits = BuildPunctuationOrSpaceBitmap();
    const unsigned u = ch.unicode();
    return (bits[u >> 6] >> (u & 63)) & 1;
}

bool IsPatternChar(QChar ch)
{
    const ushort u = ch.unicode();
    return u == '#' || u == '*' || u == '?' || u == '^';
}

bool IsExcludedWordChar(QChar ch)
{
    const ushort u = ch.unicode();
    return u == ',' || u == '/' || u == '\\' || (u >= 0x3040 && u <= 0x312F) || (u >= 0x3400 && u <= 0x4DFF)
        || (u >= 0xE000 && u <= 0xF8FF) || u == 0xFF0C;
}

bool IsForeignNameChar(QChar ch, bool simplified)
{
    return simplified ? kForeignNameSimplified.Contains(ch) : kForeignNameTraditional.Contains(ch);
}

bool IsPlaceNameChar(QChar ch, bool simplified)
{
    return simplified ? kPlaceNameSimplified.Contains(ch) : kPlaceNameTraditional.Contains(ch);
}

bool HasCjkIdeograph(const QString& text) { return AnyChar(text, Inline<IsCjkIdeograph>); }
bool HasNonCjkChar(const QString& text) { return AnyChar(text, [](QChar c) { return !IsCjkIdeograph(c); }); }
bool HasClausePunctuation(const QString& text) { return AnyChar(text, Inline<IsClausePunctuation>); }
bool HasSentenceEndPunctuation(const QString& text) { return AnyChar(text, Inline<IsSentenceEndPunctuation>); }
bool HasOpeningBracket(const QString& text) { return AnyChar(text, Inline<IsOpeningBracket>); }
bool HasClosingBracket(const QString& text) { return AnyChar(text, Inline<IsClosingBracket>); }
bool HasDecimalDigit(const QString& text) { return AnyChar(text, [](QChar c) { return c.isDigit(); }); }
bool HasPatternChar(const QString& text) { return AnyChar(text, Inline<IsPatternChar>); }
bool HasExcludedWordChar(const QString& text) { return AnyChar(text, Inline<IsExcludedWordChar>); }

bool HasAsciiUpperCase(const QString& text)
{
    for (QChar c : text) {
        if (c.isNull())
            return false;
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            return true;
    }
    return false;
}

bool HasNonAsciiChar(const QString& text)
{
    // The whole code unit decides: 'ā' (U+0101) and U+0100 are not ASCII.
    return HasNonAscii(text);
}

bool HasNonAsciiChar(const QByteArray& text)
{
    return HasNonAscii(text);
}

bool IsAsciiText(const QString& text)
{
    return !HasNonAsciiChar(text);
}

bool IsLettersAndToneDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return IsAsciiLetter(c) || (c.unicode() >= '1' && c.unicode() <= '6');
    });
}

bool IsAsciiAlphanumericText(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), IsAsciiLetterOrDigit);
}

bool StartsWithCapital(const QString& text)
{
    return !text.isEmpty() && text[0].category() == QChar::Letter_Uppercase;
}

bool HasCapitalsOrSeparators(const QString& rom)
{
    return rom != rom.toLower() || rom.contains(u'-') || rom.contains(u'_');
}
