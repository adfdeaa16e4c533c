#include "platform/widgets/MessageBoxDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include "platform/widgets/TitleWidth.h"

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

// A QMessageBox sizes itself to its text and buttons alone, so the box is
// held at least as wide as the window manager needs to show the title.
void KeepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = WholeTitleWidth(box);
    // QMessageBox fixes its size to its layout's minimum: a spacer under
    // everything widens that.
    grid->addItem(new QSpacerItem(width - grid->contentsMargins().left() - grid->contentsMargins().right(), 0,
                                  QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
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
    box.setDefaultButton(ButtonFor(MessageBoxDefaultResult(flags)));
    // Modality first: QMessageBox resets its window flags when it is set.
    // Every box holds the whole program, not only its owner: a command of
    // another window given while the question is open could change what
    // the answer is about.
    box.setWindowModality(Qt::ApplicationModal);
    if (flags & mbTopmost)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    KeepTitleWhole(box);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (int result : results)
        if (ButtonFor(result) == clicked)
            return result;
    return MessageBoxEscapeResult(flags);
}
