/*
 * Works out which font each part of a converted word gets. AssignConversionFonts walks the word
 * records and lets AssignWordFonts complete one at a time: fonts read from the source text come
 * first, gaps are filled from the options, and face names are settled last. The options' font
 * arrays are indexed by style, 0 normal, 1 bold and 2 italic, and the style found for the
 * characters picks the entry for the reading and the definition as well.
 */
#include "targets/ConversionFonts.h"

#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "targets/AppInterface.h"

using namespace Qt::Literals::StringLiterals;

const QStringList SimplifiedFontNames = {
    u"SimSun"_s,        u"宋体"_s,           u"MS Song"_s,         u"STSong"_s,          u"华文宋体"_s,
    u"STZhongsong"_s,   u"华文中宋"_s,       u"FangSong_GB2312"_s, u"仿宋_GB2312"_s,     u"STFangsong"_s,
    u"华文仿宋"_s,      u"NSimSun"_s,        u"新宋体"_s,          u"Arial Unicode MS"_s, u"CERG Chinese Font"_s,
    u"AR PL SungtiL GB"_s, u"文鼎ＰＬ简报宋"_s, u"DFSongStd"_s,     u"SimHei"_s,          u"黑体"_s,
    u"MS Hei"_s,        u"STXihei"_s,        u"华文细黑"_s,        u"FZDaHei-B02S"_s,    u"方正大黑简体"_s,
    u"AR PL ZenKai Uni"_s, u"AR PL KaitiM GB"_s, u"文鼎ＰＬ简中楷"_s, u"STKaiti"_s,        u"华文楷体"_s,
    u"KaiTi_GB2312"_s,  u"楷体_GB2312"_s,    u"STXingkai"_s,       u"华文行楷"_s,        u"FZKai-Z03S"_s,
    u"方正楷体简体"_s,
};

const QStringList TraditionalFontNames = {
    u"MingLiu"_s,       u"細明體"_s,         u"PMingLiu"_s,        u"新細明體"_s,        u"AR PL Mingti2L Big5"_s,
    u"DFSongStd"_s,     u"SimSun"_s,         u"宋体"_s,            u"CERG Chinese Font"_s, u"Arial Unicode MS"_s,
    u"Lucida Sans Unicode"_s, u"DFLiHeiBold(P)"_s, u"華康儷粗黑"_s, u"DFLiHeiBold"_s,     u"華康新儷粗黑"_s,
    u"AR PL KaitiM Big5"_s, u"DFKai-SB"_s,   u"標楷體"_s,
};

namespace {

// Script codes other than 1, including 0 for no script, select the traditional item.
int ScriptItem(quint8 script)
{
    return script == 1 ? wiSimplified : wiTraditional;
}

// A scheme that is not Mandarin, 0 included, selects the Cantonese item.
int ReadingItem(TRomanizationScheme scheme)
{
    return IsMandarinScheme(scheme) ? wiMandarin : wiCantonese;
}

// A size of 0 in the options gives the factor 1, which keeps the size it is applied to and avoids
// a division by zero.
float Ratio(float numerator, float denominator)
{
    return denominator > 0 ? numerator / denominator : 1;
}

// What the options' fonts say about the three styles.
struct TOptionFonts {
    // These are references into the options object, which must outlive this helper.
    const TBWFontArray& Chars;
    const TBWFontArray& Readings;
    const TBWFontArray& Definitions;
    bool BoldDistinct = false;
    bool ItalicDistinct = false;

