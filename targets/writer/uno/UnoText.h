#pragma once
// QString and OUString, both UTF-16, converted with explicit lengths
// (sal_Unicode is unsigned short here, so no u"" literal makes an OUString).
#include <QString>

#include <rtl/ustring.hxx>

rtl::OUString ToOUString(const QString& Text);
QString FromOUString(const rtl::OUString& Text);
