#include "dictionary/dialogs/ProgressForm.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"
#include "platform/widgets/ScreenPlace.h"
#include "platform/widgets/SingleForm.h"
#include "platform/widgets/TitleWidth.h"
#include "ui_TfrmProgress.h"

namespace {
TSingleForm<TfrmProgress> ProgressFormInstance;
}

TfrmProgress::TfrmProgress(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::TfrmProgress>())
{
    m_ui->setupUi(this);
    lblProgress = m_ui->lblProgress;
    prbProgress = m_ui->prbProgress;
    btnCancel = m_ui->btnCancel;
    connect(btnCancel, &QPushButton::clicked, this, &TfrmProgress::btnCancelClick);
    FormCreate();
}

TfrmProgress::~TfrmProgress() = default;

void TfrmProgress::FormCreate()
{
    setWindowTitle(_("Progress..."));
    btnCancel->setText(_("&Cancel"));
}

void TfrmProgress::SetProgress(int Value, bool ProcessMessages)
{
    if (Value != prbProgress->value() && Value >= 1 && Value <= 100) {
        prbProgress->setValue(Value);
        lblProgress->setText(QString::number(Value) + QLatin1Char('%'));
    }
    if (ProcessMessages)
        QCoreApplication::processEvents();
}

void TfrmProgress::ClearProgress()
{
    prbProgress->setValue(0);
}

void TfrmProgress::SetLabel(const QString& Text)
{
    lblProgress->setText(Text);
}

void TfrmProgress::ShowProgressCentered(int Left, int Top, int Width, int Height)
{
    EnsureSized();
    // The frame is centred, as the window manager will draw it. Integer
    // division truncates towards zero, as the placement expects.
    const QMargins frame = ExpectedFrameMargins(*this);
    const int x = qMax(0, Left + (Width - width() - frame.left() - frame.right()) / 2);
    const int y = qMax(0, Top + (Height - height() - frame.top() - frame.bottom()) / 2);
    move(x, y);
    show();
    DrawWhenShown();
}

// The work that follows may let no events run for a while (an order being
// built first), or end before the window manager has shown the window (a
// fast loop): the window waits, briefly, until it is on the screen and is
// drawn, so that the bar's later values show at once.
void TfrmProgress::DrawWhenShown()
{
    const QDeadlineTimer deadline(1000);
    while (!(windowHandle() && windowHandle()->isExposed()) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    repaint();
}

void TfrmProgress::btnCancelClick()
{
    ProgressCancelled = true;
    setWindowTitle(_("Cancelling..."));
    btnCancel->setEnabled(false);
    hide();
}

void TfrmProgress::showEvent(QShowEvent* event)
{
    EnsureSized();
    btnCancel->setEnabled(true);
    QWidget::showEvent(event);
}

void TfrmProgress::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Before the first sizing, that sizing takes the title in.
    if (event->type() == QEvent::WindowTitleChange && m_sized && WholeTitleWidth(*this) > width())
        setFixedWidth(WholeTitleWidth(*this));
}

// Sized to its contents and its title once; afterwards the window keeps
// that size, so a longer label does not make it jump while it is shown.
void TfrmProgress::EnsureSized()
{
    if (m_sized)
        return;
    adjustSize();
    setFixedSize(qMax(width(), WholeTitleWidth(*this)), height());
    m_sized = true;
}

TfrmProgress* GetProgressForm()
{
    return ProgressFormInstance.Get();
}

void FreeProgressForm()
{
    ProgressFormInstance.Release();
}

void FinalizeProgressForm()
{
    ProgressFormInstance.Free();
}
