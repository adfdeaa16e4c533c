/*
 * Turns the document model's integer codes into names, page sizes and field codes, and page-size
 * names back into codes. Each code is an index into a constant table, so reordering a table
 * changes what existing codes mean. The tables hold plain English text, and the names that need
 * translation go through the catalogue when they are asked for. Results are written to the
 * caller's string, list or numbers.
 */
#include "foundation/vocabulary/DocVocabulary.h"

#include <array>

#include "platform/text/Translation.h"

namespace {

const std::array<const char*, 4> kAlignmentNames = {"Left", "Center", "Right", "Justified"};
const std::array<const char*, 6> kCapitalizationNames = {"Automatic",      "Initial capitals",      "All upper case",
                                                         "All lower case", "Do not apply capitals", "Ignore word"};
const std::array<const char*, 3> kNoteKindNames = {"Main text", "Paragraph note", "Footnote"};
const std::array<const char*, 4> kMeasureUnitNames = {"Points", "Centimeters", "Millimeters", "Inches"};
const std::array<const char*, 6> kHeaderFieldCodes = {"{PageNum}",  "{PageCount}", "{DocTitle}",
                                                      "{ChinLang}", "{RomScheme}", "{DefLang}"};

// There are 72 points and 25.4 mm to the inch: 210 mm gives about 595.28 points.
constexpr double MmToPoints(double mm)
{
    return mm * 72 / 25.4;
}

// Width and Height are in points, upright.
struct TPageSize {
    const char* Name;
    double Width;
    double Height;
};

const std::array<TPageSize, 8> kPageSizes = {{
    {"Custom", MmToPoints(210), MmToPoints(297)},
    {"Letter", 612, 792},
    {"A3", MmToPoints(297), MmToPoints(420)},
    {"A4", MmToPoints(210), MmToPoints(297)},
    {"A5", MmToPoints(148), MmToPoints(210)},
    {"A6", MmToPoints(105), MmToPoints(148)},
    {"Phone", 175.4, 282.0},
    {"Tablet", 370.3, 595.3},
}};

const TPageSize& PageSizeOf(quint8 code)
{
    // The top bit is dropped before the lookup: 0x83 gives 3, A4, while 9 is past the table and
    // gives Custom.
    const int index = code & 0x7F;
    return index < int(kPageSizes.size()) ? kPageSizes[index] : kPageSizes[0];
}

template <size_t N>
QString TranslatedName(const std::array<const char*, N>& names, int code)
{
    // The range check covers negative codes too, and an unknown code never reaches the catalogue.
    return code >= 0 && code < int(N) ? _(names[code]) : QString();
}

template <size_t N>
void FillTranslated(const std::array<const char*, N>& names, QStringList& list)
{
    // Clearing first keeps a second fill from doubling the entries, so a list position stays equal
    // to its code.
    list.clear();
    for (const char* name : names)
        list.append(_(name));
}

} // namespace

void AlignmentName(int code, QString& name)
{
    name = TranslatedName(kAlignmentNames, code);
}

void CapitalizationName(int code, QString& name)
{
    name = TranslatedName(kCapitalizationNames, code);
}

void NoteKindName(int code, QString& name)
{
    name = TranslatedName(kNoteKindNames, code);
}

void MeasureUnitName(int unit, QString& name)
{
    // TranslatedName is not used here, since its empty result would erase the caller's text.
    if (unit >= 0 && unit < int(kMeasureUnitNames.size()))
        name = _(kMeasureUnitNames[unit]);
}

void PageSizeName(quint8 code, QString& name)
{
    name = QString::fromLatin1(PageSizeOf(code).Name);
}

void PageSizePoints(quint8 code, double& width, double& height)
{
    width = PageSizeOf(code).Width;
    height = PageSizeOf(code).Height;
}

quint8 PageSizeFromName(const QString& name)
{
    // This extra name for Tablet is not in the table, so the loop below would give 0 for it.
    if (name.compare(QLatin1String("large tablet"), Qt::CaseInsensitive) == 0)
        return 7;
    quint8 found = 0;
    // The result is a bare index with the top bit clear: "a4" gives 3.
    for (quint8 code = 0; code < kPageSizes.size(); ++code)
        if (name.compare(QLatin1String(kPageSizes[code].Name), Qt::CaseInsensitive) == 0)
            found = code;
    return found;
}

void FillAlignmentNames(QStringList& list)
{
    FillTranslated(kAlignmentNames, list);
}

void FillCapitalizationNames(QStringList& list)
{
    FillTranslated(kCapitalizationNames, list);
}

void FillNoteKindNames(QStringList& list)
{
    FillTranslated(kNoteKindNames, list);
}

void FillPageSizeNames(QStringList& list)
{
    list.clear();
    for (const TPageSize& size : kPageSizes)
        list.append(QString::fromLatin1(size.Name));
}

void FillHeaderFieldCodes(QStringList& list)
{
    list.clear();
    // The braces are part of each code and are copied with it.
    for (const char* code : kHeaderFieldCodes)
        list.append(QString::fromLatin1(code));
}
