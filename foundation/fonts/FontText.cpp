#include "foundation/fonts/FontText.h"

#include <QStringList>
#include <cmath>

#include "foundation/fonts/ColorNames.h"
#include "platform/text/CommaText.h"
#include "platform/values/IntegerText.h"

namespace {

const QString kUnsetSizeItem = QStringLiteral(", -1,");

// The largest size the text form holds; larger ones are written as unset
// (-1), so they are refused when read: every size read can be written back.
constexpr float kMaxFontSize = 1e6f;
const QString kUnsetOffsetTail = QStringLiteral(", -2147483648");

int SizeForText(float size)
{
    if (!std::isfinite(size) || std::fabs(size) > kMaxFontSize)
        return -1;
    return int(std::ceil(size));
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The face name between double quotes; a quote inside is doubled so that
// the comma-text reading gives the name back. Blanks and control
// characters at its ends are left out: files keep a control character as
// a blank, and the reading trims blanks, so the name read is the one
// written.
QString QuotedName(const QString& name)
{
    qsizetype start = 0;
    qsizetype end = name.size();
    const auto blank = [&name](qsizetype i) { return name[i].unicode() < 32 || name[i].isSpace(); };
    while (start < end && blank(start))
        ++start;
    while (end > start && blank(end - 1))
        --end;
    QString quoted = name.mid(start, end - start);
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

// Sizes are written with '.', but a ',' typed by hand is read as well.
// "inf" and "nan" parse as floats but are no size.
bool ParseSize(const QString& text, float& size)
{
    QString normalized = text;
    normalized.replace(u',', u'.');
    bool ok = false;
    size = normalized.toFloat(&ok);
    return ok && std::isfinite(size);
}

// "True"/"False" in any case, or a number (non-zero is true).
bool ParseFlag(const QString& text, bool& value)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    int number = 0;
    if (TryStrToInt(text, number)) {
        value = number != 0;
        return true;
    }
    bool ok = false;
    const double real = text.toDouble(&ok);
    if (ok)
        value = real != 0;
    return ok;
}

void ApplyDefaults(TBWFont& font, bool keepExisting)
{
    if (font.Name.isEmpty() || !keepExisting)
        font.Name = QStringLiteral("MS Sans Serif");
    if (font.Size < 1 || !keepExisting)
        font.Size = 14;
    if (!keepExisting) {
        font.Style = 0;
        font.Color = AutomaticColor;
        font.ToneColor = AutomaticColor;
        font.ToneNumsColoured = false;
        font.ToneNumsRaised = false;
        font.VerticalOffset = 0;
    }
}

void ApplyStyleItem(const QString& item, quint8& style)
{
    const QString upper = item.toUpper();
    if (upper.contains(QLatin1String("NORMAL"))) {
        style = 0;
        return;
    }
    style &= quint8(~fsUnset);
    if (upper.contains(QLatin1String("BOLD")))
        style |= fsBold;
    if (upper.contains(QLatin1String("ITALIC")))
        style |= fsItalic;
}

} // namespace

void SetFontUnset(TBWFont& font)
{
    font.Name.clear();
    font.Size = -1;
    font.Style = fsUnset;
    font.Color = ColorUnset;
    font.ToneColor = ColorUnset;
    font.ToneNumsColoured = false;
    font.ToneNumsRaised = false;
    font.VerticalOffset = VerticalOffsetUnset;
    font.InUse = false;
}

bool IsFontUnset(const TBWFont& font)
{
    return font.Name.isEmpty() && !(font.Size > 0) && font.Style == fsUnset && font.Color == ColorUnset &&
           font.ToneColor == ColorUnset && font.VerticalOffset == VerticalOffsetUnset;
}

void CopyFontAttributes(const TBWFont& source, TBWFont& dest)
{
    dest.Size = source.Size;
    dest.Color = source.Color;
    dest.ToneColor = source.ToneColor;
    dest.ToneNumsColoured = source.ToneNumsColoured;
    dest.ToneNumsRaised = source.ToneNumsRaised;
    dest.VerticalOffset = source.VerticalOffset;
}

QString FontStyleName(quint8 style)
{
    const bool bold = style & fsBold;
    const bool italic = style & fsItalic;
    if (bold && italic)
        return QStringLiteral("Bold+Italic");
    if (bold)
        return QStringLiteral("Bold");
    if (italic)
        return QStringLiteral("Italic");
    return QStringLiteral("Normal");
}

void FontToText(const TBWFont& font, bool full, QString& text)
{
    QString colorName;
    ColorToName(font.Color, colorName);
    text = QuotedName(font.Name) + QStringLiteral(", %1, %2, %3").arg(SizeForText(font.Size)).arg(FontStyleName(font.Style), colorName);
    if (!full && font.VerticalOffset == VerticalOffsetUnset)
        return;
    QString toneColorName;
    ColorToName(font.ToneColor, toneColorName);
    text += QStringLiteral(", %1, %2, %3, %4")
                .arg(toneColorName, BoolText(font.ToneNumsColoured), BoolText(font.ToneNumsRaised))
                .arg(font.VerticalOffset);
}

void FontToShortText(const TBWFont& font, QString& text)
{
    FontToText(font, true, text);
    text.replace(kUnsetSizeItem, QLatin1String(",,"));
    if (text.endsWith(kUnsetOffsetTail))
        text.chop(kUnsetOffsetTail.size());
}

bool TextToFont(const QString& text, TBWFont& font, bool keepExisting, bool noDefaults)
{
    if (text.isEmpty())
        return false;
    if (!noDefaults)
        ApplyDefaults(font, keepExisting);
    const QStringList items = SplitCommaText(text);
    if (items.isEmpty())
        return false;
    auto item = [&items](int i) { return i < items.size() ? items[i].trimmed() : QString(); };

    if (!item(0).isEmpty())
        font.Name = item(0);
    bool result = !font.Name.isEmpty();

    float size = 0;
    const bool sizeOk = items.size() > 1 && ParseSize(item(1), size) && size >= 1 && size <= kMaxFontSize;
    if (sizeOk)
        font.Size = size;
    result = result && sizeOk;

    // Style and colours are applied even after a failure above.
    ApplyStyleItem(item(2), font.Style);
    if (items.size() > 3)
        font.Color = NameToColor(item(3));
    if (items.size() > 4)
        font.ToneColor = NameToColor(item(4));

    if (result && items.size() > 5)
        result = ParseFlag(item(5), font.ToneNumsColoured);
    if (result && items.size() > 6)
        result = ParseFlag(item(6), font.ToneNumsRaised);
    if (result && items.size() > 7) {
        int offset = 0;
        result = TryStrToInt(item(7), offset);
        if (result)
            font.VerticalOffset = offset;
    }
    return result;
}
