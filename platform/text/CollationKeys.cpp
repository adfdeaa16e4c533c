#include "platform/text/CollationKeys.h"

#include <unicode/ucol.h>

TCollationKeys::TCollationKeys(bool IgnoreCase, const QLocale& Locale)
{
    if (Locale.language() == QLocale::C)
        return;
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(Locale.bcp47Name().replace(u'-', u'_').toLatin1().constData(), &status);
    if (U_FAILURE(status)) {
        m_collator = nullptr;
        return;
    }
    const auto set = [this](UColAttribute attribute, UColAttributeValue value) {
        UErrorCode ignored = U_ZERO_ERROR;
        ucol_setAttribute(m_collator, attribute, value, &ignored);
    };
    set(UCOL_NORMALIZATION_MODE, UCOL_ON);
    set(UCOL_STRENGTH, IgnoreCase ? UCOL_SECONDARY : UCOL_DEFAULT_STRENGTH);
    set(UCOL_NUMERIC_COLLATION, UCOL_OFF);
    set(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE);
}

TCollationKeys::~TCollationKeys()
{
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
    // Room for a typical key; a longer one is written again at its size.
    int room = 16 + 3 * length;
    Keys.resize(at + room);
    int size = ucol_getSortKey(m_collator, text, length, reinterpret_cast<uint8_t*>(Keys.data() + at), room);
    if (size > room) {
        room = size;
        Keys.resize(at + room);
        size = ucol_getSortKey(m_collator, text, length, reinterpret_cast<uint8_t*>(Keys.data() + at), room);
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
