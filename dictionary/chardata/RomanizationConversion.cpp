#include "dictionary/chardata/RomanizationConversion.h"

#include <algorithm>

#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "foundation/romanization/RomanizationChars.h"
#include "foundation/romanization/RomanizationRenderSteps.h"
#include "foundation/romanization/Syllables.h"
#include "foundation/romanization/ToneMarks.h"

namespace {

constexpr int MaxSplitLength = 70;
constexpr int MaxSplitPieces = 5;
constexpr int LongestSyllable = 7;

QChar Plain(QChar ch)
{
    return StripToneMark(ch, true, false, false);
}

bool HasToneMark(QChar ch)
{
    return ToneOfMarkedChar(ch.toLower()) != 0;
}

bool IsCapitalLetter(QChar ch)
{
    return ch >= u'A' && ch <= u'Z';
}

bool AllCapitalLetters(QStringView text)
{
    for (QChar ch : text) {
        if (!IsCapitalLetter(ch))
            return false;
    }
    return !text.isEmpty();
}

bool IsTokenBreak(QChar ch)
{
    return ch == QChar(SyllableBoundary) || ch == u' ' || ch == u'-' || ch == u'_';
}

QString SpacedLetters(QStringView letters)
{
    QString spaced;
    for (QChar ch : letters) {
        if (!spaced.isEmpty())
            spaced += u' ';
        spaced += ch;
    }
    return spaced;
}

// Word and syllable marks: a space is a word break, a hyphen a hyphen in
// Pinyin with tone marks and a plain break elsewhere, apostrophes and #31
// syllable breaks.
QString MarkBreaks(const QString& text, TRomanizationScheme from)
{
    QString result;
    result.reserve(text.size() * 2);
    for (QChar ch : text) {
        if (ch == u' ')
            result += QStringLiteral("_ ");
        else if (ch == u'-')
            result += from == rsPinyinMarks ? QStringLiteral("- ") : QStringLiteral(" ");
        else if (ch == u'\'' || ch == QChar(0x2019) || ch == QChar(SyllableBoundary))
            result += u' ';
        else
            result += ch;
    }
    return result;
}

// Every character after the first that is no letter, tone digit, break or
// tone mark becomes a token of its own.
QString SeparatePunctuation(const QString& text)
{
    QString result;
    result.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const QChar plain = Plain(ch);
        const bool keep = i == 0 || ch == u' ' || ch == u'-' || ch == u'_' || (ch >= u'1' && ch <= u'6')
                          || (plain >= u'a' && plain <= u'z') || HasToneMark(ch);
        if (keep)
            result += ch;
        else
            result += QString(u' ') + ch + u' ';
    }
    return result;
}

// Acronyms spelled in capitals at the start or end of a text that is not
// all capitals: their letters become tokens. True when the first token was
// spelled out (its letters are literals, not syllables).
bool SpellOutCapitals(QString& text)
{
    bool pending = false;
    qsizetype firstEnd = 0;
    while (firstEnd < text.size() && !IsTokenBreak(text[firstEnd]))
        ++firstEnd;
    const bool firstAllCaps = AllCapitalLetters(QStringView(text).left(firstEnd));
    if (firstEnd >= 2 && firstAllCaps) {
        text = SpacedLetters(QStringView(text).left(firstEnd)) + text.mid(firstEnd);
        pending = true;
    }
    qsizetype lastBreak = -1;
    int breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsTokenBreak(text[i])) {
            lastBreak = i;
            ++breaks;
        }
    }
    if (lastBreak >= 0 && lastBreak < text.size() - 2) {
        const QStringView last = QStringView(text).mid(lastBreak + 1);
        if (AllCapitalLetters(last) && (breaks >= 2 || !firstAllCaps))
            text = text.left(lastBreak + 1) + SpacedLetters(last);
    }
    return pending;
}

// Whether a syllable of numbered/marked Pinyin may start at this letter,
// given the letter before it (both plain and lower case).
bool PinyinStartsAt(QChar ch, QChar previous)
{
    switch (ch.unicode()) {
    case u'g': return previous != u'n';
    case u'h': return previous != u'c' && previous != u's' && previous != u'z';
    case u'm': return previous != u'h';
    case u'n': return !QStringView(u"aehiou").contains(previous);
    case u'r': return previous != u'e';
    default: return false;
    }
}

const char16_t* StartCharacters(TRomanizationScheme from)
{
    switch (from) {
    case rsPinyinMarks: return u"bpfdtlzcsjqxkyw0678912345";
    case rsPinyinDigits: return u"bpfdtlzcsjqxkyw06789";
    case rsYaleMarks: return u"bcdflsj0123456789";
    case rsYaleDigits: return u"bcdflsj0789";
    case rsSidneyLau: return u"bcdfylsj0789";
    case rsJyutping: return u"bcdfhjlsz0789";
    default: return u"";
    }
}

