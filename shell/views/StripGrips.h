#pragma once
// The mini view's strip has no frame: it is moved by its left grip (and,
// while folded, by any part of its own surface) and widened by its right
// grip. The window manager does the gesture where it can; without one (a
// bare X server) the grips follow the mouse themselves until the release.
#include <QObject>
#include <QPoint>
#include <QRect>

class TMainForm;

class TStripGrips : public QObject {
public:
    explicit TStripGrips(TMainForm& form);
    // Follows the mouse from the last press on the strip for a move or a
    // widening, until the release.
    void StartManualMove();
    void StartManualResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum TGesture { gNone, gMove, gResize };
    TMainForm& m_form;
    TGesture m_gesture = gNone;
    QPoint m_pressed;
    QRect m_start;
};
