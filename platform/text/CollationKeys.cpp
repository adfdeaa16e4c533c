#include "platform/text/CollationKeys.h"

#include <algorithm>

#include <QHash>

#include <unicode/ucol.h>

namespace {

// A collator set up as QCollator sets up its own; nullptr when the locale
// has none.
UCollator* OpenCollator(const QByteArray& Name, bool IgnoreCase, bool Normalize)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(Name.constData(), &status);
    if (U_FAILURE(status))
        return nullptr;
    const auto set = [collator](UColAttribute attribute, UColAttributeValue value) {
        UErrorCode ignored = U_ZERO_ERROR;
        ucol_setAttribute(collator, attribute, value, &ignored);
    };
    set(UCOL_NORMALIZATION_MODE, Normalize ? UCOL_ON : UCOL_OFF);
    set(UCOL_STRENGTH, IgnoreCase ? UCOL_SECONDARY : UCOL_DEFAULT_STRENGTH);
    set(UCOL_NUMERIC_COLLATION, UCOL_OFF);
    set(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE);
    return collator;
}

} // namespace

TCollationKeys::TCollationKeys(bool IgnoreCase, const QLocale& Locale)
{
    if (Locale.language() == QLocale::C)
        return;
    const QByteArray name = Locale.bcp47Name().replace(u'-', u'_').toLatin1();
    m_collator = OpenCollator(name, IgnoreCase, true);
    if (m_collator) {
        m_asciiCollator = OpenCollator(name, IgnoreCase, false);
        m_primaryKeys = TPrimaryKeys::Create(m_collator);
    }
}

bool TCollationKeys::LoweredAsciiPrimaryKeysAreFull() const
{
    if (!m_primaryKeys)
        return true;
    if (!m_loweredAsciiFull)
        m_loweredAsciiFull = CheckLoweredAsciiPrimaryKeys();
    return *m_loweredAsciiFull;
}

// A text of ASCII characters is coded character by character (when the
// table is used), so two such texts have equal primary keys when their
// characters have, one by one, the same one-byte code, or no code and are
// left out. If every character without a code weighs nothing at any level
// and characters of the same code have the same key, the texts have the
// same weights at every level, and so equal keys. The capitals A-Z are left
// out of the check: they share their codes with the small letters.
bool TCollationKeys::CheckLoweredAsciiPrimaryKeys() const
{
    if (!m_primaryKeys->AsciiCodedByTable())
        return false;
    QByteArray emptyKey;
    AppendKey(QStringView(), emptyKey);
    QHash<QByteArray, QByteArray> keyOfCode;
    for (char16_t c = 0; c < 0x80; ++c) {
        if (c >= u'A' && c <= u'Z')
            continue;
        const QStringView text(&c, 1);
        QByteArray code;
        QByteArray key;
        const int codeLength = m_primaryKeys->AppendKey(text, code);
        AppendKey(text, key);
        if (codeLength > 1 || (codeLength == 0 && key != emptyKey))
            return false;
        if (codeLength == 1 && keyOfCode.value(code, key) != key)
            return false;
        keyOfCode.insert(code, key);
    }
    return true;
}

TCollationKeys::~TCollationKeys()
{
    m_primaryKeys.reset();
    if (m_asciiCollator)
        ucol_close(m_asciiCollator);
    if (m_collator)
        ucol_close(m_collator);
}

int TCollationKeys::AppendKey(QStringView Text, QByteArray& Keys) const
{
    const qsizetype at = Keys.size();
    if (!m_collator) {
        Keys.append(Text.toUtf8());
        Keys.append('\0');
        return int(Keys.size() - at - 1);
    }
    const auto* text = reinterpret_cast<const UChar*>(Text.utf16());
    const int length = int(Text.size());
    const bool ascii = std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() < 0x80; });
    UCollator* const collator = ascii && m_asciiCollator ? m_asciiCollator : m_collator;
    // Room for a typical key; a longer one is written again at its size.
    int room = 16 + 3 * length;
    Keys.resize(at + room);
    int size = ucol_getSortKey(collator, text, length, reinterpret_cast<uint8_t*>(Keys.data() + at), room);
    if (size > room) {
        room = size;
        Keys.resize(at + room);
        size = ucol_getSortKey(collator, text, length, reinterpret_cast<uint8_t*>(Keys.data() + at), room);
    }
    if (size <= 0) {   // no key could be made: an empty one
        Keys.resize(at);
        Keys.append('\0');
        return 0;
    }
    // The key's size counts its zero byte.
    Keys.resize(at + size);
    return size - 1;
}

int TCollationKeys::AppendPrimaryKey(QStringView Text, QByteArray& Keys)
{
    return m_primaryKeys ? m_primaryKeys->AppendKey(Text, Keys) : AppendKey(Text, Keys);
}

int TCollationKeys::AppendPrimaryKey(QLatin1String Text, QByteArray& Keys)
{
    return m_primaryKeys ? m_primaryKeys->AppendKey(Text, Keys) : AppendKey(QString(Text), Keys);
}