bool IsDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// A tone written after an erhua ("hua'r1") moves to the syllable before it
// ("hua1 r5"), but only when that syllable ends in a letter: after a tone
// digit or a word break the erhua is a syllable of its own ("hua1 r5").
void MoveErhuaTones(QString& text)
{
    for (qsizetype i = 1; i + 2 < text.size(); ++i) {
        const QChar tone = text[i + 2];
        const QChar before = Plain(text[i - 1]);
        if (text[i] != u' ' || text[i + 1] != u'r' || tone < u'1' || tone > u'5' || before < u'a' || before > u'z')
            continue;
        text.replace(i, 3, QString(tone) + QStringLiteral(" r5"));
        i += 3;
    }
}

// Spaces before the letters where a syllable of the scheme may start.
QString MarkSyllableStarts(const QString& text, TRomanizationScheme from)
{
    const QStringView starts(StartCharacters(from));
    QString result;
    result.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar plain = Plain(text[i]);
        const QChar previous = i > 0 ? Plain(text[i - 1]) : QChar();
        if (starts.contains(plain) || (from == rsPinyinMarks && PinyinStartsAt(plain, previous)))
            result += u' ';
        result += text[i];
    }
    result.replace(QStringLiteral("  "), QStringLiteral(" "));
    result = result.trimmed();
    if (from == rsPinyinDigits || from == rsYaleDigits || from == rsSidneyLau || from == rsJyutping) {
        for (qsizetype i = 0; i + 1 < result.size(); ++i) {
            if (IsDigit(result[i]) && IsDigit(result[i + 1]))
                result.insert(++i, u' ');
        }
    }
    if (from == rsPinyinDigits)
        MoveErhuaTones(result);
    return result;
}

// Single letters split by breaks at the start ("T-shirt", "X guang1") are
// spelled letters in Pinyin with tone marks.
bool StartsWithSpelledLetters(const QString& text)
{
    if (text.size() > 1 && text[1] == u'-')
        return true;
    auto isBreak = [](QChar ch) { return ch == u' ' || ch == u'-'; };
    return text.size() >= 4 && isBreak(text[1]) && isBreak(text[3]) && !HasToneMark(text[0])
           && !HasToneMark(text[2]);
}

void FillSlot(TParsedSyllables& slots, int& count, quint16 id, QChar literal, bool capital)
{
    TParsedSyllable& slot = slots[count++];
    slot.Used = 1;
    slot.SyllableId = id;
    slot.Char = literal;
    slot.Capital = capital ? 1 : 0;
}

// The search of MatchSyllableSplit over the cuts of one token.
class TSplitSearch {
public:
    TSplitSearch(const QString& token, int maxLen, TRomanizationScheme scheme)
        : m_token(token), m_maxLen(qMin(maxLen, LongestSyllable)), m_scheme(scheme)
    {
    }

    // Tries every cut into k pieces; true once an unmarked cut is found.
    bool TryPieces(int k)
    {
        m_pieces = k;
        m_pieceMax = qMin(int(m_token.size()) - k + 1, m_maxLen);
        return Search(0, 0, false);
    }

    bool HasMarked() const { return m_markedCount > 0; }
    // The cut found: the unmarked one, else the last marked one.
    void Take(bool marked, TParsedSyllables& slots, bool capital, int& count) const
    {
        const int pieces = marked ? m_markedCount : m_pieces;
        const quint16* ids = marked ? m_markedIds : m_ids;
        for (int j = 0; j < pieces; ++j)
            FillSlot(slots, count, ids[j], QChar(), capital && j == 0);
    }

private:
    quint16 Lookup(int start, int length)
    {
        if (!m_known[start][length]) {
            m_known[start][length] = true;
            m_cache[start][length] = SyllableIdFromText(m_token.mid(start, length), m_scheme);
        }
        return m_cache[start][length];
    }

    bool Search(int position, int piece, bool marked)
    {
        const int length = int(m_token.size());
        const int piecesLeft = m_pieces - piece;
        if (piecesLeft == 0) {
            if (!marked)
                return true;
            m_markedCount = m_pieces;
            std::copy(m_ids, m_ids + m_pieces, m_markedIds);
            return false;
        }
        for (int l = m_pieceMax; l >= 1; --l) {
            const int rest = length - position - l;
            if (rest < piecesLeft - 1 || rest > (piecesLeft - 1) * m_pieceMax)
                continue;
            const quint16 id = Lookup(position, l);
            if (id == 0)
                continue;
            m_ids[piece] = id;
            const QChar first = Plain(m_token[position]);
            const bool needsApostrophe = m_scheme == rsPinyinMarks && piece > 0
                                         && (first == u'a' || first == u'e' || first == u'o');
            if (Search(position + l, piece + 1, marked || needsApostrophe))
                return true;
        }
        return false;
    }

    const QString& m_token;
    int m_maxLen;
    TRomanizationScheme m_scheme;
    int m_pieces = 0;
    int m_pieceMax = 0;
    quint16 m_ids[MaxSplitPieces] = {};
    quint16 m_markedIds[MaxSplitPieces] = {};
    int m_markedCount = 0;
    bool m_known[MaxSplitLength][LongestSyllable + 1] = {};
    quint16 m_cache[MaxSplitLength][LongestSyllable + 1] = {};
};

}  // namespace

