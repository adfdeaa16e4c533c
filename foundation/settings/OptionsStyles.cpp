// The named styles of the settings file: "Current Style" and the sections
// "Style 001" .. "Style 099", and the default fonts of a new style.
#include <QDir>

#include "foundation/fonts/FontEnumeration.h"
#include "foundation/fonts/FontText.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/files/IniFile.h"
#include "platform/text/Translation.h"

namespace {

// Every style section holds the keys of [Current Style]: the name, the
// character set, the scheme and the nine fonts.
const QString kCurrentStyle = SettingSection(skStyleName);
// These three names come from the settings table, so a numbered style section uses the same keys
// as [Current Style] and one read or write routine serves both.
const QString kStyleNameKey = SettingKeyName(skStyleName);
const QString kCharacterSetKey = SettingKeyName(skCharacterSet);
const QString kSchemeKey = SettingKeyName(skRomanizationScheme);
// Highest style number. The loops over the style slots run from 1 to this value, and a new style
// that would become number 100 is refused.
constexpr int kMaxStyles = 99;

// Key names of the nine fonts, in the order they are written and read.
const std::array<QString, 9> kFontKeys = {
    QStringLiteral("ChineseFontNormal"), QStringLiteral("ChineseFontBold"), QStringLiteral("ChineseFontItalic"),
    QStringLiteral("RomFontNormal"),     QStringLiteral("RomFontBold"),     QStringLiteral("RomFontItalic"),
    QStringLiteral("Def1FontNormal"),    QStringLiteral("Def1FontBold"),    QStringLiteral("Def1FontItalic"),
};

// Names compare without regard to case over their first 500 characters.
bool SameStyleName(const QString& a, const QString& b)
{
    // Also used on font names in InstalledFonts, so the case rule and the 500-character limit hold
    // there too.
    return a.left(500).toLower() == b.left(500).toLower();
}

// The preference lists of the default faces. Each ends with faces that
// Linux desktops commonly install.
const QStringList kLinuxSimplified = {"Noto Serif CJK SC", "Noto Sans CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei"};
const QStringList kLinuxTraditional = {"Noto Serif CJK TC", "Noto Sans CJK TC", "AR PL UMing TW", "WenQuanYi Zen Hei"};
const QStringList kLinuxLatin = {"Liberation Sans", "DejaVu Sans"};

const QStringList kSimplifiedBold = QStringList{"SimHei", "黑体", "MS Hei", "STXihei", "华文细黑", "FZDaHei-B02S", "方正大黑简体"};
const QStringList kSimplifiedItalic = QStringList{"AR PL ZenKai Uni", "AR PL KaitiM GB", "文鼎ＰＬ简中楷", "STKaiti", "华文楷体",
                                                  "KaiTi_GB2312", "楷体_GB2312", "STXingkai", "华文行楷", "FZKai-Z03S", "方正楷体简体"};
// Order is rank: the first installed entry wins. The bold and italic faces are appended so that a
// system with none of the normal faces still gets a known simplified face. Those two lists must
// stay defined above this one, because the constants are initialised in the order they are
// written.
const QStringList kSimplifiedNormal = QStringList{"SimSun", "宋体", "MS Song", "STSong", "华文宋体", "STZhongsong", "华文中宋",
                                                  "FangSong_GB2312", "仿宋_GB2312", "STFangsong", "华文仿宋", "NSimSun", "新宋体",
                                                  "Arial Unicode MS", "CERG Chinese Font", "AR PL SungtiL GB", "文鼎ＰＬ简报宋",
                                                  "DFSongStd"}
                                      + kSimplifiedBold + kSimplifiedItalic;
const QStringList kTraditionalBold = {"DFLiHeiBold(P)", "華康儷粗黑", "DFLiHeiBold", "華康新儷粗黑"};
const QStringList kTraditionalItalic = {"AR PL KaitiM Big5", "DFKai-SB", "標楷體"};
const QStringList kTraditionalNormal = QStringList{"MingLiu", "細明體", "PMingLiu", "新細明體", "AR PL Mingti2L Big5", "DFSongStd",
                                                   "SimSun", "宋体", "CERG Chinese Font", "Arial Unicode MS", "Lucida Sans Unicode"}
                                       + kTraditionalBold + kTraditionalItalic;
const QStringList kRomanization = {"Gentium Book Basic", "Gentium Basic", "Arial", "Times New Roman", "Gandhari Unicode",
                                   "Lucida Sans Unicode", "DejaVu Sans", "Courier New"};
const QStringList kDefinitions = {"Times New Roman", "Arial", "Gentium Book Basic", "Gentium Basic", "Gandhari Unicode",
                                  "Lucida Sans Unicode", "DejaVu Sans", "Courier New"};

// The installed faces of a character set, sorted without regard to case,
// each name once.
QStringList InstalledFonts(quint8 charset)
{
    // Sorting without regard to case puts equal names side by side, so comparing each name with
    // the last one kept is enough to drop repeats. Of "Arial" and "arial" only the one sorted
    // first stays.
    QStringList list;
    EnumFontsByCharset(list, charset);
    list.sort(Qt::CaseInsensitive);
    QStringList unique;
    for (const QString& name : list)
        if (unique.isEmpty() || !SameStyleName(unique.last(), name))
            unique.append(name);
    return unique;
}

QString Pick(const QStringList& installed, const QStringList& preference, const QString& fallback)
{
    QString name;
    TBWOptions::PickInstalledFont(installed, preference, fallback, name);
    return name;
}

// The normal Chinese face of the default style.
QString DefaultChineseFace(bool simplified, const QStringList& installed)
{
    // This test also protects the call of first() below, which needs a non-empty list.
    if (installed.isEmpty())
        return simplified ? QStringLiteral("SimSun") : QStringLiteral("MingLiu");
    // The Linux faces come last, so they are used only when no face of the main list is installed.
    // If neither list matches, the alphabetically first installed face is taken.
    return Pick(installed, simplified ? kSimplifiedNormal + kLinuxSimplified : kTraditionalNormal + kLinuxTraditional,
                installed.first());
}

// The normal font and two copies of it (InUse stays as the normal font had it).
void FillTriple(TBWFontArray& fonts, const QString& face, float size, TColor color)
{
    TBWFont& normal = fonts[0];
    normal.Name = face;
    normal.Size = size;
    normal.Style = 0;
    normal.Color = color;
    normal.ToneColor = color;
    normal.ToneNumsColoured = false;
    normal.ToneNumsRaised = false;
    normal.VerticalOffset = 0;
    // The copies are made after all fields of the normal font are set. Callers that want another
    // face or style for bold and italic must change fonts[1] and fonts[2] after this call.
    fonts[1] = normal;
    fonts[2] = normal;
}

} // namespace

