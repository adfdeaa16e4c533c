#pragma once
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

// Shows message boxes. The default implementation uses QMessageBox (or,
// in a process without a QApplication, writes the text to the error
// output and answers as a closed box would); tests install a scripted one
// so that no test ever waits on a modal dialog.
class TMessageBoxHandler {
public:
    virtual ~TMessageBoxHandler() = default;
    virtual int Show(QWidget* owner, const QString& text, const QString& caption, int flags) = 0;
};

// Installs handler (not owned); nullptr restores the QMessageBox one.
void SetMessageBoxHandler(TMessageBoxHandler* handler);
TMessageBoxHandler* CurrentMessageBoxHandler();

// Message texts break lines with a lone CR (or CR LF); the box shows both
// as line breaks. Only the text shown changes: handlers get the text as
// given.
QString MessageBoxDisplayText(const QString& text);

// The modal box over the current handler; returns one of TMessageBoxResult.
int PlatformMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags);