bool MatchLeadingSyllable(QString& Token, TParsedSyllables& Slots, int MaxLen, TRomanizationScheme Scheme,
                          bool& Pending, bool& Capital, int& Count)
{
    if (Count < 0 || Count >= ParsedSyllableSlots || Token.isEmpty())
        return false;
    if (Pending && Token.size() == 1 && Scheme == rsPinyinMarks && HasToneMark(Token[0]))
        Pending = false;
    if (!Pending || Token.size() > 1) {
        quint16 keptId = 0;
        int keptLength = 0;
        for (int l = int(qMin<qsizetype>(Token.size(), MaxLen)); l >= 1; --l) {
            const quint16 id = SyllableIdFromText(Token.left(l).toLower(), Scheme);
            if (id == 0)
                continue;
            if (keptId != 0) {   // a second, shorter reading: ambiguous
                keptId = 0;
                break;
            }
            keptId = id;
            keptLength = l;
            if (l == Token.size())
                break;
        }
        if (keptId != 0) {
            FillSlot(Slots, Count, keptId, QChar(), Capital);
            Token.remove(0, keptLength);
            Pending = false;
            Capital = false;
            return true;
        }
    }
    if (Token.size() != 1)
        return false;
    const QChar literal = Token[0];
    FillSlot(Slots, Count, 0, literal, false);
    Pending = literal != QChar(0x00B7) && literal != QChar(0x2026);
    Token.clear();
    Capital = false;
    return true;
}

bool MatchSyllableSplit(const QString& Token, TParsedSyllables& Slots, int MaxLen, TRomanizationScheme Scheme,
                        bool& Capital, int& Count)
{
    const int length = int(Token.size());
    if (length < 2 || length > MaxSplitLength || MaxLen < 1 || Count < 0)
        return false;
    // Fewest pieces first. A cut that needs an apostrophe is taken only when
    // no cut into as many pieces does without one; cutting into more pieces
    // would read "jiàoài" as ji à o ài rather than jiào ài.
    TSplitSearch search(Token, MaxLen, Scheme);
    for (int k = 2; k <= qMin(length, MaxSplitPieces) && Count + k <= ParsedSyllableSlots; ++k) {
        const bool unmarked = search.TryPieces(k);
        if (unmarked || search.HasMarked()) {
            search.Take(!unmarked, Slots, Capital, Count);
            Capital = false;
            return true;
        }
    }
    return false;
}

namespace {

// Takes the tokens of the prepared text into slots: leading syllables, then
// a cut of the rest. False when a rest cannot be cut.
bool ReadTokens(QString work, TRomanizationScheme from, bool allCaps, bool pending, TParsedSyllables& slots,
                int& count)
{
    const int maxLen = MaxSyllableLength(from);
    while (!work.isEmpty()) {
        const qsizetype space = work.indexOf(u' ');
        QString token = (space < 0 ? work : work.left(space)).trimmed();
        work = space < 0 ? QString() : work.mid(space + 1);
        const bool wordBreak = token.endsWith(u'_');
        if (wordBreak)
            token.chop(1);
        const bool hyphen = from == rsPinyinMarks && token.endsWith(u'-');
        if (hyphen)
            token.chop(1);
        bool capital = !allCaps && StartsWithCapitalRom(token);
        while (MatchLeadingSyllable(token, slots, maxLen, from, pending, capital, count)) {
        }
        if (!token.isEmpty() && !MatchSyllableSplit(token.toLower(), slots, maxLen, from, capital, count))
            return false;
        if (hyphen && count > 0)
            slots[count - 1].Separator = u'-';
        if (wordBreak && count > 0)
            slots[count - 1].Separator = u'_';
        if (hyphen)
            pending = !pending;
    }
    return true;
}

}  // namespace

bool ConvertRomanization(QString& Text, TRomanizationScheme FromScheme, TRomanizationScheme ToScheme)
{
    if (FromScheme == ToScheme)
        return true;
    if (Text.trimmed().isEmpty() || !IsSameLanguageScheme(FromScheme, ToScheme))
        return false;

    QString work = Text, normalized;
    TrimSpacesAndControls(work);
    NormalizeToneMarks(work, normalized);
    ComposeUmlautTones(normalized, work);
    const bool allCaps = IsAllCapitalsRom(work);

    work = SeparatePunctuation(MarkBreaks(work, FromScheme));
    bool pending = !allCaps && SpellOutCapitals(work);
    work = MarkSyllableStarts(work, FromScheme);
    if (FromScheme == rsPinyinMarks && !pending)
        pending = StartsWithSpelledLetters(work);

    TParsedSyllables slots{};
    int count = 0;
    if (!ReadTokens(work, FromScheme, allCaps, pending, slots, count))
        return false;
    const bool recognised =
        std::any_of(slots.begin(), slots.end(), [](const TParsedSyllable& slot) { return slot.SyllableId != 0; });
    if (!recognised)
        return false;
    if (ToScheme != rsNone)
        RenderParsedSyllables(slots, ToScheme, count, Text);
    else
        FormatRomanization(slots, FromScheme, Text);
    if (allCaps)
        Text = Text.toUpper();
    return true;
}