QString TBWOptions::StyleSection(int n)
{
    // Pads the number with zeros to three digits: 7 gives "Style 007".
    return QStringLiteral("Style %1").arg(n, 3, 10, QLatin1Char('0'));
}

// Counts the sections that exist, which is not the highest number in use while there are gaps:
// styles 1 and 3 give 2. After CompactStyles the two are the same.
int TBWOptions::GetStyleCount() const
{
    int count = 0;
    for (int n = 1; n <= kMaxStyles; ++n)
        if (m_ini->SectionExists(StyleSection(n)))
            ++count;
    return count;
}

void TBWOptions::GetStyleName(int n, QString& name) const
{
    name = m_ini->ReadString(StyleSection(n), kStyleNameKey, QString());
}

// Gives the lowest number whose name matches, or -1 for an empty or unknown name. The search ends
// at the style count, so it covers every style only when the numbers have no gaps; with styles 1
// and 3 it would look at 1 and 2 alone.
int TBWOptions::FindStyle(const QString& name) const
{
    if (name.isEmpty())
        return -1;
    const int count = GetStyleCount();
    for (int n = 1; n <= count; ++n) {
        if (!m_ini->SectionExists(StyleSection(n)))
            continue;
        QString styleName;
        GetStyleName(n, styleName);
        if (SameStyleName(styleName, name))
            return n;
    }
    return -1;
}

