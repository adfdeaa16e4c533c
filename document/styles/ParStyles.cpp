// The document's named paragraph styles: the nine defaults of a new
// document, reading and finding them, and the name of a new style.
#include "document/BWDocuments.h"
#include "foundation/fonts/ColorNames.h"
#include "platform/text/Translation.h"

namespace {

constexpr int MaxNewStyleNumber = 1000;

// One default style: its name, the sizes of its character, romanization
// and definition fonts (0 keeps the default size), and its paragraph form.
struct TDefaultStyle {
    const char* Name;
    float ChineseSize;
    float RomSize;
    float DefSize;
    quint8 Alignment;
    bool KeepWithNext;
    bool KeepLinesTogether;
    qint8 DefaultCaps;
    qint32 DefaultFontStyle;
    quint8 ParagraphType;
    float Indent;
};

const TDefaultStyle DefaultStyles[] = {
    {"Normal", 0, 0, 0, 3, false, false, 0, 0, 0, 0},
    {"Heading 1", 28, 20, 16, 1, true, true, 1, 1, 0, 0},
    {"Heading 2", 21, 15, 12, 1, true, true, 1, 1, 0, 0},
    {"Subheading 1", 17.5f, 12.5f, 10, 1, true, true, 1, 1, 0, 0},
    {"Subheading 2", 15.4f, 11, 8.8f, 0, true, true, 1, 1, 0, 0},
    {"Paranote 1", 12.6f, 9, 7.2f, 3, true, false, 0, 0, 1, 0},
    {"Footnote 1", 11.2f, 8, 6.4f, 3, true, false, 0, 0, 2, 0},
    {"Indent", 0, 0, 0, 3, false, false, 0, 0, 0, 24},
    {"Caption", 11.2f, 8, 6.4f, 3, false, true, 0, 0, 0, 8},
};
constexpr int CaptionStyle = 8;

void SizeFonts(TBWFontArray& Fonts, float Size)
{
    if (Size > 0)
        for (TBWFont& font : Fonts)
            font.Size = Size;
}

TBWParStyle MakeDefaultStyle(const TDefaultStyle& d, const std::array<TBWFontArray, 4>& Fonts)
{
    TBWParStyle style;
    InitParStyle(style);
    style.StyleName = QString::fromLatin1(d.Name);
    style.DefFontSimp = Fonts[dfSimplified];
    style.DefFontTrad = Fonts[dfTraditional];
    style.DefFontRom = Fonts[dfRomanization];
    style.DefFontDef = Fonts[dfDefinition];
    SizeFonts(style.DefFontSimp, d.ChineseSize);
    SizeFonts(style.DefFontTrad, d.ChineseSize);
    SizeFonts(style.DefFontRom, d.RomSize);
    SizeFonts(style.DefFontDef, d.DefSize);
    style.SpaceBelow = 12.0f;
    style.LineSpacing = 1.0f;
    style.Alignment = d.Alignment;
    style.KeepWithNext = d.KeepWithNext;
    style.KeepLinesTogether = d.KeepLinesTogether;
    style.DefaultCaps = d.DefaultCaps;
    style.DefaultFontStyle = d.DefaultFontStyle;
    style.ParagraphType = d.ParagraphType;
    style.IndentLeft = style.IndentRight = d.Indent;
    return style;
}

} // namespace

void TBWDocument::SetDefaultParStyles()
{
    ParStyles.clear();
    for (const TDefaultStyle& d : DefaultStyles)
        ParStyles.append(MakeDefaultStyle(d, DefaultFonts));
    TBWParStyle& caption = ParStyles[CaptionStyle];
    caption.BorderWidthTop = caption.BorderWidthBottom = caption.BorderWidthLeft = caption.BorderWidthRight = 1;
    caption.BorderSpaceFromText = 4.0f;
    caption.BorderColor = NameToColor(QStringLiteral("Gray_50%"));
    ParOverrides.clear();
    // With the records gone the words' override numbers name nothing; left
    // in place they would pick up the next records appended.
    for (TBWWord* word : Words)
        word->SetParOverride(-1);
    MarkMeasureAll();
}

int TBWDocument::GetParStyleCount() const
{
    return int(ParStyles.size());
}

void TBWDocument::GetParStyle(int Index, TBWParStyle& Style) const
{
    if (Index >= 0 && Index < GetParStyleCount())
        Style = ParStyles[Index];
    else if (!ParStyles.isEmpty())
        Style = ParStyles[0];
}

int TBWDocument::FindParStyle(const QString& Name) const
{
    for (int i = 0; i < GetParStyleCount(); ++i)
        if (ParStyles[i].StyleName.compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TBWDocument::GetNewStyleName() const
{
    const QString pattern = _("Style %d");
    QString name;
    for (int i = 1; i <= MaxNewStyleNumber; ++i) {
        name = QString(pattern).replace(QLatin1String("%d"), QString::number(i));
        if (FindParStyle(name) == -1)
            break;
    }
    return name;
}

int TBWDocument::AddParStyle(const QString& Name, int FromIndex)
{
    const QString name = Name.left(MaxStyleNameLength);
    if (GetParStyleCount() >= MaxParStyles || FindParStyle(name) != -1)
        return -1;
    // A copy of the source replaces every field a reset would give.
    TBWParStyle style = ParStyles.value(FromIndex >= 0 && FromIndex < GetParStyleCount() ? FromIndex : 0);
    style.StyleName = name;
    ParStyles.append(style);
    return GetParStyleCount() - 1;
}

void TBWDocument::DeleteParStyle(int Index)
{
    if (GetParStyleCount() < 2 || Index < 0 || Index >= GetParStyleCount())
        return;
    // The words are moved while the style still exists, so that their
    // indexes are judged against the list they were given for.
    for (TBWWord* word : Words) {
        const int style = word->GetParStyleIndex();
        if (style > Index) {
            // The word keeps its look: the same record, one place lower.
            word->StoreParStyleIndex(style - 1);
        } else if (style == Index) {
            // The setter keeps an override when the index does not change
            // (deleting style 0); the words of a deleted style lose theirs.
            word->SetParStyleIndex(0);
            word->SetParOverride(-1);
        }
    }
    ParStyles.removeAt(Index);
}

void TBWDocument::MakeParStyleDefault(int Index)
{
    if (Index < 1 || Index >= GetParStyleCount())
        return;
    ParStyles.swapItemsAt(0, Index);
    // Every word keeps its record: only the numbers trade places.
    for (TBWWord* word : Words) {
        const int style = word->GetParStyleIndex();
        if (style == Index)
            word->StoreParStyleIndex(0);
        else if (style == 0)
            word->StoreParStyleIndex(Index);
    }
}
