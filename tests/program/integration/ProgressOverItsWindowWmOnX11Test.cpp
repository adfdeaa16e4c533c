// The progress window of the editor's long operations, under openbox:
// centred over the editor that started them, not over the main window,
// which stands elsewhere on the screen. Frames as the X server shows them;
// the screen with the progress over the editor is saved in
// build/screenshots/progress-over-editor.png for a person to look at.
#include <QClipboard>
#include <QEvent>
#include <QTemporaryDir>

#include "dictionary/dialogs/ProgressForm.h"
#include "document/BWDocuments.h"
#include "tests/program/integration/ProgramOnX11Fixture.h"
#include "tests/support/ScriptedFileDialog.h"

namespace {

struct TEditorOperation {
    const char* Name;
    std::function<void(TfrmDocViewer&, const QString& folder)> Run;
};

class ProgressOverItsWindowWmOnX11 : public TProgramOnX11 {
protected:
    // The progress window's frame on the screen when it is first drawn, and
    // the screen then, when a file name is given.
    class TProgressFrameWatch : public QObject {
    public:
        TProgressFrameWatch(TfrmProgress& progress, const QString& screenshot) : m_screenshot(screenshot)
        {
            progress.installEventFilter(this);
        }
        QRect Frame;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* window = static_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && Frame.isNull() && window->windowHandle()
                && window->windowHandle()->isExposed()) {
                Frame = FrameRectOnScreen(*window);
                if (!m_screenshot.isEmpty())
                    SaveScreen(m_screenshot);
            }
            return false;
        }

    private:
        QString m_screenshot;
    };
};

TEST_F(ProgressOverItsWindowWmOnX11, TheEditorsProgressStandsOverTheEditor)
{
    TMainForm& form = StartFramed();
    TfrmDocViewer* opened = OpenEditorByInsertion(form);
    ASSERT_NE(opened, nullptr);
    TfrmDocViewer& editor = *opened;
    // The main window at the screen's left, the editor apart from it on
    // the right.
    const QRect area = WorkArea();
    form.setGeometry(area.left() + 1, area.top() + 30, 400, 400);
    editor.setGeometry(area.left() + 560, area.top() + 200, 640, 560);
    Settle();
    ASSERT_TRUE(ActivateByWindowManager(XWindowOf(editor)));
    const QRect editorFrame = FrameRectOnScreen(editor);
    ASSERT_FALSE(editorFrame.intersects(FrameRectOnScreen(form)));

    const QList<TEditorOperation> operations = {
        {"Export to PDF",
         [](TfrmDocViewer& editor, const QString& folder) {
             const TScopedFileDialogScript file({folder + QStringLiteral("/exported.pdf")});
             const TScopedMessageBoxScript noOpening({idNo});
             TriggerIn(editor, "actFileExportToPDF");
         }},
        {"Export Multiple Documents to PDF",
         [](TfrmDocViewer& editor, const QString& folder) {
             const QString saved = folder + QStringLiteral("/saved.bwdoc");
             ASSERT_TRUE(GetCurrentDocument()->SaveToFile(saved, false, false, true, true, true));
             const TScopedFileDialogScript files({saved, folder + QStringLiteral("/joined.pdf")});
             const TScopedMessageBoxScript boxes({idOk, idNo});   // go ahead; do not open it
             TriggerIn(editor, "actFileExportMultiToPDF");
         }},
        {"Paste of a long text",
         [](TfrmDocViewer& editor, const QString&) {
             QGuiApplication::clipboard()->setText(QString(25000, u'中'));
             // The command is enabled once the window sees the text.
             editor.UpdateActionStates();
             TriggerIn(editor, "actPasteAuto");
         }},
    };
    const QTemporaryDir folder;
    for (const TEditorOperation& operation : operations) {
        TProgressFrameWatch watch(*GetProgressForm(), &operation == &operations.first()
                                                          ? QStringLiteral("progress-over-editor.png")
                                                          : QString());
        operation.Run(editor, folder.path());
        ASSERT_FALSE(watch.Frame.isNull()) << operation.Name << ": no progress window drawn";
        const QPoint offset = watch.Frame.center() - editorFrame.center();
        EXPECT_LE(offset.manhattanLength(), 2) << operation.Name << ": " << Text(watch.Frame) << " over "
                                               << Text(editorFrame) << ", the main window at "
                                               << Text(FrameRectOnScreen(form));
        Settle();
    }
}

}  // namespace
