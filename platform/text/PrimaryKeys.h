#pragma once
// Short collation keys that look only at the letters: the primary weights
// of a collator (base letters, digits, punctuation, ignoring accents and
// case), coded so that comparing two keys with strcmp gives the order of
// the collator's full keys wherever the keys differ. Texts whose primary
// keys are equal are ordered by their full keys. A sort of many texts
// makes the cheap key of each and the full key only of the few that tie.
//
// The weights are read from the collator itself, through its element
// iterator. The weights of the ASCII characters are read once; a text of
// those characters is then coded by table without the collator, which is
// sound as long as no ASCII character takes part in a contraction (then
// every text goes through the iterator).
#include <QByteArray>
#include <QLatin1String>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

struct UCollator;
struct UCollationElements;

class TPrimaryKeys {
public:
    // nullptr when the collator's primaries cannot be read this way (a
    // locale that reorders scripts: the iterator's weights are not yet
    // reordered).
    static std::unique_ptr<TPrimaryKeys> Create(const UCollator* Collator);
    ~TPrimaryKeys();
    TPrimaryKeys(const TPrimaryKeys&) = delete;
    TPrimaryKeys& operator=(const TPrimaryKeys&) = delete;

    // Append the key of Text and its zero byte to Keys; return the key's
    // length without the zero byte.
    int AppendKey(QStringView Text, QByteArray& Keys);
    int AppendKey(QLatin1String Text, QByteArray& Keys);
    // Whether texts of ASCII characters are coded character by character,
    // each character's code the same wherever it stands.
    bool AsciiCodedByTable() const { return m_asciiByTable; }

private:
    explicit TPrimaryKeys(UCollationElements* Elements);
    bool ReadAsciiWeights(const UCollator* Collator);
    std::vector<quint32> PrimariesOf(QStringView Text);
    void AppendCode(quint32 Primary, QByteArray& Keys) const;
    template <typename TText>
    int AppendAsciiKey(TText Text, QByteArray& Keys) const;

    UCollationElements* m_elements;
    // The distinct primaries of the ASCII characters, ascending.
    std::vector<quint32> m_asciiPrimaries;
    // The code of each ASCII character: up to MaxCodeBytes bytes, zero-ended.
    static constexpr int MaxCodeBytes = 7;
    std::array<std::array<char, MaxCodeBytes + 1>, 128> m_asciiCodes{};
    bool m_asciiByTable = false;
};
