#include "platform/widgets/MessageBoxDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::StandardButton ButtonFor(int result)
{
    switch (result) {
    case idCancel: return QMessageBox::Cancel;
    case idAbort: return QMessageBox::Abort;
    case idRetry: return QMessageBox::Retry;
    case idIgnore: return QMessageBox::Ignore;
    case idYes: return QMessageBox::Yes;
    case idNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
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

} // namespace

int TQtMessageBoxHandler::Show(QWidget* owner, const QString& text, const QString& caption, int flags)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return WindowlessMessageBoxHandler().Show(owner, text, caption, flags);
    QMessageBox box(IconFor(flags), caption, MessageBoxDisplayText(text), QMessageBox::NoButton, owner);
    const QList<int> results = MessageBoxButtonResults(flags);
    for (int result : results)
        box.addButton(ButtonFor(result));
    const int defIndex = (flags & mbDefButton3) ? 2 : (flags & mbDefButton2) ? 1 : 0;
    if (defIndex < results.size())
        box.setDefaultButton(ButtonFor(results[defIndex]));
    // Modality first: QMessageBox resets its window flags when it is set.
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    if (flags & mbTopmost)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (int result : results)
        if (ButtonFor(result) == clicked)
            return result;
    return MessageBoxEscapeResult(flags);
}
