#include "platform/desktop/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

QList<ButtonSpec> ButtonsFor(int flags)
{
    switch (flags & 0xF) {
    case mbOkCancel: return {{QMessageBox::Ok, idOk}, {QMessageBox::Cancel, idCancel}};
    case mbAbortRetryIgnore:
        return {{QMessageBox::Abort, idAbort}, {QMessageBox::Retry, idRetry}, {QMessageBox::Ignore, idIgnore}};
    case mbYesNoCancel:
        return {{QMessageBox::Yes, idYes}, {QMessageBox::No, idNo}, {QMessageBox::Cancel, idCancel}};
    case mbYesNo: return {{QMessageBox::Yes, idYes}, {QMessageBox::No, idNo}};
    case mbRetryCancel: return {{QMessageBox::Retry, idRetry}, {QMessageBox::Cancel, idCancel}};
    default: return {{QMessageBox::Ok, idOk}};
    }
}

QMessageBox::Icon IconFor(int flags)
{
    switch (flags & 0xF0) {
    case mbIconError: return QMessageBox::Critical;
    case mbIconQuestion: return QMessageBox::Question;
    case mbIconWarning: return QMessageBox::Warning;
    case mbIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// What closing the box without a button means, as on the original
// platform: Cancel where there is one, else the only button.
int EscapeResult(const QList<ButtonSpec>& buttons)
{
    for (const ButtonSpec& b : buttons)
        if (b.result == idCancel)
            return idCancel;
    return buttons.size() == 1 ? buttons.first().result : idCancel;
}

}  // namespace

QString MessageBoxDisplayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

namespace {

class TQtMessageBoxHandler : public TMessageBoxHandler {
public:
    int Show(QWidget* owner, const QString& text, const QString& caption, int flags) override
    {
        // A program without windows (a data builder, a test child) gets
        // the text on its error output and the answer of a closed box.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
            return EscapeResult(ButtonsFor(flags));
        }
        QMessageBox box(IconFor(flags), caption, MessageBoxDisplayText(text), QMessageBox::NoButton, owner);
        const QList<ButtonSpec> buttons = ButtonsFor(flags);
        for (const ButtonSpec& b : buttons)
            box.addButton(b.button);
        const int defIndex = (flags & mbDefButton3) ? 2 : (flags & mbDefButton2) ? 1 : 0;
        if (defIndex < buttons.size())
            box.setDefaultButton(buttons[defIndex].button);
        // Modality first: QMessageBox resets its window flags when it is set.
        box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
        if (flags & mbTopmost)
            box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        box.exec();
        const auto clicked = box.standardButton(box.clickedButton());
        for (const ButtonSpec& b : buttons)
            if (b.button == clicked)
                return b.result;
        return EscapeResult(buttons);
    }
};

TQtMessageBoxHandler& DefaultHandler()
{
    static TQtMessageBoxHandler handler;
    return handler;
}

TMessageBoxHandler* g_handler = nullptr;

} // namespace

void SetMessageBoxHandler(TMessageBoxHandler* handler)
{
    g_handler = handler;
}

TMessageBoxHandler* CurrentMessageBoxHandler()
{
    return g_handler ? g_handler : &DefaultHandler();
}

int PlatformMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags)
{
    return CurrentMessageBoxHandler()->Show(owner, text, caption, flags);
}