    explicit TOptionFonts(const TBWOptions& options)
        : Chars(options.ChineseFonts), Readings(options.RomFonts), Definitions(options.Def1Fonts)
    {
        // A face tells the style only if neither other style uses it; with one face for all three,
        // the name says nothing and the style flags decide.
        BoldDistinct = Chars[1].Name != Chars[0].Name && Chars[1].Name != Chars[2].Name;
        ItalicDistinct = Chars[2].Name != Chars[0].Name && Chars[2].Name != Chars[1].Name;
    }
    // 2 italic, 1 bold, 0 normal: by the font's style, or by a face that
    // the options keep for that style alone.
    int StyleOf(const TBWFont& font) const
    {
        // Italic is tested first, so text that is both bold and italic counts as italic.
        if ((font.Style & fsItalic) || (ItalicDistinct && font.Name == Chars[2].Name))
            return 2;
        if ((font.Style & fsBold) || (BoldDistinct && font.Name == Chars[1].Name))
            return 1;
        return 0;
    }
};

// The face for characters of the target script when the source's face
// may not hold them.
QString ScriptFace(const QString& name, quint8 targetScript, const TOptionFonts& fonts, int s, TBWOptions& options)
{
    // A face known for the script stays. Otherwise the options' own face is used if the options
    // are set to that script, since it was chosen for it; failing that, the script's default face.
    if (IsScriptFontName(name, targetScript))
        return name;
    if (options.CharacterSet == targetScript)
        return fonts.Chars[s].Name;
    return targetScript == 2 ? options.GetDefaultTraditionalFontName() : options.GetDefaultSimplifiedFontName();
}

void AssignWordFonts(TWordInfo& word, const TBWDocFormat& source, bool useOptionsFontNames,
                     const TBWDocFormat& target, const TOptionFonts& fonts, TBWOptions& options)
{
    // With equal scripts both references name the same item, so the copy is needed only when the
    // scripts differ.
    TBWFont& sourceChars = word.Items[ScriptItem(source.Script)].Font;
    TBWFont& chars = word.Items[ScriptItem(target.Script)].Font;
    if (target.Script != source.Script)
        chars = sourceChars;
    TBWFont& reading = word.Items[ReadingItem(target.RomanizationScheme)].Font;
    if (ReadingItem(target.RomanizationScheme) != ReadingItem(source.RomanizationScheme))
        reading = word.Items[ReadingItem(source.RomanizationScheme)].Font;
    TBWFont& definition = word.Items[wiDefinition].Font;
    // The style is read after the source font has been carried over, as the target item may have
    // held no font before.
    const int s = fonts.StyleOf(chars);
    const float charsSize = fonts.Chars[s].Size;
    // An empty face name marks a font that the source did not supply. The options' proportion is
    // kept: with characters of 24 in the text and options of 12 for characters and 9 for readings,
    // the reading becomes 24 * 9 / 12 = 18.
    if (target.RomanizationScheme > 0 && reading.Name.isEmpty()) {
        reading = fonts.Readings[s];
        if (!sourceChars.Name.isEmpty())
            reading.Size = sourceChars.Size * Ratio(fonts.Readings[s].Size, charsSize);
    }
    if (target.DefinitionLanguage > 0) {
        if (definition.Name.isEmpty()) {
            definition = fonts.Definitions[s];
            if (!sourceChars.Name.isEmpty())
                definition.Size = sourceChars.Size * Ratio(fonts.Definitions[s].Size, charsSize);
            else if (!reading.Name.isEmpty())
                definition.Size = reading.Size * Ratio(fonts.Definitions[s].Size, fonts.Readings[s].Size);
        }
    }
    // Just the face names are replaced; sizes, styles and colours taken from the source remain.
    if (useOptionsFontNames) {
        chars.Name = fonts.Chars[s].Name;
        reading.Name = fonts.Readings[s].Name;
        definition.Name = fonts.Definitions[s].Name;
    } else if (target.Script != source.Script) {
        chars.Name = ScriptFace(chars.Name, target.Script, fonts, s, options);
    }
    // Tone digits written where the source had none take the options' look:
    // raised as there, and in the tone colour where the options colour them.
    const TBWFont& optionReading = fonts.Readings[s];
    // The options' look is usable only if their own scheme writes tone digits too; otherwise the
    // reading keeps what it has.
    if (!IsNumberedScheme(source.RomanizationScheme) && IsNumberedScheme(target.RomanizationScheme) &&
        IsNumberedScheme(options.RomanizationScheme)) {
        reading.ToneNumsRaised = optionReading.ToneNumsRaised;
        if (optionReading.ToneColor != optionReading.Color) {
            reading.ToneColor = optionReading.ToneColor;
            reading.ToneNumsColoured = optionReading.ToneNumsColoured;
        }
    }
}

} // namespace

bool IsScriptFontName(const QString& name, quint8 script)
{
    return (script == 2 ? TraditionalFontNames : SimplifiedFontNames).contains(name, Qt::CaseInsensitive);
}

void AssignConversionFonts(TWordInfo* words, const TBWDocFormat& source, bool useOptionsFontNames,
                           const TBWDocFormat& target)
{
    TBWOptions& options = *GetOptions();
    const TOptionFonts fonts(options);
    // The walk covers all MaxConversionWords records whatever number is in use, so the caller's
    // array must have that full length.
    for (int i = 0; i < MaxConversionWords; ++i)
        AssignWordFonts(words[i], source, useOptionsFontNames, target, fonts, options);
}

// Characters take precedence over the reading. A target with definitions alone matches neither
// branch.
void GetLastWordFont(const TWordInfo& word, const TBWDocFormat& target, TBWFont& font)
{
    if (target.Script == 1 || target.Script == 2)
        font = word.Items[ScriptItem(target.Script)].Font;
    else if (IsMandarinScheme(target.RomanizationScheme) || IsCantoneseScheme(target.RomanizationScheme))
        font = word.Items[ReadingItem(target.RomanizationScheme)].Font;
}
