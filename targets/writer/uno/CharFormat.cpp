#include "targets/writer/uno/CharFormat.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/style/XStyle.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>

#include "targets/writer/uno/UnoText.h"
#include "targets/writer/uno/WriterUno.h"

using namespace css;

namespace {

void SetProperty(const uno::Reference<beans::XPropertySet>& Target, const char* Western, const char* Asian,
                 const uno::Any& Value)
{
    Target->setPropertyValue(rtl::OUString::createFromAscii(Western), Value);
    Target->setPropertyValue(rtl::OUString::createFromAscii(Asian), Value);
}

uno::Reference<container::XNameContainer> CharacterStyles(const TWriterUno& Uno)
{
    uno::Reference<style::XStyleFamiliesSupplier> supplier(Uno.Document, uno::UNO_QUERY_THROW);
    uno::Reference<container::XNameContainer> styles(
        supplier->getStyleFamilies()->getByName(rtl::OUString::createFromAscii("CharacterStyles")),
        uno::UNO_QUERY_THROW);
    return styles;
}

}  // namespace

sal_Int32 OfficeColor(TColor Color)
{
    // The office reads 0x00RRGGBB, -1 for its automatic colour; the program
    // keeps 0x00BBGGRR, with the colour table's "Automatic" as 1.
    if (Color == AutomaticColor || Color == 1)
        return -1;
    return sal_Int32(((Color & 0xFF) << 16) | (Color & 0xFF00) | ((Color >> 16) & 0xFF));
}

void SetFontProperties(const uno::Reference<beans::XPropertySet>& Target, const TBWFont& Font)
{
    if (!Font.Name.isEmpty())
        SetProperty(Target, "CharFontName", "CharFontNameAsian", uno::Any(ToOUString(Font.Name)));
    if (Font.Size > 0)
        SetProperty(Target, "CharHeight", "CharHeightAsian", uno::Any(Font.Size));
    if (Font.Style & fsUnset)
        return;
    SetProperty(Target, "CharWeight", "CharWeightAsian",
                uno::Any((Font.Style & fsBold) ? awt::FontWeight::BOLD : awt::FontWeight::NORMAL));
    SetProperty(Target, "CharPosture", "CharPostureAsian",
                uno::Any((Font.Style & fsItalic) ? awt::FontSlant_ITALIC : awt::FontSlant_NONE));
}

void SetReadingFont(const TWriterUno& Uno, const uno::Reference<text::XTextCursor>& Range, const TBWFont& Font)
{
    const uno::Reference<beans::XPropertySet> range(Range, uno::UNO_QUERY_THROW);
    // Setting a reading's style on text without one would make an empty
    // reading.
    rtl::OUString reading;
    range->getPropertyValue(rtl::OUString::createFromAscii("RubyText")) >>= reading;
    if (reading.isEmpty())
        return;
    rtl::OUString imported;
    range->getPropertyValue(rtl::OUString::createFromAscii("RubyCharStyleName")) >>= imported;
    // Writer draws a reading in the formatting of its characters with the
    // style's on top: the style sets all that the font chooses. Writer's
    // own style for readings serves every insertion; a style made here
    // just after the paste of a reading brought the office down now and
    // then.
    const uno::Reference<container::XNameContainer> styles = CharacterStyles(Uno);
    const rtl::OUString rubies = rtl::OUString::createFromAscii(ReadingStyle);
    const uno::Reference<beans::XPropertySet> readingStyle(styles->getByName(rubies), uno::UNO_QUERY_THROW);
    SetFontProperties(readingStyle, Font);
    // The reading's colour as the Options chose it (red by default); the
    // style's automatic colour would draw it black.
    if (Font.Color != ColorUnset)
        readingStyle->setPropertyValue(rtl::OUString::createFromAscii("CharColor"), uno::Any(OfficeColor(Font.Color)));
    range->setPropertyValue(rtl::OUString::createFromAscii("RubyCharStyleName"), uno::Any(rubies));
    // The import makes a style for each reading ("ListLabel N"), which
    // nothing uses now.
    if (imported.isEmpty() || imported == rubies || !styles->hasByName(imported))
        return;
    const uno::Reference<style::XStyle> style(styles->getByName(imported), uno::UNO_QUERY_THROW);
    if (style->isUserDefined() && !style->isInUse())
        styles->removeByName(imported);
}
