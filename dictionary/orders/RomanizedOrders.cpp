// The Pinyin and Cantonese orders: whole readings compared the way the
// romanization index compares them (CompareRomanized). The comparison
// looks at the folded letters first; a byte key of those letters, made
// once per reading, sorts every reading into its group of equal letters,
// and only readings within one group are compared whole.
#include <cstring>
#include <vector>

#include <QHash>

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/OrderSettings.h"
#include "dictionary/orders/OrderSorting.h"
#include "dictionary/readings/ToneSandhi.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/RomanizationCompare.h"

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == '-' || c == '_';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A reading without letters sorts after every other.
constexpr char NoLetters = char(0xFF);

// Writes the key of one reading at out and returns the end: the characters
// the comparison compares first (every letter, and every digit that is no
// tone digit, a tone digit being 1-6 after a letter of its syllable and
// before a separator or the end), lower-cased with v read as u, then a
// zero byte. Readings whose keys differ compare as their keys do (shorter
// first, none after all). At most text.size() + 2 bytes.
char* WriteLetterKey(QByteArrayView text, char* out)
{
    bool letterInSyllable = false;
    char* const start = out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsSeparator(c)) {
            letterInSyllable = false;
            continue;
        }
        if (IsLetter(c)) {
            letterInSyllable = true;
            c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
            *out++ = c == 'v' ? 'u' : c;
            continue;
        }
        const bool tone = c >= '1' && c <= '6' && letterInSyllable
                          && (i + 1 == text.size() || IsSeparator(text[i + 1]));
        if (c >= '0' && c <= '9' && !tone)
            *out++ = c;
    }
    if (out == start)
        *out++ = NoLetters;
    *out++ = '\0';
    return out;
}

// The first ten characters of a letter key, six bits each, the first
// most significant, zeros after its end: prefixes order letter keys as
// strcmp does wherever they differ (the key's digits, letters and the
// NoLetters byte keep their order in the codes 1-10, 11-36 and 63).
quint64 LetterKeyPrefix(const char* key)
{
    quint64 prefix = 0;
    bool ended = false;
    for (int i = 0; i < 10; ++i) {
        ended = ended || key[i] == '\0';
        const char c = ended ? '\0' : key[i];
        const quint64 code = c == '\0' ? 0 : c == NoLetters ? 63 : c <= '9' ? quint64(c - '0' + 1) : quint64(c - 'a' + 11);
        prefix = (prefix << 6) | code;
    }
    return prefix << 4;
}

// Whether the letter key ended within its prefix (equal prefixes are then
// equal keys): its tenth character is the end.
bool LetterKeyEndsInPrefix(quint64 prefix)
{
    return ((prefix >> 4) & 63) == 0;
}

constexpr quint64 NotPlain = ~quint64(0);
constexpr int MaxPlainTones = 19;
constexpr qsizetype MaxPlainLength = 127;

// Among readings with equal letter keys, those without v and V compare by
// length, then by their tones syllable by syllable (a tone digit right
// after a letter, before a separator or the end; no further tone first),
// then by their capitals: the key packs the length and up to 19 tones of
// three bits; equal keys of readings with capitals are compared whole.
// Other readings give NotPlain and are compared whole.
quint64 PlainToneKey(QByteArrayView text, bool& capitals)
{
    quint64 tones = 0;
    int count = 0;
    capitals = false;
    if (text.size() > MaxPlainLength)
        return NotPlain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'v' || c == 'V')
            return NotPlain;
        capitals = capitals || (c >= 'A' && c <= 'Z');
        const bool tone = c >= '1' && c <= '6' && i > 0 && IsLetter(text[i - 1])
                          && (i + 1 == text.size() || IsSeparator(text[i + 1]));
        if (!tone)
            continue;
        if (++count > MaxPlainTones)
            return NotPlain;
        tones |= quint64(c - '0') << (3 * (MaxPlainTones - count));
    }
    return (quint64(text.size()) << (3 * MaxPlainTones)) | tones;
}

// The readings of the entries in one pass over the store, which keeps the
// reads sequential: the letter key of each reading in one buffer, its first
// ten characters and its tone key beside it. A reading that had to be
// rewritten is kept, for the few comparisons of whole readings.
class TReadingKeys {
public:
    explicit TReadingKeys(int Count)
        : m_keyAt(size_t(Count) + 1), m_plain(size_t(Count) + 1), m_prefix(size_t(Count) + 1),
          m_capitals(size_t(Count) + 1)
    {
        m_keys.reserve(qsizetype(Count) * 12);
    }

    // Each entry is added once, by one of the two.
    void AddStored(int Entry, QByteArrayView Text) { AddKeys(Entry, Text); }
    void AddRewritten(int Entry, const QString& Text)
    {
        const auto kept = m_rewritten.insert(Entry, Text.toUtf8());
        AddKeys(Entry, *kept);
    }

    quint64 Prefix(int Entry) const { return m_prefix[size_t(Entry)]; }

