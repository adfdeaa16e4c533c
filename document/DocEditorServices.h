#pragma once
// How the main window and the own-editor target, which may not link the
// editor, reach the document editor window: show, close, load, the caret
// steps and the placement. The model itself asks nothing of it: it
// announces its changes (document/model/DocumentChanges.h) and the
// painter returns the caret's place. The editor installs its
// implementation at start; until then (and in tests) nothing happens.
#include <QString>
#include <QRect>

class QWidget;

class TDocEditorServices {
public:
    virtual ~TDocEditorServices() = default;
    // The main window's hold on the editor window. Without an editor there
    // is nothing to show, close or load.
    // Whether the editor window exists.
    virtual bool DocEditorExists() { return false; }
    // Shows the editor window, creating it when needed.
    virtual void ShowDocEditor() {}
    // Shows the editor window (creating it, or bringing it back from
    // minimized) without taking the focus from the window the user works
    // in.
    virtual void ShowDocEditorInactive() {}
    // Whether the editor window exists and is shown.
    virtual bool DocEditorShowing() { return false; }
    // Whether the editor window is minimized, and bringing it back to its
    // normal size.
    virtual bool DocEditorMinimized() { return false; }
    virtual void RestoreDocEditor() {}
    // Closes the editor window, which may ask its own questions; true when
    // the window no longer exists afterwards.
    virtual bool CloseDocEditor() { return true; }
    // The editor's save question about an unsaved document (Yes saves it);
    // false when the user cancelled or the save failed. True without an
    // editor.
    virtual bool QuerySaveDocument() { return true; }
    // Loads a document file into the editor.
    virtual bool LoadDocumentFile(const QString& fileName, bool addToRecent)
    {
        Q_UNUSED(fileName);
        Q_UNUSED(addToRecent);
        return false;
    }
    // The editor's Open command given in the window Owner: the user picks
    // an ePub book, an HTML page or a document in a dialog over Owner,
    // and the editor shows it once it opened.
    virtual void OpenDocumentCommand(QWidget* Owner) { (void)Owner; }
    // The editor's caret commands: one step right, one step left (they
    // refresh the views and tell the main window).
    virtual void GotoNextWord() {}
    virtual void GotoPreviousWord() {}
    // Shows the editor in its normal state at these bounds (the window's
    // frame), giving it the focus when Activate is set.
    virtual void SetWindowBounds(const QRect& Bounds, bool Activate)
    {
        (void)Bounds;
        (void)Activate;
    }
    // The editor window's frame; empty without an editor.
    virtual QRect WindowBounds() { return {}; }
};

// Installs services (not owned); nullptr restores the null implementation.
void SetDocEditorServices(TDocEditorServices* Services);
TDocEditorServices& DocEditorServices();
