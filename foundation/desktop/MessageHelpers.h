#pragma once
// The program's message box, clipboard text helpers, form release and the
// fixed-font text drawing.
#include <QObject>
#include <QRect>
#include <QString>

#include <memory>

#include "platform/desktop/MessageBox.h"

class QPainter;

// The text last placed on the clipboard by AppendClipboardText.
extern QString AccumulatedClipboardText;

void SetClipboardText(const QString& text);
void AppendClipboardText(const QString& text, bool append);
bool ClipboardHasText();

// Returns the button chosen (idOk, idCancel, idYes, idNo, ...). The box
// stays on top and, without an owner, is task-modal; the stay-on-top
// windows step back while it is shown.
int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags);

// While a message box is shown the application's own stay-on-top windows
// step back, so that no box is hidden behind them: for the lifetime of the
// object the factory makes. The engine has no windows; the window library
// installs the factory (foundation/ui/TopmostWindows.h).
class TTopmostWindowsStepBack {
public:
    virtual ~TTopmostWindowsStepBack() = default;
};
using TTopmostWindowsStepBackFactory = std::unique_ptr<TTopmostWindowsStepBack> (*)();
// nullptr: nothing steps back.
void SetTopmostWindowsStepBack(TTopmostWindowsStepBackFactory Factory);

// Releases the form (deleted once its pending events are handled) and
// clears the reference.
template <typename TForm>
void ReleaseFormRef(TForm*& form)
{
    if (form) {
        form->deleteLater();
        form = nullptr;
    }
}

void DrawSimSunText(QPainter& canvas, const QRect& rect, const QString& text);
