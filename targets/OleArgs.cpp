/*
 * Stores call arguments in a fixed array and returns references into it, so a reference shows
 * whatever was last written to its slot.
 */
#include "targets/OleArgs.h"

#include <QString>

std::array<QVariant, 9> OleArgSlots;

namespace {

QVariant& Slot(int slot)
{
    // Slot 1 is element 0; 0 counts as 1.
    return OleArgSlots[std::size_t(qBound(1, slot, 9) - 1)];
}

}  // namespace

QVariant& OleArgInt(int value, int slot)
{
    QVariant& arg = Slot(slot);
    arg = QVariant::fromValue<qint32>(value);
    return arg;
}

QVariant& OleArgStr(const QString& value, int slot)
{
    QVariant& arg = Slot(slot);
    arg = value;
    return arg;
}

void ClearOleArgSlots()
{
    for (QVariant& arg : OleArgSlots)
        arg.clear();
}

bool IsVariantEmpty(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}
