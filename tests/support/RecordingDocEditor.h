#pragma once
// A stand-in for the document editor window behind the document layer's
// seam: it records what the main window and the targets ask of it, and
// listens to the current document's changes as the editor does.
#include <QRect>
#include <QStringList>

#include "document/BWDocuments.h"
#include "document/DocEditorServices.h"

// The editor window as the main window sees it.
class TRecordingDocEditor : public TDocEditorServices {
public:
    TRecordingDocEditor()
    {
        m_listener = AddDocListener([this](TBWDocument& Doc, const TDocChange& Change) {
            if (&Doc == GetCurrentDocument() && Change.Update == vuAll)
                Refreshes.append(QStringLiteral("Refresh(%1,%2,%3)")
                                     .arg(Change.ShowWord)
                                     .arg(Change.FollowInMain ? "true" : "false",
                                          Change.RefilterGrid ? "true" : "false"));
        });
    }
    ~TRecordingDocEditor() override { RemoveDocListener(m_listener); }
    TRecordingDocEditor(const TRecordingDocEditor&) = delete;
    TRecordingDocEditor& operator=(const TRecordingDocEditor&) = delete;

    void OpenDocumentCommand(QWidget*) override { Calls.append(QStringLiteral("Open")); }
    bool DocEditorExists() override { return Exists; }
    void ShowDocEditor() override
    {
        Calls.append(QStringLiteral("Show"));
        Showing = true;
    }
    void ShowDocEditorInactive() override
    {
        Calls.append(QStringLiteral("ShowInactive"));
        Showing = true;
    }
    bool DocEditorShowing() override { return Exists && Showing; }
    void GotoNextWord() override { Calls.append(QStringLiteral("GotoNextWord")); }
    void GotoPreviousWord() override { Calls.append(QStringLiteral("GotoPreviousWord")); }
    void SetWindowBounds(const QRect& Bounds, bool Activate) override
    {
        Calls.append(QStringLiteral("Bounds(%1,%2,%3,%4,%5)")
                         .arg(Bounds.left())
                         .arg(Bounds.top())
                         .arg(Bounds.width())
                         .arg(Bounds.height())
                         .arg(Activate ? "true" : "false"));
    }
    bool CloseDocEditor() override
    {
        Calls.append(QStringLiteral("Close"));
        Exists = !AgreesToClose;
        return !Exists;
    }
    bool QuerySaveDocument() override
    {
        Calls.append(QStringLiteral("QuerySave"));
        return true;
    }
    bool LoadDocumentFile(const QString& fileName, bool addToRecent) override
    {
        Calls.append(QStringLiteral("Load(%1,%2)").arg(fileName, addToRecent ? "true" : "false"));
        return true;
    }
    bool Exists = false;
    bool Showing = false;
    bool AgreesToClose = true;
    QStringList Calls;
    // The view refreshes the current document announced, apart from the
    // calls above.
    QStringList Refreshes;

private:
    int m_listener = 0;
};
