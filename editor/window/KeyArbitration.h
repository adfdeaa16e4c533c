#pragma once
// The editor's key preview: an application event filter that sees every
// key pressed or released in the editor's widgets before they do, so that
// the main window knows whose keys are down. A shortcut's key counts as
// pressed when Qt asks the focus widget whether it wants the key itself
// (ShortcutOverride), since a key that triggers a shortcut never reaches
// the widget as a key press.
#include <QObject>

class TfrmDocViewer;

class TDocViewerKeyPreview : public QObject {
    Q_OBJECT
public:
    explicit TDocViewerKeyPreview(TfrmDocViewer& Form);
    ~TDocViewerKeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TfrmDocViewer& m_form;
};