// The output arguments are always filled: with the stored style and true, or with a complete
// default style and false. A caller passing its live fields therefore never keeps a half-read
// mixture.
bool TBWOptions::LoadStyle(const QString& name, TCharacterSet& characterSet, TRomanizationScheme& scheme,
                           TBWFontArray& chineseFonts, TBWFontArray& romFonts, TBWFontArray& defFonts)
{
    QString section = kCurrentStyle;
    if (name != kCurrentStyle) {
        const int n = FindStyle(name);
        section = n > 0 ? StyleSection(n) : QString();
    }
    bool ok = !section.isEmpty();
    if (ok) {
        // A missing key reads as -1 and fails the checks below. The scheme's range is tested
        // before the cast to quint8, since 256 would otherwise wrap to 0 and could pass as another
        // scheme.
        const int charSet = m_ini->ReadInteger(section, kCharacterSetKey, -1);
        const int code = m_ini->ReadInteger(section, kSchemeKey, -1);
        ok = (charSet == 1 || charSet == 2) && code >= 0 && code <= 255 && IsValidScheme(quint8(code));
        if (ok) {
            characterSet = TCharacterSet(charSet);
            scheme = TRomanizationScheme(code);
        }
    }
    // The order must match kFontKeys, because the index i pairs each font with its key.
    // WriteStyleKeys lists the fonts in the same order.
    TBWFont* fonts[9] = {&chineseFonts[0], &chineseFonts[1], &chineseFonts[2], &romFonts[0], &romFonts[1],
                         &romFonts[2],     &defFonts[0],     &defFonts[1],     &defFonts[2]};
    // Stops at the first font text that cannot be read. Fonts before it have already been
    // overwritten, which is why the failure branch rebuilds all nine.
    for (int i = 0; ok && i < 9; ++i)
        ok = TextToFont(m_ini->ReadString(section, kFontKeys[i], QString()), *fonts[i], false, false);
    if (!ok) {
        characterSet = 1;
        scheme = rsPinyinMarks;
        BuildDefaultStyleFonts(true, chineseFonts, romFonts, defFonts);
    }
    return ok;
}

void TBWOptions::WriteStyle(const QString& name, TCharacterSet characterSet, TRomanizationScheme scheme,
                            const TBWFontArray& chineseFonts, const TBWFontArray& romFonts, const TBWFontArray& defFonts)
{
    // While the program is still starting, the style stays in the memory image and this call does
    // not ask for a write.
    if (WriteStyleKeys(name, characterSet, scheme, chineseFonts, romFonts, defFonts) && AppInitialized)
        Flush(true);
}

bool TBWOptions::WriteStyleKeys(const QString& name, TCharacterSet characterSet, TRomanizationScheme scheme,
                                const TBWFontArray& chineseFonts, const TBWFontArray& romFonts,
                                const TBWFontArray& defFonts)
{
    QString section = kCurrentStyle;
    // An empty name or "Current Style" writes to the current section and leaves its name key
    // alone; SetStyleName maintains that key.
    if (!name.isEmpty() && name != kCurrentStyle) {
        int n = FindStyle(name);
        if (n <= 0) {
            // The next number is free only because the styles are kept without gaps: with three
            // styles the new one becomes "Style 004". The limit is tested before anything is
            // written, so a refusal leaves the image unchanged.
            n = GetStyleCount() + 1;
            if (n > kMaxStyles) {
                ShowMessageBox(nullptr, _("No more than %1 styles can be saved. Delete a style first.").arg(kMaxStyles),
                               _("Brushwell"), mbOk | mbIconWarning);
                return false;
            }
        }
        section = StyleSection(n);
        // Written for an existing style too, so saving "my style" over "My Style" takes over the
        // new spelling.
        m_ini->WriteString(section, kStyleNameKey, name);
    }
    m_ini->WriteInteger(section, kCharacterSetKey, characterSet);
    m_ini->WriteInteger(section, kSchemeKey, scheme);
    const TBWFont* fonts[9] = {&chineseFonts[0], &chineseFonts[1], &chineseFonts[2], &romFonts[0], &romFonts[1],
                               &romFonts[2],     &defFonts[0],     &defFonts[1],     &defFonts[2]};
    for (int i = 0; i < 9; ++i) {
        QString text;
        FontToText(*fonts[i], i >= 3 && i < 6, text);   // romanization fonts always carry all eight items
        m_ini->WriteString(section, kFontKeys[i], text);
    }
    CompactStyles();
    return true;
}

void TBWOptions::SaveCurrentStyle()
{
    WriteStyle(kCurrentStyle, CharacterSet, RomanizationScheme, ChineseFonts, RomFonts, Def1Fonts);
}

void TBWOptions::StoreCurrentStyle()
{
    WriteStyleKeys(kCurrentStyle, CharacterSet, RomanizationScheme, ChineseFonts, RomFonts, Def1Fonts);
}

// A name that matches no stored style is replaced by an empty one, meaning that the current values
// belong to no named style. Changes the image only; the caller decides when to save.
void TBWOptions::SetStyleName(const QString& name)
{
    StyleName = FindStyle(name) > 0 ? name : QString();
    m_ini->WriteString(kCurrentStyle, kStyleNameKey, StyleName);
}

