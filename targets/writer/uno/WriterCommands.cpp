// The Writer target's simple commands: dispatches on the document's frame,
// the view cursor's collapse, and the placement of Writer's window.
#include <com/sun/star/awt/PosSize.hpp>
#include <com/sun/star/awt/XTopWindow2.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/frame/XFrame.hpp>

#include "targets/writer/uno/WriterUno.h"

using namespace css;

void TOpenOffice3App::DeleteSelection()
{
    OfficeCall([&] {
        const bool empty = m_uno->ViewCursor()->getString().isEmpty();
        m_uno->Dispatch(empty ? ".uno:SwBackspace" : ".uno:Delete");
    });
}

void TOpenOffice3App::BreakParagraph()
{
    OfficeCall([&] { m_uno->Dispatch(".uno:InsertPara"); });
}

void TOpenOffice3App::CollapseSelection(bool toEnd)
{
    OfficeCall([&] {
        const uno::Reference<text::XTextViewCursor> view = m_uno->ViewCursor();
        if (toEnd)
            view->collapseToEnd();
        else
            view->collapseToStart();
    });
}

void TOpenOffice3App::SetWindowBounds(int left, int top, int width, int height, bool activate)
{
    const TWindowRect inner = InnerWindowRect(left, top, width, height, GetWindowFrameMetrics());
    OfficeCall([&] {
        const uno::Reference<awt::XWindow> window = m_uno->Controller()->getFrame()->getContainerWindow();
        // A maximized or minimized window would take the bounds for its
        // normal state only and stay as it is, under the main window.
        const uno::Reference<awt::XTopWindow2> top(window, uno::UNO_QUERY);
        if (top.is() && top->getIsMaximized())
            top->setIsMaximized(false);
        if (top.is() && top->getIsMinimized())
            top->setIsMinimized(false);
        window->setPosSize(inner.Left, inner.Top, inner.Width, inner.Height, awt::PosSize::POSSIZE);
        if (activate)
            window->setFocus();
    });
}
