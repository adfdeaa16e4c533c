#pragma once
// What the document model asks of the document editor window, which sits
// above it. The editor installs its implementation when it is created;
// until then (and in tests) a null implementation does nothing.

class TDocEditorServices {
public:
    virtual ~TDocEditorServices() = default;
    // Refreshes the editor's views of the current document; wordToShow -1
    // keeps the scroll position.
    virtual void RefreshViews(int wordToShow, bool notifyMain, bool rebuildFilters) = 0;
};

// Installs services (not owned); nullptr restores the null implementation.
void SetDocEditorServices(TDocEditorServices* Services);
TDocEditorServices& DocEditorServices();
