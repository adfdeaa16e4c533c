/*
 * Copies UTF-16 text between Qt and UNO strings by length, so embedded null characters survive.
 */
#include "targets/writer/uno/UnoText.h"

rtl::OUString ToOUString(const QString& Text)
{
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(Text.utf16()), sal_Int32(Text.size()));
}

QString FromOUString(const rtl::OUString& Text)
{
    return QString(reinterpret_cast<const QChar*>(Text.getStr()), Text.getLength());
}
