/*
 * Goes afresh from Document to its current controller whenever the view cursor, the frame or the
 * ruby selection is wanted, so no view state is kept between calls. Document must be set first. A
 * controller without the wanted interface raises a UNO exception, which passes to the caller.
 * RubyList reads, and ClearRubies rewrites, the list that RawRubyList fetches for the selection.
 */
#include "targets/writer/uno/WriterUno.h"

#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/text/XRubySelection.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>

#include "targets/writer/uno/UnoText.h"

using namespace css;

namespace {

// Element Index of a ruby entry as text; empty when absent.
QString EntryText(const uno::Sequence<beans::PropertyValue>& Entry, sal_Int32 Index)
{
    // A value that is not a string leaves this untouched, so it too comes out empty.
    rtl::OUString text;
    if (Index < Entry.getLength())
        Entry[Index].Value >>= text;
    return FromOUString(text);
}

}  // namespace

uno::Reference<frame::XController> TWriterUno::Controller() const
{
    return Document->getCurrentController();
}

uno::Reference<text::XTextViewCursor> TWriterUno::ViewCursor() const
{
    uno::Reference<text::XTextViewCursorSupplier> supplier(Controller(), uno::UNO_QUERY_THROW);
    return supplier->getViewCursor();
}

uno::Reference<text::XTextCursor> TWriterUno::TextCursorAt(const uno::Reference<text::XTextRange>& Range) const
{
    return Range->getText()->createTextCursorByRange(Range);
}

void TWriterUno::Dispatch(const char* CommandUrl) const
{
    uno::Reference<frame::XDispatchProvider> provider(Controller()->getFrame(), uno::UNO_QUERY_THROW);
    DispatchHelper->executeDispatch(provider, rtl::OUString::createFromAscii(CommandUrl), rtl::OUString(), 0,
                                    EmptyArgs);
}

uno::Sequence<uno::Sequence<beans::PropertyValue>> TWriterUno::RawRubyList() const
{
    uno::Reference<text::XRubySelection> rubies(Controller(), uno::UNO_QUERY_THROW);
    return rubies->getRubyList(true);
}

QList<TRubyText> TWriterUno::RubyList() const
{
    QList<TRubyText> list;
    const uno::Sequence<uno::Sequence<beans::PropertyValue>> raw = RawRubyList();
    for (sal_Int32 i = 0; i < raw.getLength(); ++i)
        list.append({EntryText(raw[i], 0), EntryText(raw[i], 1)});
    return list;
}

void TWriterUno::ClearRubies() const
{
    // The office's own list is edited and sent back, so base texts and other properties return
    // unchanged.
    uno::Sequence<uno::Sequence<beans::PropertyValue>> raw = RawRubyList();
    if (raw.getLength() == 0)
        return;
    for (sal_Int32 i = 0; i < raw.getLength(); ++i) {
        // Sequences share their data until written to; getArray() gives the writable elements,
        // here and for the entry itself.
        uno::Sequence<beans::PropertyValue>& entry = raw.getArray()[i];
        if (entry.getLength() > 1)
            entry.getArray()[1].Value <<= rtl::OUString();
        // The cast sets the type held in the Any: a bare 0 would go in as a 32-bit integer.
        if (entry.getLength() > 3)
            entry.getArray()[3].Value <<= sal_Int16(0);
    }
    uno::Reference<text::XRubySelection> rubies(Controller(), uno::UNO_QUERY_THROW);
    rubies->setRubyList(raw, true);
}
