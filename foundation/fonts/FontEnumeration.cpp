/*
 * Lists font families by character set, from an installed source or else Qt's font database, and
 * keeps a cleaned list for each set once it has been asked for. IsFontInstalled tries the face
 * name substitution first and then those kept lists; AsciiFontName needs neither and works on the
 * name alone.
 */
#include "foundation/fonts/FontEnumeration.h"

#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "platform/fonts/FontSubstitutes.h"

namespace {

TFontFamilySource& FamilySource()
{
    static TFontFamilySource source;
    return source;
}

QHash<quint8, QStringList>& FaceNameLists()
{
    static QHash<quint8, QStringList> lists;
    return lists;
}

QStringList SystemFamilies(quint8 charset)
{
    switch (charset) {
    case CharsetAnsi: return QFontDatabase::families(QFontDatabase::Latin);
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
    // The kept lists came from the previous source and would go on answering for it. References
    // handed out by FontFaceNames end here.
    FaceNameLists().clear();
}

void EnumFontsByCharset(QStringList& list, quint8 charset)
{
    // An installed source replaces the system wholly, even when it returns an empty list.
    list = FamilySource() ? FamilySource()(charset) : SystemFamilies(charset);
}

const QStringList& FontFaceNames(quint8 charset)
{
    auto kept = FaceNameLists().constFind(charset);
    if (kept != FaceNameLists().constEnd())
        return *kept;
    QStringList names;
    EnumFontsByCharset(names, charset);
    names.removeIf([](const QString& name) { return name.startsWith(u'@'); });
    // A family that several foundries make comes as "C059 [urw]" and
    // "C059 [UKWN]"; the face name alone draws it.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    for (QString& name : names)
        name.remove(foundry);
    const auto before = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    // Sorting brings equal names together, which std::unique needs, so both comparisons must
    // ignore case alike. Being stable, the sort lets the spelling delivered first survive: "Arial"
    // before "ARIAL" keeps "Arial".
    std::stable_sort(names.begin(), names.end(), before);
    const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    names.erase(std::unique(names.begin(), names.end(), same), names.end());
    // The reference points into the hash, so it is good only until another list is inserted or the
    // lists are cleared.
    return *FaceNameLists().insert(charset, names);
}

// Each list is built only when the ones before it lack the name; a name found nowhere has all four
// built.
bool IsFontInstalled(const QString& FaceName)
{
    if (SubstituteFaceName(FaceName).compare(FaceName, Qt::CaseInsensitive) != 0)
        return true;
    // A face of one character set only (a Latin one) is not always listed
    // under all of them.
    for (quint8 charset : {CharsetAll, CharsetAnsi, CharsetSimplified, CharsetTraditional})
        if (FontFaceNames(charset).contains(FaceName, Qt::CaseInsensitive))
            return true;
    return false;
}

namespace {

struct TLocalizedFace {
    const char* Localized;   // UTF-8
    const char* English;
};

// The Chinese names Windows gives its Chinese faces, simplified and
// traditional spellings both.
constexpr TLocalizedFace LocalizedFaces[] = {
    {"\u5b8b\u4f53", "SimSun"},
    {"\u65b0\u5b8b\u4f53", "NSimSun"},
    {"\u9ed1\u4f53", "SimHei"},
    {"\u6977\u4f53", "KaiTi"},
    {"\u4eff\u5b8b", "FangSong"},
    {"\u5fae\u8f6f\u96c5\u9ed1", "Microsoft YaHei"},
    {"\u7d30\u660e\u9ad4", "MingLiU"},
    {"\u65b0\u7d30\u660e\u9ad4", "PMingLiU"},
    {"\u7ec6\u660e\u4f53", "MingLiU"},
    {"\u65b0\u7ec6\u660e\u4f53", "PMingLiU"},
    {"\u6a19\u6977\u9ad4", "DFKai-SB"},
    {"\u5fae\u8edf\u6b63\u9ed1\u9ad4", "Microsoft JhengHei"},
};

bool IsAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 127)
            return false;
    return true;
}

} // namespace

void AsciiFontName(const QString& faceName, QByteArray& asciiName)
{
    if (IsAscii(faceName)) {
        asciiName = faceName.toLatin1();
        return;
    }
    // Only a whole, exact name matches; a listed name with anything added goes on to the escapes
    // below.
    for (const TLocalizedFace& face : LocalizedFaces) {
        if (faceName == QString::fromUtf8(face.Localized)) {
            asciiName = face.English;
            return;
        }
    }
    asciiName.clear();
    for (QChar c : faceName) {
        if (c.unicode() > 127)
            asciiName += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
        else
            asciiName += char(c.unicode());
    }
}