void TBWOptions::SelectStyle(const QString& name)
{
    if (LoadStyle(name, CharacterSet, RomanizationScheme, ChineseFonts, RomFonts, Def1Fonts)) {
        // The name goes into the image before SaveCurrentStyle, so that the same write carries
        // both the name and the values.
        SetStyleName(name);
        SaveCurrentStyle();
    }
}

void TBWOptions::LoadCurrentStyle()
{
    // Must come first: the lookups below go through FindStyle, which relies on numbering without
    // gaps.
    CompactStyles();
    if (m_ini->SectionExists(kCurrentStyle)) {
        // Passing the stored name through SetStyleName clears it if that style no longer exists. A
        // name that survives takes precedence: the values are then read from the named style, not
        // from [Current Style].
        SetStyleName(m_ini->ReadString(kCurrentStyle, kStyleNameKey, QString()));
        const QString source = StyleName.isEmpty() ? kCurrentStyle : StyleName;
        // On failure LoadStyle has already put defaults into the fields. They no longer match the
        // named style, so the name is cleared.
        if (!LoadStyle(source, CharacterSet, RomanizationScheme, ChineseFonts, RomFonts, Def1Fonts) && !StyleName.isEmpty())
            SetStyleName(QString());
    } else {
        SetStyleName(QString());
        SetCharacterSet(1);
        SetRomanizationScheme(rsPinyinMarks);
        BuildDefaultStyleFonts(true, ChineseFonts, RomFonts, Def1Fonts);
    }
    // Writes back what was settled on, so a missing or unreadable current section is replaced by a
    // complete one.
    SaveCurrentStyle();
}

void TBWOptions::DeleteStyle(int n)
{
    if (n < 1 || n > kMaxStyles || !m_ini->SectionExists(StyleSection(n)))
        return;
    m_ini->EraseSection(StyleSection(n));
    // Closes the gap, which renumbers the later styles: deleting 2 of 4 turns 3 into 2 and 4 into
    // 3. Numbers a caller obtained earlier must be looked up again.
    CompactStyles();
    Flush(true);
}

void TBWOptions::RenameStyle(const QString& oldName, const QString& newName)
{
    // Compaction drops a style without a name, so an empty name would
    // delete the style instead of renaming it.
    if (newName.isEmpty())
        return;
    int a = FindStyle(oldName);
    const int b = FindStyle(newName);
    // Names differing only in case find the same style, so a equals b and nothing changes. Without
    // this test the style would be deleted below as its own rival.
    if (a <= 0 || a == b)
        return;
    // The style that already bears the new name gives way. It must go before the name is written,
    // since compaction keeps the lower number and could drop the renamed style instead. Renaming
    // style 5 to the name of style 2 deletes 2, and the renamed style is then number 4.
    if (b > 0) {
        DeleteStyle(b);
        a = FindStyle(oldName);   // the deletion renumbers the styles after b
    }
    m_ini->WriteString(StyleSection(a), kStyleNameKey, newName);
    CompactStyles();
    Flush(true);
}

void TBWOptions::MoveSection(const QString& source, const QString& target)
{
    // The lines are read before either section is erased. Erasing the target as well keeps its old
    // keys from mixing with the moved ones.
    const QStringList lines = m_ini->ReadSectionValues(source);
    m_ini->EraseSection(source);
    m_ini->EraseSection(target);
    for (const QString& line : lines)
        m_ini->AppendLine(target, line);
}

// One pass over the slots; true when it changed anything. A slot needs
// filling when it is missing, nameless or repeats an earlier style's name;
// it receives the next existing style. With nothing left to move, a slot
// that still needs filling is dropped.
bool TBWOptions::CompactStylesPass(bool& deleted)
{
    bool changed = false;
    for (int i = 1; i <= kMaxStyles; ++i) {
        const bool exists = m_ini->SectionExists(StyleSection(i));
        bool needsFilling = !exists;
        if (exists) {
            QString name;
            GetStyleName(i, name);
            // When slot i is reached, the slots before it have been filled, so the style count is
            // at least i and the search gets as far as i itself. A smaller result means an earlier
            // style has this name; a nameless style gives -1 and is caught by the same test.
            needsFilling = FindStyle(name) < i;
        }
        if (!needsFilling)
            continue;
        int next = i + 1;
        while (next <= kMaxStyles && !m_ini->SectionExists(StyleSection(next)))
            ++next;
        // No style exists above slot i, so a duplicate or nameless one here is erased and the pass
        // can end.
        if (next > kMaxStyles) {
            if (exists) {
                m_ini->EraseSection(StyleSection(i));
                deleted = true;
                changed = true;
            }
            break;
        }
        // Overwrites whatever slot i held, which is how a duplicate in the middle of the list
        // disappears.
        MoveSection(StyleSection(next), StyleSection(i));
        changed = true;
    }
    return changed;
}

