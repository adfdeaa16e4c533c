#pragma once
// What the document model asks of the document editor window, which sits
// above it. The editor installs its implementation when it is created;
// until then (and in tests) a null implementation does nothing.
#include <QRect>

class TDocEditorServices {
public:
    virtual ~TDocEditorServices() = default;
    // Refreshes the editor's views of the current document; wordToShow -1
    // keeps the scroll position.
    virtual void RefreshViews(int wordToShow, bool notifyMain, bool rebuildFilters) = 0;
    // The caret bar of the selection (left, top, right, bottom) in the
    // coordinates of the editor's page list; the line painter sets it.
    virtual void SetCaretRect(const QRect& Rect) { (void)Rect; }
    // Shows or hides the editor's caret at CaretRect; the result is the
    // system's, which the painter does not use.
    virtual bool UpdateCaret() { return false; }
};

// Installs services (not owned); nullptr restores the null implementation.
void SetDocEditorServices(TDocEditorServices* Services);
TDocEditorServices& DocEditorServices();
