#pragma once
#include <QList>
#include <QString>

class QWidget;

// Message box flags and results with the numeric values the program's
// callers pass and test (button set + icon + modality, as one integer).
enum TMessageBoxFlag : int {
    mbOk = 0x0,
    mbOkCancel = 0x1,
    mbAbortRetryIgnore = 0x2,
    mbYesNoCancel = 0x3,
    mbYesNo = 0x4,
    mbRetryCancel = 0x5,
    mbIconError = 0x10,
    mbIconQuestion = 0x20,
    mbIconWarning = 0x30,
    mbIconInformation = 0x40,
    mbDefButton2 = 0x100,
    mbDefButton3 = 0x200,
    mbTaskModal = 0x2000,
    mbTopmost = 0x40000,
};

enum TMessageBoxResult : int {
    idOk = 1,
    idCancel = 2,
    idAbort = 3,
    idRetry = 4,
    idIgnore = 5,
    idYes = 6,
    idNo = 7,
};

// Shows message boxes. The default writes the text to the error output
// and answers as a closed box would, until the window library installs
// the QMessageBox one (platform/widgets/MessageBoxDialog.h, which keeps
// that answer for a process without a QApplication); tests install a
// scripted one so that no test ever waits on a modal dialog.
class TMessageBoxHandler {
public:
    virtual ~TMessageBoxHandler() = default;
    virtual int Show(QWidget* owner, const QString& text, const QString& caption, int flags) = 0;
};

// Installs handler (not owned); nullptr restores the default one.
void SetMessageBoxHandler(TMessageBoxHandler* handler);
TMessageBoxHandler* CurrentMessageBoxHandler();
// The handler that nullptr restores (not owned); nullptr makes it the
// windowless one again.
void SetDefaultMessageBoxHandler(TMessageBoxHandler* handler);
// The handler of a program without windows: the text on the error output,
// the answer of a box closed without a button.
TMessageBoxHandler& WindowlessMessageBoxHandler();

// The results of the buttons the flags ask for, in their order on the box.
QList<int> MessageBoxButtonResults(int flags);
// What closing the box without a button means, as on the original
// platform: Cancel where there is one, else the only button.
int MessageBoxEscapeResult(int flags);

// The result of the button Enter presses: the first, or the second or
// third as mbDefButton2 or mbDefButton3 ask.
int MessageBoxDefaultResult(int flags);

// Message texts break lines with a lone CR (or CR LF); the box shows both
// as line breaks. Only the text shown changes: handlers get the text as
// given.
QString MessageBoxDisplayText(const QString& text);

// The modal box over the current handler; returns one of TMessageBoxResult.
int PlatformMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags);
