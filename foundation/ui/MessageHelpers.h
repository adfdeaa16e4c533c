#pragma once
// The program's message box, clipboard text helpers, form release and the
// fixed-font text drawing.
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/desktop/MessageBox.h"

class QPainter;

// The text last placed on the clipboard by AppendClipboardText.
extern QString AccumulatedClipboardText;

void SetClipboardText(const QString& text);
void AppendClipboardText(const QString& text, bool append);
bool ClipboardHasText();

// Returns the button chosen (idOk, idCancel, idYes, idNo, ...).
int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags);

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
