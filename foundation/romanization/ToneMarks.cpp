/*
 * Puts tone marks on single letters, reads and strips them, and folds differently encoded accents
 * onto one set of characters. Marking and reading work on precomposed letters, one QChar each.
 * ToneOfMarkedChar and ComposeUmlautTones know only certain forms of each accent, so a text with
 * look-alike accents has to go through NormalizeToneMarks before they can recognise them all. The
 * stripping itself is done by StripToneMark and StripToneMarkInPlace, with flags chosen by each
 * caller.
 */
#include "foundation/romanization/ToneMarks.h"

#include "foundation/romanization/RomanizationChars.h"

namespace {

constexpr char16_t CombiningGrave = 0x0300;
constexpr char16_t CombiningAcute = 0x0301;
constexpr char16_t CombiningDiaeresis = 0x0308;
constexpr char16_t CombiningCaron = 0x030C;
constexpr char16_t SpacingCaron = 0x02C7;
constexpr char16_t SpacingMacron = 0x02C9;

struct TToneRow {
    char16_t Plain;
    // Indexed by tone minus one: the third tone of a is Marked[2], ǎ.
    char16_t Marked[4];
};

constexpr TToneRow ToneRows[] = {
    {u'A', {u'Ā', u'Á', u'Ǎ', u'À'}}, {u'a', {u'ā', u'á', u'ǎ', u'à'}},
    {u'E', {u'Ē', u'É', u'Ě', u'È'}}, {u'e', {u'ē', u'é', u'ě', u'è'}},
    {u'I', {u'Ī', u'Í', u'Ǐ', u'Ì'}}, {u'i', {u'ī', u'í', u'ǐ', u'ì'}},
    {u'O', {u'Ō', u'Ó', u'Ǒ', u'Ò'}}, {u'o', {u'ō', u'ó', u'ǒ', u'ò'}},
    {u'U', {u'Ū', u'Ú', u'Ǔ', u'Ù'}}, {u'u', {u'ū', u'ú', u'ǔ', u'ù'}},
    {u'Ü', {u'Ǖ', u'Ǘ', u'Ǚ', u'Ǜ'}}, {u'ü', {u'ǖ', u'ǘ', u'ǚ', u'ǜ'}},
    // The first tone has no mark on a syllabic n.
    {u'N', {u'N', u'Ń', u'Ň', u'Ǹ'}}, {u'n', {u'n', u'ń', u'ň', u'ǹ'}},
};

} // namespace

QChar ToneVowel(QChar letter, quint8 tone)
{
    if (tone < 1 || tone > 4)
        return letter;
    // The old mark goes first, because the table is keyed by unmarked letters: á with tone 4 is
    // looked up as a and comes back as à.
    const char16_t plain = StripToneMark(letter, false, true, true).unicode();
    for (const TToneRow& row : ToneRows)
        if (row.Plain == plain)
            return QChar(row.Marked[tone - 1]);
    return letter;
}

quint8 ToneOfMarkedChar(QChar lowered)
{
    // Capitals reach the default case, so callers lower the character first. The combining caron
    // is not listed either; NormalizeToneMarks turns it into the spacing caron, which is.
    switch (lowered.unicode()) {
    case u'ā': case u'ē': case u'ī': case u'ō': case u'ū': case u'ǖ': case SpacingMacron:
        return 1;
    case u'á': case u'é': case u'í': case u'ó': case u'ú': case u'ń': case u'ǘ':
    case CombiningAcute:
        return 2;
    case u'ǎ': case u'ě': case u'ǐ': case u'ǒ': case u'ǔ': case u'ǚ': case u'ň':
    case SpacingCaron:
        return 3;
    case u'à': case u'è': case u'ì': case u'ò': case u'ù': case u'ǜ': case u'ǹ': case 0x0060:
    case CombiningGrave:
        return 4;
    default:
        return 0;
    }
}

void RemoveToneMarks(const QString& text, bool lower, bool dropEllipsis, bool keepU,
                     QString& result)
{
    // result is emptied before text is read, so the two must not be the same string.
    result.clear();
    result.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Accents standing alone are left out together with the hyphen, while marks that are part
        // of a letter are taken off further down.
        const bool dropped = u == u'-' || u == 0x00B4 || u == 0x02CA || u == 0x02D8
                             || u == CombiningCaron || u == 0x0060 || u == 0x02CB
                             || (dropEllipsis && u == Ellipsis);
        if (dropped)
            continue;
        StripToneMarkInPlace(&ch, keepU, true);
        result.append(ch);
    }
    if (lower)
        result = result.toLower();
}

void NormalizeToneMarks(const QString& text, QString& result)
{
    // Every replacement is one character for one, so the length and all positions stay as they
    // were.
    result = text;
    for (QChar& ch : result) {
        switch (ch.unicode()) {
        case 0x0060: case 0x02CB: ch = QChar(CombiningGrave); break;
        case 0x00B4: case 0x02CA: ch = QChar(CombiningAcute); break;
        // Carons end up in the spacing form but acutes and graves in the combining form, the
        // mixture that the table in ComposeUmlautTones expects.
        case 0x02D8: case CombiningCaron: ch = QChar(SpacingCaron); break;
        case u'Ă': ch = QChar(u'Ǎ'); break;
        case u'ă': ch = QChar(u'ǎ'); break;
        case u'Ĕ': ch = QChar(u'Ě'); break;
        case u'ĕ': ch = QChar(u'ě'); break;
        case u'Ĭ': ch = QChar(u'Ǐ'); break;
        case u'ĭ': ch = QChar(u'ǐ'); break;
        case u'Ŏ': ch = QChar(u'Ǒ'); break;
        case u'ŏ': ch = QChar(u'ǒ'); break;
        case u'Ŭ': ch = QChar(u'Ǔ'); break;
        case u'ŭ': ch = QChar(u'ǔ'); break;
        default: break;
        }
    }
}

void ComposeUmlautTones(const QString& text, QString& result)
{
    result = text;
    if (!result.contains(QChar(CombiningDiaeresis)))
        return;
    struct TCompose {
        char16_t Tone;   // 0: the diaeresis alone
        char16_t Lower;
        char16_t Upper;
    };
    // The bare diaeresis has to come last. Tried first, it would turn u, diaeresis, caron into ü
    // with a stray caron instead of ǚ.
    static constexpr TCompose Order[] = {
        {SpacingMacron, u'ǖ', u'Ǖ'}, {CombiningAcute, u'ǘ', u'Ǘ'}, {SpacingCaron, u'ǚ', u'Ǚ'},
        {CombiningGrave, u'ǜ', u'Ǜ'}, {0, u'ü', u'Ü'},
    };
    for (const bool upper : {false, true}) {
        for (const TCompose& c : Order) {
            QString from;
            from.append(QChar(upper ? u'U' : u'u')).append(QChar(CombiningDiaeresis));
            if (c.Tone)
                from.append(QChar(c.Tone));
            result.replace(from, QString(QChar(upper ? c.Upper : c.Lower)));
        }
    }
}

bool IsAllCapitalsRom(const QString& text)
{
    bool hasCapital = false;
    for (QChar ch : text) {
        // Stripping lets a toned capital such as Á count as A. Digits and signs count neither way:
        // "A1" passes, while "12" and an empty text do not.
        const char16_t u = StripToneMark(ch, false, false, true).unicode();
        if (u >= 'a' && u <= 'z')
            return false;
        if (u >= 'A' && u <= 'Z')
            hasCapital = true;
    }
    return hasCapital;
}

bool StartsWithCapitalRom(const QString& text)
{
    return !text.isEmpty() && IsAllCapitalsRom(text.left(1));
}
