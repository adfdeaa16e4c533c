#include "editor/window/EditorServices.h"

#include "document/DocEditorServices.h"
#include "editor/DocViewForm.h"
#include "foundation/desktop/MainFormServices.h"

namespace {

class TDocViewerServices : public TDocEditorServices {
public:
    bool DocEditorExists() override { return ::DocEditorExists(); }
    void ShowDocEditor() override
    {
        TfrmDocViewer* editor = GetDocEditor();
        editor->show();
        editor->raise();
        editor->activateWindow();
    }
    void ShowDocEditorInactive() override
    {
        TfrmDocViewer* editor = GetDocEditor();
        const bool wasSet = editor->testAttribute(Qt::WA_ShowWithoutActivating);
        editor->setAttribute(Qt::WA_ShowWithoutActivating);
        if (editor->isMinimized())
            editor->showNormal();
        else
            editor->show();
        editor->setAttribute(Qt::WA_ShowWithoutActivating, wasSet);
    }
    bool DocEditorShowing() override { return ::DocEditorExists() && GetDocEditor()->isVisible(); }
    bool DocEditorMinimized() override { return ::DocEditorExists() && GetDocEditor()->isMinimized(); }
    void RestoreDocEditor() override
    {
        if (::DocEditorExists())
            GetDocEditor()->showNormal();
    }
    bool CloseDocEditor() override
    {
        if (::DocEditorExists())
            GetDocEditor()->close();
        return !::DocEditorExists();
    }
    bool QuerySaveDocument() override { return !::DocEditorExists() || GetDocEditor()->QuerySaveDocument(); }
    // The main window loads with the words (its callers pass true).
    bool LoadDocumentFile(const QString& fileName, bool addToRecent) override
    {
        return GetDocEditor()->LoadDocumentFile(fileName, addToRecent);
    }
    void OpenDocumentCommand(QWidget* Owner) override { GetDocEditor()->actFileOpenExecute(Owner); }
    // The editor's caret one step right or left, with its refresh and the
    // main window's look-up.
    void GotoNextWord() override
    {
        if (::DocEditorExists())
            GetDocEditor()->actPrevGoRightExecute();
    }
    void GotoPreviousWord() override
    {
        if (::DocEditorExists())
            GetDocEditor()->actPrevGoLeftExecute();
    }
    void SetWindowBounds(const QRect& Bounds, bool Activate) override
    {
        TfrmDocViewer* editor = GetDocEditor();
        // Bounds are the frame's; the window's inside is smaller by what
        // the desktop's frame adds: the editor's own frame when it is a
        // normal window, else (a maximized window is drawn without its
        // borders) the main window's, which the normal editor takes.
        const QRect frame = editor->frameGeometry();
        const QRect inside = editor->geometry();
        const QMargins margins = editor->windowState() == Qt::WindowNoState
                                     ? QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                                                frame.right() - inside.right(), frame.bottom() - inside.bottom())
                                     : MainFormServices().MainFormFrameMargins();
        editor->showNormal();
        editor->setGeometry(Bounds.marginsRemoved(margins));
        if (Activate) {
            editor->raise();
            editor->activateWindow();
        }
    }
    QRect WindowBounds() override { return ::DocEditorExists() ? GetDocEditor()->frameGeometry() : QRect(); }
};

}  // namespace

void InstallDocEditorServices()
{
    static TDocViewerServices services;
    SetDocEditorServices(&services);
}
