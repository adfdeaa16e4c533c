// Short texts handed out shared.
#include "document/import/SharedTexts.h"

#include <algorithm>

namespace {

quint32 SlotOf(QStringView Text, int Bits)
{
    quint32 h = quint32(Text.size());
    for (QChar ch : Text)
        h = h * 31 + ch.unicode();
    // The high bits of the product mix all the characters.
    return (h * 0x9E3779B1u) >> (32 - Bits);
}

} // namespace

const TWordText& TSharedTexts::Get(QStringView Text)
{
    if (Text.size() > MaxLength || Text.isEmpty()) {
        m_copy = Text.toString();
        return m_copy;
    }
    TWordText& slot = m_slots[SlotOf(Text, SlotBits)];
    if (QStringView(slot.Text()) != Text)
        slot = Text.toString();
    return slot;
}
