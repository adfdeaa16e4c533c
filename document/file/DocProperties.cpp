// The [Document properties] and [User document properties] sections.
#include "document/BWDocuments.h"
#include "document/file/DocFileSections.h"
#include "foundation/settings/Options.h"
#include "platform/files/IniFile.h"

using namespace DocFile;

namespace {

constexpr int DefaultZoom = 150;

// The scheme when it is one the document can show, else 0.
quint8 KnownScheme(int Scheme)
{
    // The range is tested on the int before the casts, so a number such as 257 cannot wrap to
    // scheme 1.
    const bool valid = Scheme >= 1 && Scheme <= 27 &&
                       (IsMandarinScheme(TRomanizationScheme(Scheme)) || IsCantoneseScheme(TRomanizationScheme(Scheme)));
    return valid ? quint8(Scheme) : 0;
}

// Folds the two flags into the one number of the ReferencesStyle key: 1 for bold, 2 for italic, 0
// for neither. Bold wins if both are set.
int ReferencesStyleOf(const TBWDocument& Doc)
{
    if (Doc.ReferencesBold)
        return 1;
    return Doc.ReferencesItalic ? 2 : 0;
}

// A line without "=" and a line that starts with "=" both give an empty name, which the writer and
// the reader of user properties take as a sign to skip the line.
QString UserPropertyName(const QString& Line)
{
    const qsizetype eq = Line.indexOf(u'=');
    return eq < 0 ? QString() : Line.left(eq).trimmed();
}

} // namespace

// Values that depend on each other are put in order on the way out: a redundant second script or
// scheme becomes 0 and the definition languages are renumbered. The document itself is not changed
// by this.
void TBWDocument::WriteDocProperties(TBWIniFile& Ini, bool WithWordCount)
{
    const QString& s = PropertiesSection;
    Ini.WriteString(s, QStringLiteral("Title"), IniValue(Title));
    Ini.WriteString(s, QStringLiteral("Author"), IniValue(Author));
    Ini.WriteInteger(s, QStringLiteral("ChineseMain"), ChineseMain);
    // 0 stands for no second script, so a second one equal to the main one is written as 0.
    Ini.WriteInteger(s, QStringLiteral("ChineseSub"), ChineseSub == ChineseMain ? 0 : ChineseSub);
    Ini.WriteInteger(s, QStringLiteral("Romanization1"), Romanization1);
    // A second scheme counts just when it belongs to the other language. Two Mandarin schemes give
    // 0 here, and ReadDocProperties applies the same rule.
    const bool sameLanguage = IsMandarinScheme(Romanization1) == IsMandarinScheme(Romanization2);
    Ini.WriteInteger(s, QStringLiteral("Romanization2"), sameLanguage ? 0 : Romanization2);

    // The used slots are written packed: the first as DefLanguage1 ...
    int packed = 0;
    // OutputDefLang is a slot number and has to follow the packing. If slot 2 alone is used and
    // chosen, its language is written as DefLanguage1 and OutputDefLang as 1. If the chosen slot
    // is not in use, -1 remains.
    int outputPacked = -1;
    for (int slot = 1; slot <= DefSlotCount; ++slot) {
        if (!IsDefLanguageUsed(slot))
            continue;
        ++packed;
        Ini.WriteString(s, QStringLiteral("DefLanguage%1").arg(packed), IniValue(DefLanguages[slot - 1]));
        if (slot == OutputDefLang)
            outputPacked = packed;
    }
    Ini.WriteInteger(s, QStringLiteral("YiBuAdjustments"), YiBuAdjustments);
    Ini.WriteInteger(s, QStringLiteral("OutputChars"), OutputChars);
    Ini.WriteInteger(s, QStringLiteral("OutputRom"), OutputRom);
    Ini.WriteInteger(s, QStringLiteral("OutputDefLang"), outputPacked);
    Ini.WriteInteger(s, QStringLiteral("OutputMonoColor"), qint32(OutputMonoColor));
    Ini.WriteBool(s, QStringLiteral("OutputInvertLines"), OutputInvertLines);
    Ini.WriteBool(s, QStringLiteral("OutputToneColorsChin"), OutputToneColorsChin);
    Ini.WriteBool(s, QStringLiteral("OutputToneColorsRom"), OutputToneColorsRom);
    // Written just when set; the reader takes a missing key as false, so nothing is lost.
    // DualPDFOutput below works the same way.
    if (OutputToneColorsDef)
        Ini.WriteBool(s, QStringLiteral("OutputToneColorsDef"), true);
    Ini.WriteString(s, QStringLiteral("ToneColorsMand"), ToneColorsToText(ToneColorsMand, true));
    Ini.WriteString(s, QStringLiteral("ToneColorsCant"), ToneColorsToText(ToneColorsCant, false));
    Ini.WriteBool(s, QStringLiteral("SegmentChinOnlyText"), SegmentChinOnlyText);
    Ini.WriteInteger(s, QStringLiteral("SelFirstWord"), GetSelFirstWord());
    Ini.WriteInteger(s, QStringLiteral("SelLastWord"), GetSelLastWord());
    Ini.WriteInteger(s, QStringLiteral("PreviewZoom"), PreviewZoom);
    Ini.WriteBool(s, QStringLiteral("AutoRefreshLinks"), AutoRefreshLinks);
    Ini.WriteBool(s, QStringLiteral("ExportLinks"), ExportLinks);
    Ini.WriteInteger(s, QStringLiteral("ReferencesStyle"), ReferencesStyleOf(*this));
    Ini.WriteBool(s, QStringLiteral("PunctNextToMainText"), PunctNextToMainText);
    Ini.WriteBool(s, QStringLiteral("ShowFullRomWithChin"), ShowFullRomWithChin);
    if (DualPDFOutput)
        Ini.WriteBool(s, QStringLiteral("DualPDFOutput"), true);
    Ini.WriteBool(s, QStringLiteral("NotesAtPageBottom"), NotesAtPageBottom);
    // ReadParStyles does not use this count; it finds the styles by their section names.
    Ini.WriteInteger(s, QStringLiteral("ParagraphStyleCount"), GetParStyleCount());
    if (WithWordCount)
        Ini.WriteInteger(s, QStringLiteral("WordCount"), Words.Count());

    // User properties are kept as whole lines, so they are appended in their order and not written
    // by key. Lines without a name are left out, as the reader would skip them too.
    for (const QString& line : UserProperties)
        if (!UserPropertyName(line).isEmpty())
            Ini.AppendLine(UserPropertiesSection, IniLine(line));
}

