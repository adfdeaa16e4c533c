#include "targets/writer/uno/CharFormat.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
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

// The document's style of Name, made when it has none.
uno::Reference<beans::XPropertySet> CharacterStyle(const TWriterUno& Uno, const rtl::OUString& Name)
{
    const uno::Reference<container::XNameContainer> styles = CharacterStyles(Uno);
    if (!styles->hasByName(Name)) {
        uno::Reference<lang::XMultiServiceFactory> factory(Uno.Document, uno::UNO_QUERY_THROW);
        styles->insertByName(Name, uno::Any(factory->createInstance(
                                       rtl::OUString::createFromAscii("com.sun.star.style.CharacterStyle"))));
    }
    return uno::Reference<beans::XPropertySet>(styles->getByName(Name), uno::UNO_QUERY_THROW);
}

}  // namespace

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

QString ReadingStyleName(const TBWFont& Font)
{
    QStringList parts;
    if (!Font.Name.isEmpty())
        parts.append(Font.Name);
    if (Font.Size > 0)
        parts.append(QString::number(Font.Size) + QStringLiteral(" pt"));
    if (!(Font.Style & fsUnset)) {
        if (Font.Style & fsBold)
            parts.append(QStringLiteral("bold"));
        if (Font.Style & fsItalic)
            parts.append(QStringLiteral("italic"));
    }
    const QString name = QStringLiteral("Brushwell reading");
    return parts.isEmpty() ? name : name + QStringLiteral(" (") + parts.join(u' ') + u')';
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
    // Writer draws a reading in the formatting of its characters with the
    // style's on top: the style sets all that the font chooses.
    const rtl::OUString name = ToOUString(ReadingStyleName(Font));
    SetFontProperties(CharacterStyle(Uno, name), Font);
    range->setPropertyValue(rtl::OUString::createFromAscii("RubyCharStyleName"), uno::Any(name));
}

QSet<QString> CharacterStyleNames(const TWriterUno& Uno)
{
    QSet<QString> names;
    for (const rtl::OUString& name : CharacterStyles(Uno)->getElementNames())
        names.insert(FromOUString(name));
    return names;
}

void RemoveUnusedStylesSince(const TWriterUno& Uno, const QSet<QString>& Before)
{
    const uno::Reference<container::XNameContainer> styles = CharacterStyles(Uno);
    for (const rtl::OUString& name : styles->getElementNames()) {
        if (Before.contains(FromOUString(name)))
            continue;
        const uno::Reference<style::XStyle> style(styles->getByName(name), uno::UNO_QUERY_THROW);
        if (style->isUserDefined() && !style->isInUse())
            styles->removeByName(name);
    }
}