    // The order of CompareRomanized among readings of equal prefixes: by
    // letter key, then by tone key where both readings have one, else by
    // the whole readings.
    template <typename TStoredOf>
    bool Less(int a, int b, TStoredOf storedOf) const
    {
        // Called for readings of equal prefixes only: a prefix that holds
        // its whole key makes the letter keys equal.
        if (!LetterKeyEndsInPrefix(m_prefix[size_t(a)])) {
            const int byKey = std::strcmp(m_keys.constData() + m_keyAt[size_t(a)], m_keys.constData() + m_keyAt[size_t(b)]);
            if (byKey != 0)
                return byKey < 0;
        }
        const quint64 plainA = m_plain[size_t(a)];
        const quint64 plainB = m_plain[size_t(b)];
        if (plainA != NotPlain && plainB != NotPlain && (plainA != plainB || !(m_capitals[size_t(a)] || m_capitals[size_t(b)])))
            return plainA < plainB;
        return CompareRomanized(Whole(a, storedOf), Whole(b, storedOf)) < 0;
    }

private:
    void AddKeys(int Entry, QByteArrayView Text)
    {
        const qsizetype at = m_keys.size();
        if (at + Text.size() + 2 > m_keys.capacity())
            m_keys.reserve(qMax(m_keys.capacity() * 3 / 2, at + Text.size() + 2));
        m_keys.resize(at + Text.size() + 2);
        const char* end = WriteLetterKey(Text, m_keys.data() + at);
        m_keys.resize(end - m_keys.constData());
        m_keyAt[size_t(Entry)] = qint32(at);
        m_prefix[size_t(Entry)] = LetterKeyPrefix(m_keys.constData() + at);
        bool capitals = false;
        m_plain[size_t(Entry)] = PlainToneKey(Text, capitals);
        m_capitals[size_t(Entry)] = capitals;
    }

    template <typename TStoredOf>
    QByteArray Whole(int Entry, TStoredOf storedOf) const
    {
        const auto rewritten = m_rewritten.constFind(Entry);
        if (rewritten != m_rewritten.constEnd())
            return *rewritten;
        const QByteArrayView stored = storedOf(Entry);
        return QByteArray::fromRawData(stored.data(), stored.size());
    }

    QByteArray m_keys;
    std::vector<qint32> m_keyAt;
    std::vector<quint64> m_plain;
    std::vector<quint64> m_prefix;
    std::vector<bool> m_capitals;
    QHash<int, QByteArray> m_rewritten;
};

// Sorts ids[1, live) by reading; ids that compare equal keep their order.
template <typename TStoredOf>
void SortReadings(TChinWordIDArray& ids, qsizetype live, const TReadingKeys& keys, TStoredOf storedOf)
{
    StableSortByKey(ids, 1, live, [&](int e) { return keys.Prefix(e); },
                    [&](int a, int b) { return keys.Less(a, b, storedOf); });
}

// Whether rendering the stored Cantonese reading in no particular scheme
// (scheme 0) gives the same bytes: plain ASCII without the stored marks
// '|' and '~', without "--" and without blanks at either end, which is
// all that rendering changes.
bool RendersAsStored(QByteArrayView text)
{
    if (text.isEmpty())
        return true;
    if (text.front() == ' ' || text.back() == ' ')
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < ' ' || c > '~' || c == '|' || c == '~' || (c == '-' && i > 0 && text[i - 1] == '-'))
            return false;
    }
    return true;
}

} // namespace

// Stored Pinyin, with the spoken tones of 一 and 不 when the settings ask
// for them; equal readings stay in rank order.
void TDictionary::SortByPinyin()
{
    const int mode = HeadwordOrderSettings(soPinyin).YiBuTones;
    TReadingKeys keys(Entries.Count);
    for (int e = 1; e <= Entries.Count; ++e) {
        if (mode <= 0 || !HasToneChangingChar(GetSimplifiedView(e))) {
            keys.AddStored(e, GetPinyinView(e));
            continue;
        }
        QString changed;
        ApplyToneSandhi(GetPinyin(e), GetSimplified(e), mode, changed);
        keys.AddRewritten(e, changed);
    }
    TChinWordIDArray ids = RankOrder();
    SortReadings(ids, MoveDeletedLast(ids), keys, [this](int e) { return GetPinyinView(e); });
    SortIndexes[soPinyin].IDs = std::move(ids);
}

void TDictionary::SortByCantonese()
{
    const quint8 scheme = HeadwordOrderSettings(soCantonese).CantoneseScheme;
    TReadingKeys keys(Entries.Count);
    for (int e = 1; e <= Entries.Count; ++e) {
        const QByteArrayView stored = GetCantoneseView(e);
        if (scheme == 0 && RendersAsStored(stored)) {
            keys.AddStored(e, stored);
            continue;
        }
        QString rendered;
        RenderCantoneseRomanization(QString::fromUtf8(stored), scheme, rendered);
        keys.AddRewritten(e, rendered);
    }
    TChinWordIDArray ids = IdentityOrder(Entries.Count);
    SortReadings(ids, MoveDeletedLast(ids), keys, [this](int e) { return GetCantoneseView(e); });
    SortIndexes[soCantonese].IDs = std::move(ids);
}