// The result tells whether the file names its main script. The properties are filled in either
// case, since each key has a default, so a caller that gets false may still replace the script and
// scheme with guessed ones.
bool TBWDocument::ReadDocProperties(const TBWIniFile& Ini)
{
    const QString& s = PropertiesSection;
    SetTitle(Ini.ReadString(s, QStringLiteral("Title"), QString()));
    SetAuthor(Ini.ReadString(s, QStringLiteral("Author"), QString()));

    const bool current = Ini.ValueExists(s, QStringLiteral("ChineseMain"));
    // Whatever is not 2 counts as 1, so a damaged value still leaves a usable main script.
    const quint8 main = Ini.ReadInteger(s, QStringLiteral("ChineseMain"), 1) == 2 ? 2 : 1;
    const int sub = Ini.ReadInteger(s, QStringLiteral("ChineseSub"), 0);
    SetChineseMain(main);
    // The second script is accepted just as the counterpart of the main one: main 1 with sub 2, or
    // main 2 with sub 1. Other pairs give 0.
    SetChineseSub((sub == 2 && main == 1) || (sub == 1 && main == 2) ? quint8(sub) : 0);
    const quint8 rom1 = KnownScheme(Ini.ReadInteger(s, QStringLiteral("Romanization1"), 0));
    quint8 rom2 = 0;
    // Without a valid first scheme the second is not even read, so a document cannot end up with a
    // second scheme alone.
    if (rom1 != 0) {
        rom2 = KnownScheme(Ini.ReadInteger(s, QStringLiteral("Romanization2"), 0));
        if (IsMandarinScheme(rom1) == IsMandarinScheme(rom2))
            rom2 = 0;
    }
    SetRomanization1(rom1);
    SetRomanization2(rom2);
    // A missing key empties its slot, so languages held before the load do not remain.
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        DefLanguages[slot - 1] = Ini.ReadString(s, QStringLiteral("DefLanguage%1").arg(slot), QString()).trimmed();

    // The user's option serves twice: as the default for a missing key and as the replacement for
    // a number outside 0 to 2.
    const int yiBu = Ini.ReadInteger(s, QStringLiteral("YiBuAdjustments"), GetOptions()->YiBuTones);
    YiBuAdjustments = qint8(yiBu >= 0 && yiBu <= 2 ? yiBu : GetOptions()->YiBuTones);
    // ChineseMain here, and Romanization1 for OutputRom, are the fallbacks, so the setters for
    // scripts and schemes above have to run first. Otherwise the output would fall back to the
    // values from before the load.
    const int chars = Ini.ReadInteger(s, QStringLiteral("OutputChars"), ChineseMain);
    SetOutputChars(qint8(chars >= 0 && chars <= 2 ? chars : ChineseMain));
    const int rom = Ini.ReadInteger(s, QStringLiteral("OutputRom"), Romanization1);
    // The bounds are checked before narrowing; 256 would otherwise become 0 instead of falling
    // back to the first scheme.
    SetOutputRom(rom >= 0 && rom <= 255 ? quint8(rom) : Romanization1);
    SetOutputDefLang(Ini.ReadInteger(s, QStringLiteral("OutputDefLang"), -1));
    SetOutputMonoColor(TColor(Ini.ReadInteger(s, QStringLiteral("OutputMonoColor"), qint32(ColorUnset))));
    SetOutputInvertLines(Ini.ReadBool(s, QStringLiteral("OutputInvertLines"), false));
    SetOutputToneColorsChin(Ini.ReadBool(s, QStringLiteral("OutputToneColorsChin"), false));
    SetOutputToneColorsRom(Ini.ReadBool(s, QStringLiteral("OutputToneColorsRom"), false));
    SetOutputToneColorsDef(Ini.ReadBool(s, QStringLiteral("OutputToneColorsDef"), false));
    ToneColorsMand = TextToToneColors(Ini.ReadString(s, QStringLiteral("ToneColorsMand"), QString()));
    ToneColorsCant = TextToToneColors(Ini.ReadString(s, QStringLiteral("ToneColorsCant"), QString()));
    SetSegmentChinOnlyText(Ini.ReadBool(s, QStringLiteral("SegmentChinOnlyText"), false));
    // The selection is read after the words (LoadFromStrings).
    SetPreviewZoom(Ini.ReadInteger(s, QStringLiteral("PreviewZoom"), DefaultZoom));
    SetAutoRefreshLinks(Ini.ReadBool(s, QStringLiteral("AutoRefreshLinks"), true));
    SetExportLinks(Ini.ReadBool(s, QStringLiteral("ExportLinks"), true));
    // A missing key counts as 1, so references are bold by default; numbers other than 1 and 2
    // switch both flags off.
    switch (Ini.ReadInteger(s, QStringLiteral("ReferencesStyle"), 1)) {
    case 1: SetReferencesBold(true); break;
    case 2: SetReferencesItalic(true); break;
    default:
        SetReferencesBold(false);
        SetReferencesItalic(false);
    }
    SetPunctNextToMainText(Ini.ReadBool(s, QStringLiteral("PunctNextToMainText"), true));
    SetShowFullRomWithChin(Ini.ReadBool(s, QStringLiteral("ShowFullRomWithChin"), false));
    SetDualPDFOutput(Ini.ReadBool(s, QStringLiteral("DualPDFOutput"), false));
    SetNotesAtPageBottom(Ini.ReadBool(s, QStringLiteral("NotesAtPageBottom"), true));
    return current;
}

// Merges the file's lines into the list already held, which is not cleared first. What is held
// wins, and names are compared without case: with "Client=A" present, a line "client = B" is
// dropped. Since accepted lines join the list at once, the first of two equal names in the file
// wins as well.
void TBWDocument::ReadUserProperties(const TBWIniFile& Ini)
{
    for (const QString& line : Ini.ReadSectionValues(UserPropertiesSection)) {
        const QString name = UserPropertyName(line);
        if (name.isEmpty())
            continue;
        const bool present = std::any_of(UserProperties.cbegin(), UserProperties.cend(), [&](const QString& held) {
            return UserPropertyName(held).compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!present)
            UserProperties.append(line);
    }
}
