/*
 * Converts colour values to and from the words and '$' numbers kept in files, and to HTML. Both
 * directions of the name conversion search ColorNameTable from the front, and its first entry
 * doubles as the result for names that cannot be read. The font tag builder takes its colour from
 * ColorToHtml.
 */
#include "foundation/fonts/ColorNames.h"

#include "platform/values/IntegerText.h"

const std::array<TIntStrMap, 60> ColorNameTable = {{
    {1, "Automatic"},           {0x000000, "Black"},        {0xFF0000, "Blue"},         {0xFFFF00, "Turquoise"},
    {0x00FF00, "Bright_Green"}, {0xFF00FF, "Pink"},         {0x0000FF, "Red"},          {0x00FFFF, "Yellow"},
    {0xFFFFFF, "White"},        {0x800000, "Dark_Blue"},    {0x808000, "Teal"},         {0x008000, "Green"},
    {0x800080, "Violet"},       {0x000080, "Dark_Red"},     {0x008080, "Dark_Yellow"},  {0x003399, "Brown"},
    {0x003333, "Olive_Green"},  {0x003300, "Dark_Green"},   {0x663300, "Dark_Teal"},    {0x993333, "Indigo"},
    {0x0066FF, "Orange"},       {0x996666, "Blue_Gray"},    {0x0099FF, "Light_Orange"}, {0x00CC99, "Lime"},
    {0x669933, "Sea_Green"},    {0xCCCC33, "Aqua"},         {0xFF6633, "Light_Blue"},   {0x00CCFF, "Gold"},
    {0xFFCC00, "Sky_Blue"},     {0x663399, "Plum"},         {0xCC99FF, "Rose"},         {0x99CCFF, "Tan"},
    {0x99FFFF, "Light_Yellow"}, {0xCCFFCC, "Light_Green"},  {0xFFFFCC, "Light_Turquoise"}, {0xFFCC99, "Pale_Blue"},
    {0xFF99CC, "Lavender"},     {0xF3F3F3, "Gray_5%"},      {0xE6E6E6, "Gray_10%"},     {0xE0E0E0, "Gray_12.5%"},
    {0xD9D9D9, "Gray_15%"},     {0xCCCCCC, "Gray_20%"},     {0xC0C0C0, "Gray_25%"},     {0xB3B3B3, "Gray_30%"},
    {0xA6A6A6, "Gray_35%"},     {0xA0A0A0, "Gray_37.5%"},   {0x999999, "Gray_40%"},     {0x8C8C8C, "Gray_45%"},
    {0x808080, "Gray_50%"},     {0x737373, "Gray_55%"},     {0x666666, "Gray_60%"},     {0x606060, "Gray_62.5%"},
    {0x595959, "Gray_65%"},     {0x4C4C4C, "Gray_70%"},     {0x404040, "Gray_75%"},     {0x333333, "Gray_80%"},
    {0x262626, "Gray_85%"},     {0x202020, "Gray_87.5%"},   {0x191919, "Gray_90%"},     {0x0C0C0C, "Gray_95%"},
}};

void ColorToName(TColor color, QString& name)
{
    // The two special values are not in the table and must be caught first, or they would come out
    // as '$' numbers. The word written here reads back as the table's 1, not as AutomaticColor.
    if (color == AutomaticColor) {
        name = ColorNameTable[0].Name;
        return;
    }
    if (color == ColorUnset) {
        name = QStringLiteral("None");
        return;
    }
    for (const TIntStrMap& entry : ColorNameTable) {
        if (TColor(entry.Value) == color) {
            name = entry.Name;
            return;
        }
    }
    // Padding to eight digits keeps the form fixed: 0x123456 gives "$00123456".
    name = u'$' + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

TColor NameToColor(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String("None"))
        return ColorUnset;
    if (name.startsWith(u'$')) {
        // The whole text, '$' included, goes to the number parser.
        int value = 0;
        // A '$' text that is no number reads like any unknown name.
        return TryStrToInt(name, value) ? TColor(value) : TColor(ColorNameTable[0].Value);
    }
    for (const TIntStrMap& entry : ColorNameTable)
        if (entry.Name == name)
            return TColor(entry.Value);
    return TColor(ColorNameTable[0].Value);
}

void ColorToHtml(TColor color, QString& text)
{
    // AutomaticColor is replaced by 0 before the system colour lookup, so it never reaches that
    // call.
    const TColor rgb = color == AutomaticColor ? 0 : SystemColorToRgb(color);
    // Red is the lowest byte, so the bytes are written from the low end up: 0xFF6633 gives
    // "#3366ff".
    text = QString::asprintf("#%.2x%.2x%.2x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void FontHtmlTag(const QString& text, const TBWFont& font, bool withName, bool withSize, float size, QString& html)
{
    html = QStringLiteral("<Font ");
    if (withName)
        html += QStringLiteral("Name=\"%1\" ").arg(font.Name);
    if (withSize)
        html += QString::asprintf("Size=\"%g\" ", double(size > 0 ? size : font.Size));
    QString color;
    ColorToHtml(font.Color, color);
    // Trimming drops the blank left by the last attribute, or by the bare "<Font ", since the
    // colour part brings its own. The colour is filled in before text is joined on, so a "%1"
    // inside text stays as it is.
    html = html.trimmed() + QStringLiteral(" Color=\"%1\">").arg(color) + text + QStringLiteral("</Font>");
    if (font.Style & fsItalic)
        html = QStringLiteral("<i>") + html + QStringLiteral("</i>");
    if (font.Style & fsBold)
        html = QStringLiteral("<b>") + html + QStringLiteral("</b>");
}
