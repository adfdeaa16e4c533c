#include "foundation/fonts/FontEnumeration.h"

#include <QFontDatabase>

namespace {

TFontFamilySource& FamilySource()
{
    static TFontFamilySource source;
    return source;
}

QStringList SystemFamilies(quint8 charset)
{
    switch (charset) {
    case CharsetAll: return QFontDatabase::families();
    case CharsetSimplified: return QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    case CharsetTraditional: return QFontDatabase::families(QFontDatabase::TraditionalChinese);
    default: return {};
    }
}

} // namespace

void SetFontFamilySource(TFontFamilySource source)
{
    FamilySource() = std::move(source);
}

void EnumFontsByCharset(QStringList& list, quint8 charset)
{
    list = FamilySource() ? FamilySource()(charset) : SystemFamilies(charset);
}

void AsciiFontName(const QString& faceName, QByteArray& asciiName)
{
    asciiName = faceName.toLocal8Bit();
}
