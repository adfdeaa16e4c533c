// The progress window of a dictionary export under a window manager
// (openbox, which tests/support/on-xvfb.sh starts and ends: suites named
// *WmOnX11): its bar is drawn moving while the export runs, also when the
// export ends before the window manager would have shown the window on its
// own (a few hundred entries export in a fraction of a second). Saves
// build/screenshots/export-progress.png, the window half way, for a
// person to look at.
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "dictionary/dialogs/ExportForm.h"
#include "dictionary/dialogs/ProgressForm.h"
#include "tests/dictionary/exchange/ExportFixture.h"
#include "tests/support/ScreenshotCheck.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

// The values the bar had each time it was drawn; the window grabbed once
// the bar is drawn at half or more.
class TDrawnBar : public QObject {
public:
    explicit TDrawnBar(QWidget* Window) : m_window(Window) {}
    QList<int> Values;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const int value = static_cast<QProgressBar*>(watched)->value();
        Values.append(value);
        if (value >= 50 && !m_grabbed) {
            m_grabbed = true;
            // After this paint has been drawn.
            QMetaObject::invokeMethod(
                this, [this] { m_window->grab().save(ScreenshotPath(QStringLiteral("export-progress.png"))); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_grabbed = false;
};

class ExportProgressWmOnX11 : public TExportTest {};

TEST_F(ExportProgressWmOnX11, TheBarIsDrawnMovingDuringAnExport)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test needs an X server: run it under tests/support/on-xvfb.sh --wm with QT_QPA_PLATFORM=xcb";
    for (int i = 0; i < 300; ++i)
        Add(WordData(QStringLiteral("中"), QStringLiteral("中"), QStringLiteral("zhong%1").arg(i % 5 + 1),
                     QStringLiteral("jung1")),
            {FullDef(QStringLiteral("sense %1").arg(i), 0, 0, 0, 0, dfUserAmended)});
    Settle();
    QTemporaryDir folder;
    TfrmExport* form = GetExportForm();
    form->FillForm(folder.filePath(QStringLiteral("words.bwx")), rsPinyinDigits, rsYaleDigits);
    TfrmProgress* progress = GetProgressForm();
    TDrawnBar drawn(progress);
    progress->prbProgress->installEventFilter(&drawn);
    {
        TScopedMessageBoxScript script({idOk});
        form->btnExport->click();
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Caption, QStringLiteral("Export Completed"));
    }
    QCoreApplication::processEvents();
    FreeExportForm();
    QList<int> moving;
    for (const int value : drawn.Values)
        if (value > 0 && value < 100 && !moving.contains(value))
            moving.append(value);
    EXPECT_GE(moving.size(), 5) << "drawn: " << ::testing::PrintToString(drawn.Values);
}

}  // namespace
