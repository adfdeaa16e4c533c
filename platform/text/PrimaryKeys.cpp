#include "platform/text/PrimaryKeys.h"

#include <algorithm>
#include <cstring>

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

namespace {

// The iterator gives a weight longer than 16 bits as two elements, the
// second marked as a continuation.
constexpr quint32 ContinuationMark = 0xC0;

bool IsContinuation(quint32 element)
{
    return (element & ContinuationMark) == ContinuationMark;
}

// Whether any of the collator's contractions (prefixes included) is made
// of ASCII characters only: these characters would not always weigh the
// same in an ASCII text, which then cannot be coded by table. (Root has
// "l·": a contraction with another character never applies there.)
bool AsciiContractions(const UCollator* collator)
{
    UErrorCode status = U_ZERO_ERROR;
    USet* contractions = uset_openEmpty();
    ucol_getContractionsAndExpansions(collator, contractions, nullptr, true, &status);
    bool found = U_FAILURE(status);
    UChar text[64];
    for (int32_t i = 0, n = uset_getItemCount(contractions); i < n && !found; ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        status = U_ZERO_ERROR;
        const int32_t length = uset_getItem(contractions, i, &start, &end, text, 64, &status);
        if (U_FAILURE(status))
            found = true;
        else if (length > 0)
            found = std::all_of(text, text + length, [](UChar c) { return c < 0x80; });
    }
    uset_close(contractions);
    return found;
}

} // namespace

std::unique_ptr<TPrimaryKeys> TPrimaryKeys::Create(const UCollator* Collator)
{
    UErrorCode status = U_ZERO_ERROR;
    if (!Collator || ucol_getReorderCodes(Collator, nullptr, 0, &status) != 0)
        return nullptr;
    status = U_ZERO_ERROR;
    UCollationElements* elements = ucol_openElements(Collator, nullptr, 0, &status);
    if (U_FAILURE(status))
        return nullptr;
    std::unique_ptr<TPrimaryKeys> keys(new TPrimaryKeys(elements));
    if (!keys->ReadAsciiWeights(Collator))
        return nullptr;
    return keys;
}

TPrimaryKeys::TPrimaryKeys(UCollationElements* Elements)
    : m_elements(Elements)
{
}

TPrimaryKeys::~TPrimaryKeys()
{
    ucol_closeElements(m_elements);
}

// The primaries of the text in order, ignorable elements left out.
std::vector<quint32> TPrimaryKeys::PrimariesOf(QStringView Text)
{
    std::vector<quint32> primaries;
    UErrorCode status = U_ZERO_ERROR;
    ucol_setText(m_elements, reinterpret_cast<const UChar*>(Text.utf16()), int32_t(Text.size()), &status);
    if (U_FAILURE(status))
        return primaries;
    bool lastHadPrimary = false;
    for (;;) {
        const int32_t element = ucol_next(m_elements, &status);
        if (element == UCOL_NULLORDER || U_FAILURE(status))
            break;
        const quint32 e = quint32(element);
        if (IsContinuation(e)) {
            if (lastHadPrimary)
                primaries.back() |= e >> 16;
            continue;
        }
        lastHadPrimary = (e & 0xFFFF0000u) != 0;
        if (lastHadPrimary)
            primaries.push_back(e & 0xFFFF0000u);
    }
    return primaries;
}

// The codes: the ASCII primaries P0 < P1 < ... are the odd bytes 3, 5, ...;
// any other primary is the even byte of the gap it falls in (2 below P0,
// 4 between P0 and P1, ...) followed by its 32 bits in five bytes of seven
// bits each, top bit set. Every code is free of zero bytes and none is the
// start of another, so the codes of two texts compare as their primaries.
bool TPrimaryKeys::ReadAsciiWeights(const UCollator* Collator)
{
    std::array<std::vector<quint32>, 128> primaries;
    for (char16_t c = 0; c < 128; ++c) {
        primaries[c] = PrimariesOf(QStringView(&c, 1));
        m_asciiPrimaries.insert(m_asciiPrimaries.end(), primaries[c].begin(), primaries[c].end());
    }
    std::sort(m_asciiPrimaries.begin(), m_asciiPrimaries.end());
    m_asciiPrimaries.erase(std::unique(m_asciiPrimaries.begin(), m_asciiPrimaries.end()), m_asciiPrimaries.end());
    if (m_asciiPrimaries.size() > 126)   // the codes would not fit in a byte
        return false;
    m_asciiByTable = !AsciiContractions(Collator);
    for (int c = 0; c < 128 && m_asciiByTable; ++c) {
        QByteArray code;
        for (quint32 p : primaries[c])
            AppendCode(p, code);
        if (code.size() > MaxCodeBytes)
            m_asciiByTable = false;
        else
            std::memcpy(m_asciiCodes[c].data(), code.constData(), size_t(code.size()));
    }
    return true;
}

void TPrimaryKeys::AppendCode(quint32 Primary, QByteArray& Keys) const
{
    const auto at = std::lower_bound(m_asciiPrimaries.begin(), m_asciiPrimaries.end(), Primary);
    const int gap = int(at - m_asciiPrimaries.begin());
    if (at != m_asciiPrimaries.end() && *at == Primary) {
        Keys.append(char(3 + 2 * gap));
        return;
    }
    Keys.append(char(2 + 2 * gap));
    for (int shift = 28; shift >= 0; shift -= 7)
        Keys.append(char(0x80 | ((Primary >> shift) & 0x7F)));
}

template <typename TText>
int TPrimaryKeys::AppendAsciiKey(TText Text, QByteArray& Keys) const
{
    const qsizetype at = Keys.size();
    Keys.resize(at + Text.size() * MaxCodeBytes + 1);
    char* out = Keys.data() + at;
    for (qsizetype i = 0; i < Text.size(); ++i)
        for (const char* code = m_asciiCodes[QChar(Text[i]).unicode()].data(); *code; ++code)
            *out++ = *code;
    *out = '\0';
    const int length = int(out - (Keys.constData() + at));
    Keys.resize(at + length + 1);
    return length;
}

int TPrimaryKeys::AppendKey(QLatin1String Text, QByteArray& Keys)
{
    const bool ascii = std::all_of(Text.begin(), Text.end(), [](char c) { return quint8(c) < 0x80; });
    if (ascii && m_asciiByTable)
        return AppendAsciiKey(Text, Keys);
    return AppendKey(QStringView(QString(Text)), Keys);
}

int TPrimaryKeys::AppendKey(QStringView Text, QByteArray& Keys)
{
    const bool ascii = std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii && m_asciiByTable)
        return AppendAsciiKey(Text, Keys);
    const qsizetype at = Keys.size();
    for (quint32 p : PrimariesOf(Text))
        AppendCode(p, Keys);
    Keys.append('\0');
    return int(Keys.size() - at - 1);
}
