#include "platform/fonts/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

#include <utility>

namespace {

struct TFaceSubstitute {
    const char* FaceName;
    const char* Family;
};

// Serif faces stay serif and sans faces sans; the simplified Chinese faces
// get the SC cut and the traditional ones the TC cut, whose glyph shapes
// follow the script's conventions.
constexpr TFaceSubstitute FaceSubstitutes[] = {
    {"SimSun", "Noto Serif CJK SC"},
    {"NSimSun", "Noto Serif CJK SC"},
    {"PMingLiU", "Noto Serif CJK TC"},
    {"MingLiU", "Noto Serif CJK TC"},
    {"SimHei", "Noto Sans CJK SC"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    // The Chinese names of the same faces, as the settings' font lists
    // hold them (UTF-8).
    {"\u5b8b\u4f53", "Noto Serif CJK SC"},              // SimSun
    {"\u9ed1\u4f53", "Noto Sans CJK SC"},               // SimHei
    {"\u7d30\u660e\u9ad4", "Noto Serif CJK TC"},       // MingLiU
    {"\u65b0\u7d30\u660e\u9ad4", "Noto Serif CJK TC"}, // PMingLiU
};

}  // namespace

QString SubstituteFaceName(const QString& FaceName)
{
    for (const TFaceSubstitute& substitute : FaceSubstitutes) {
        if (FaceName.compare(QString::fromUtf8(substitute.FaceName), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(substitute.Family);
    }
    return FaceName;
}

void InstallFontSubstitutes()
{
    for (const TFaceSubstitute& substitute : FaceSubstitutes) {
        const QString face = QString::fromUtf8(substitute.FaceName);
        const QString family = QString::fromLatin1(substitute.Family);
        // insertSubstitutions appends (QFont keeps the names in lower
        // case): installing twice must not repeat one.
        if (!QFont::substitutes(face).contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitutions(face, {family});
    }
}
