#pragma once
// The UNO state of the Writer target and the calls every command shares:
// the controller, the two cursors, dispatches and the ruby list of the
// selection.
#include <QList>
#include <QString>
#include <memory>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XDispatchHelper.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include "targets/writer/OpenOffice3App.h"
#include "targets/writer/WriterRules.h"

struct TWriterUno {
    css::uno::Reference<css::uno::XComponentContext> Context;
    css::uno::Reference<css::lang::XMultiComponentFactory> ServiceManager;
    css::uno::Reference<css::frame::XDesktop2> Desktop;
    css::uno::Reference<css::frame::XDispatchHelper> DispatchHelper;
    // The Writer text document of the current command.
    css::uno::Reference<css::frame::XModel> Document;
    // Passed wherever a call expects property values.
    css::uno::Sequence<css::beans::PropertyValue> EmptyArgs;

    css::uno::Reference<css::frame::XController> Controller() const;
    css::uno::Reference<css::text::XTextViewCursor> ViewCursor() const;
    // An invisible cursor on Range, in the text the range belongs to (the
    // body, a table cell, a frame).
    css::uno::Reference<css::text::XTextCursor> TextCursorAt(
        const css::uno::Reference<css::text::XTextRange>& Range) const;
    // Runs a command URL (".uno:Delete") on the document's frame.
    void Dispatch(const char* CommandUrl) const;

    // The ruby list of the view selection: base and ruby texts, and the
    // list as the office gave it, for writing back.
    QList<TRubyText> RubyList() const;
    css::uno::Sequence<css::uno::Sequence<css::beans::PropertyValue>> RawRubyList() const;
    // The list written back with every reading removed (no call for an
    // empty list, which the office refuses).
    void ClearRubies() const;
};

// Writer's own paste of RTF, as from the clipboard, into the view
// selection of the document.
std::unique_ptr<TRtfTransfer> OfficeRtfTransfer();

// Runs an office call of a command; a UNO error leaves it as EOOoError, so
// that the command guard reports it.
template <typename TCall>
auto OfficeCall(TCall&& Call) -> decltype(Call())
{
    try {
        return Call();
    } catch (const css::uno::Exception& e) {
        throw EOOoError(QString(reinterpret_cast<const QChar*>(e.Message.getStr()), e.Message.getLength()));
    }
}
