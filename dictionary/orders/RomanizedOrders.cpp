// The Pinyin and Cantonese orders: whole readings compared the way the
// romanization index compares them (CompareRomanized). The comparison
// looks at the folded letters first; a byte key of those letters, made
// once per reading, sorts every reading into its group of equal letters,
// and only readings within one group are compared whole.
#include <cstring>
#include <vector>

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

constexpr quint64 NotPlain = ~quint64(0);
constexpr int MaxPlainTones = 19;

// Among readings with equal letter keys, those without v, V and capitals
// compare by length, then by their tones syllable by syllable (a tone digit
// right after a letter, before a separator or the end; no further tone
// first): the key packs the length and up to 19 tones of three bits.
// Other readings give NotPlain and are compared whole.
quint64 PlainToneKey(QByteArrayView text)
{
    quint64 tones = 0;
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'v' || c == 'V' || (c >= 'A' && c <= 'Z'))
            return NotPlain;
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

// The readings of the entries, each seen through a view: into the store,
// or into one buffer for readings that had to be rewritten.
class TReadingTexts {
public:
    explicit TReadingTexts(int Count)
        : m_views(size_t(Count) + 1), m_rewritten(size_t(Count) + 1, -1), m_length(size_t(Count) + 1, 0)
    {
    }

    void SetStored(int Entry, QByteArrayView Text) { m_views[size_t(Entry)] = Text; }
    void SetRewritten(int Entry, const QString& Text)
    {
        const QByteArray bytes = Text.toUtf8();
        m_rewritten[size_t(Entry)] = qint32(m_buffer.size());
        m_length[size_t(Entry)] = qint32(bytes.size());
        m_buffer.append(bytes);
    }
    // Call once every reading is set: the buffer no longer moves.
    const std::vector<QByteArrayView>& Views()
    {
        for (size_t e = 0; e < m_views.size(); ++e)
            if (m_rewritten[e] >= 0)
                m_views[e] = QByteArrayView(m_buffer.constData() + m_rewritten[e], m_length[e]);
        return m_views;
    }

private:
    std::vector<QByteArrayView> m_views;
    std::vector<qint32> m_rewritten;   // offset in m_buffer, -1 for a stored reading
    std::vector<qint32> m_length;      // of a rewritten reading
    QByteArray m_buffer;
};

// Sorts ids[1, live) by reading; ids that compare equal keep their order.
void SortReadings(TChinWordIDArray& ids, qsizetype live, const std::vector<QByteArrayView>& texts)
{
    qsizetype total = 0;
    for (const QByteArrayView& text : texts)
        total += text.size() + 2;
    QByteArray keys(total, Qt::Uninitialized);
    std::vector<qint32> keyAt(texts.size());
    std::vector<quint64> plain(texts.size());
    std::vector<quint64> prefix(texts.size());
    char* out = keys.data();
    for (size_t e = 1; e < texts.size(); ++e) {
        keyAt[e] = qint32(out - keys.constData());
        out = WriteLetterKey(texts[e], out);
        prefix[e] = KeyPrefix(keys.constData() + keyAt[e]);
        plain[e] = PlainToneKey(texts[e]);
    }
    const char* key = keys.constData();
    const auto whole = [&](int e) { return QByteArray::fromRawData(texts[size_t(e)].data(), texts[size_t(e)].size()); };
    const auto wholeLess = [&](int a, int b) {
        if (plain[size_t(a)] != NotPlain && plain[size_t(b)] != NotPlain)
            return plain[size_t(a)] < plain[size_t(b)];
        return CompareRomanized(whole(a), whole(b)) < 0;
    };
    StableSortByKey(ids, 1, live, [&](int e) { return prefix[size_t(e)]; },
                    [&](int a, int b) {
                        const int byKey = std::strcmp(key + keyAt[size_t(a)], key + keyAt[size_t(b)]);
                        return byKey != 0 ? byKey < 0 : wholeLess(a, b);
                    });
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
    TReadingTexts texts(Entries.Count);
    for (int e = 1; e <= Entries.Count; ++e) {
        if (mode <= 0 || !HasToneChangingChar(GetSimplifiedView(e))) {
            texts.SetStored(e, GetPinyinView(e));
            continue;
        }
        QString changed;
        ApplyToneSandhi(GetPinyin(e), GetSimplified(e), mode, changed);
        texts.SetRewritten(e, changed);
    }
    TChinWordIDArray ids = RankOrder();
    SortReadings(ids, MoveDeletedLast(ids), texts.Views());
    SortIndexes[soPinyin].IDs = std::move(ids);
}

void TDictionary::SortByCantonese()
{
    const quint8 scheme = HeadwordOrderSettings(soCantonese).CantoneseScheme;
    TReadingTexts texts(Entries.Count);
    for (int e = 1; e <= Entries.Count; ++e) {
        const QByteArrayView stored = GetCantoneseView(e);
        if (scheme == 0 && RendersAsStored(stored)) {
            texts.SetStored(e, stored);
            continue;
        }
        QString rendered;
        RenderCantoneseRomanization(QString::fromUtf8(stored), scheme, rendered);
        texts.SetRewritten(e, rendered);
    }
    TChinWordIDArray ids = IdentityOrder(Entries.Count);
    SortReadings(ids, MoveDeletedLast(ids), texts.Views());
    SortIndexes[soCantonese].IDs = std::move(ids);
}