void TBWOptions::CompactStyles()
{
    // One pass can leave a duplicate behind (a moved style is not tested
    // again in its pass): repeat until a pass finds nothing to do.
    bool deleted = false;
    // Example: 1 is A, 2 is missing, 3 is A, 4 is B. The first pass moves A to 2 and B to 3, the
    // second finds A repeated in 2 and moves B over it, the third changes nothing. Each change
    // moves a style to a lower number or erases one, so the loop ends.
    while (CompactStylesPass(deleted)) {
    }
    if (deleted)
        Flush(true);
}

void TBWOptions::PickInstalledFont(const QStringList& installed, const QStringList& preference,
                                   const QString& fallback, QString& name)
{
    // The order of the preference list decides, not that of the installed fonts. The name returned
    // has the spelling of the preference list, which may differ in case from the installed one.
    for (const QString& candidate : preference) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            name = candidate;
            return;
        }
    }
    name = fallback;
}

void TBWOptions::BuildDefaultStyleFonts(bool simplified, TBWFontArray& chineseFonts, TBWFontArray& romFonts,
                                        TBWFontArray& defFonts)
{
    QStringList installed = InstalledFonts(simplified ? CharsetSimplified : CharsetTraditional);
    const QString normal = DefaultChineseFace(simplified, installed);
    // Both start as the normal face, so they remain equal to it when no font is installed or no
    // preferred face is found.
    QString bold = normal;
    QString italic = normal;
    if (!installed.isEmpty()) {
        bold = Pick(installed, simplified ? kSimplifiedBold + kLinuxSimplified : kTraditionalBold + kLinuxTraditional, normal);
        italic = Pick(installed, simplified ? kSimplifiedItalic + kLinuxSimplified : kTraditionalItalic + kLinuxTraditional,
                      normal);
    }
    FillTriple(chineseFonts, normal, 14, AutomaticColor);
    chineseFonts[1].Name = bold;
    chineseFonts[2].Name = italic;
    // A separate bold or italic face gets no style flag, as the face itself makes the difference.
    // With SimSun and SimHei installed, bold is SimHei with style 0; with SimSun alone, it is
    // SimSun with fsBold.
    chineseFonts[1].Style = bold == normal ? fsBold : 0;
    chineseFonts[2].Style = italic == normal ? fsItalic : 0;

    // Romanization and definitions are not tied to a Chinese character set, so the list is read
    // again over all fonts.
    installed = InstalledFonts(CharsetAll);
    const QString romFace = installed.isEmpty() ? QStringLiteral("MingLiu") : Pick(installed, kRomanization + kLinuxLatin, installed.first());
    const QString defFace = installed.isEmpty() ? QStringLiteral("MingLiu") : Pick(installed, kDefinitions + kLinuxLatin, installed.first());
    FillTriple(romFonts, romFace, 10, 0x0000FF);
    // FillTriple has just copied style 0 into all three fonts, so the flags are set after it. Here
    // the three share one face and differ only by flag.
    romFonts[1].Style = fsBold;
    romFonts[2].Style = fsItalic;
    FillTriple(defFonts, defFace, 8, 0xFF0000);
    defFonts[1].Style = fsBold;
    defFonts[2].Style = fsItalic;
}

QString TBWOptions::GetDefaultSimplifiedFontName()
{
    return DefaultChineseFace(true, InstalledFonts(CharsetSimplified));
}

QString TBWOptions::GetDefaultTraditionalFontName()
{
    // An empty field means not determined yet. The fonts are enumerated on the first call and the
    // result is kept, unlike the simplified name, which is worked out on each call.
    if (DefaultTraditionalFontName.isEmpty())
        DefaultTraditionalFontName = DefaultChineseFace(false, InstalledFonts(CharsetTraditional));
    return DefaultTraditionalFontName;
}
