// The QMessageBox handler itself: which buttons and icon each flag value the
// program passes gives, and which result each button returns. A timer
// answers the box, so no test waits on it.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "platform/desktop/MessageBox.h"

namespace {

// What the box looked like just before it was answered; the timer in ShowAndAnswer fills it while
// the box is open.
struct TSeenBox {
    QList<QMessageBox::StandardButton> Buttons;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    bool StaysOnTop = false;
    Qt::WindowModality Modality = Qt::NonModal;
};

// Shows a box through the default handler and answers it with answer
// (QMessageBox::NoButton closes it without a button, as Escape would).
int ShowAndAnswer(int flags, QMessageBox::StandardButton answer, TSeenBox& seen, QWidget* owner = nullptr)
{
    TMessageBoxHandler* previous = CurrentMessageBoxHandler();
    // Without a handler PlatformMessageBox shows the real QMessageBox; the previous handler is put
    // back once the box has closed.
    SetMessageBoxHandler(nullptr);
    QTimer poll;
    poll.setInterval(5);
    // PlatformMessageBox blocks until the box is answered, so the timer has to be running before
    // the call and fires from the box's own event loop. A tick that finds no visible box does
    // nothing and the next one tries again.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.Buttons.clear();
        for (QAbstractButton* button : box->buttons())
            seen.Buttons.append(box->standardButton(button));
        // QMessageBox lists its buttons in an order that depends on the platform's layout, so they
        // are sorted by enum value to compare equal everywhere.
        std::sort(seen.Buttons.begin(), seen.Buttons.end());
        seen.Default = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen.Icon = box->icon();
        seen.StaysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen.Modality = box->windowModality();
        if (answer == QMessageBox::NoButton)
            box->reject();
        else
            box->button(answer)->click();
    });
    poll.start();
    const int result = PlatformMessageBox(owner, "text", "caption", flags);
    SetMessageBoxHandler(previous);
    return result;
}

using QMB = QMessageBox;

TEST(MessageBox, FlagValuesGiveTheirButtonsIconAndResults)
{
    // Each row is shown once per answer. NoButton closes the box unanswered: with flags 1 or 35
    // that gives idCancel, but with 16, where OK is the only button, it gives idOk.
    const struct {
        int flags;
        QList<QMB::StandardButton> buttons;   // in ascending enum order
        QMB::Icon icon;
        QList<std::pair<QMB::StandardButton, int>> answers;
    } cases[] = {
        {1, {QMB::Ok, QMB::Cancel}, QMB::NoIcon, {{QMB::Ok, idOk}, {QMB::Cancel, idCancel}, {QMB::NoButton, idCancel}}},
        {16, {QMB::Ok}, QMB::Critical, {{QMB::Ok, idOk}, {QMB::NoButton, idOk}}},
        {35, {QMB::Yes, QMB::No, QMB::Cancel}, QMB::Question,
         {{QMB::Yes, idYes}, {QMB::No, idNo}, {QMB::Cancel, idCancel}, {QMB::NoButton, idCancel}}},
        {49, {QMB::Ok, QMB::Cancel}, QMB::Warning, {{QMB::Ok, idOk}, {QMB::Cancel, idCancel}}},
        {64, {QMB::Ok}, QMB::Information, {{QMB::Ok, idOk}}},
        {8193, {QMB::Ok, QMB::Cancel}, QMB::NoIcon, {{QMB::Ok, idOk}, {QMB::Cancel, idCancel}}},
        {8195, {QMB::Yes, QMB::No, QMB::Cancel}, QMB::NoIcon, {{QMB::Yes, idYes}, {QMB::No, idNo}, {QMB::Cancel, idCancel}}},
        {8208, {QMB::Ok}, QMB::Critical, {{QMB::Ok, idOk}}},
        {8240, {QMB::Ok}, QMB::Warning, {{QMB::Ok, idOk}}},
        {mbYesNo | mbIconQuestion, {QMB::Yes, QMB::No}, QMB::Question, {{QMB::Yes, idYes}, {QMB::No, idNo}}},
    };
    for (const auto& c : cases) {
        for (const auto& [button, result] : c.answers) {
            TSeenBox seen;
            EXPECT_EQ(ShowAndAnswer(c.flags, button, seen), result) << c.flags << " answered " << button;
            EXPECT_EQ(seen.Buttons, c.buttons) << c.flags;
            EXPECT_EQ(seen.Icon, c.icon) << c.flags;
            // Comparing with the first entry works because the enum order Ok, Yes, No, Cancel puts
            // the default button of each row first.
            EXPECT_EQ(seen.Default, c.buttons.first()) << c.flags;   // the first button, as no default flag is set
        }
    }
}

TEST(MessageBox, DefaultButtonTopmostAndModality)
{
    TSeenBox seen;
    // The second of Yes, No and Cancel is No, so No must be the default.
    EXPECT_EQ(ShowAndAnswer(mbYesNoCancel | mbDefButton2 | mbTopmost | mbTaskModal, QMB::No, seen), idNo);
    EXPECT_EQ(seen.Default, QMB::No);
    EXPECT_TRUE(seen.StaysOnTop);
    EXPECT_EQ(seen.Modality, Qt::ApplicationModal);

    // The same seen is reused, so StaysOnTop has to go back to false here, which shows that the
    // topmost flag alone set it above.
    ShowAndAnswer(mbYesNoCancel | mbDefButton3, QMB::Cancel, seen);
    EXPECT_EQ(seen.Default, QMB::Cancel);
    EXPECT_FALSE(seen.StaysOnTop);

    // A box over a window holds the other windows of the program too.
    QWidget owner;
    owner.show();
    ShowAndAnswer(mbOkCancel | mbDefButton2, QMB::Cancel, seen, &owner);
    EXPECT_EQ(seen.Default, QMB::Cancel);
    EXPECT_EQ(seen.Modality, Qt::ApplicationModal);
}

// MessageBoxDefaultResult works from the flags without showing a box. For mbYesNo the second
// button gives idNo, while a third, which does not exist, falls back to idYes.
TEST(MessageBox, TheDefaultResultIsTheButtonTheFlagsName)
{
    const struct {
        int flags;
        int result;
    } cases[] = {
        {mbOk, idOk},
        {mbOkCancel, idOk},
        {mbOkCancel | mbDefButton2, idCancel},
        {mbYesNoCancel | mbDefButton3, idCancel},
        {mbYesNo | mbDefButton2, idNo},
        {mbYesNo | mbDefButton3, idYes},   // no third button: the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageBoxDefaultResult(c.flags), c.result) << c.flags;
}

} // namespace

TEST(MessageBoxDisplayText, ShowsLoneCrAndCrLfAsLineBreaks)
{
    // Two lone CRs give two line breaks, but a CR LF pair gives only one; an LF stays as it is.
    EXPECT_EQ(MessageBoxDisplayText(QStringLiteral("a\r\rb\r\nc\nd")), QStringLiteral("a\n\nb\nc\nd"));
    EXPECT_EQ(MessageBoxDisplayText(QStringLiteral("plain")), QStringLiteral("plain"));
}
