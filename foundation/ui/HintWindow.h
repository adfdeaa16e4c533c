#pragma once
// The program's hint window: a tooltip-style window whose font is the
// tooltip font enlarged by a third, so Chinese characters in hints stay
// legible.
#include <QLabel>
#include <QRect>
#include <QString>

class TBWHintWindow : public QLabel {
    Q_OBJECT
public:
    explicit TBWHintWindow(QWidget* parent = nullptr);

    // Shows hint in rect (screen coordinates).
    void ActivateHint(const QRect& rect, const QString& hint);

    // size * 12 / 9 in whole units: 8 becomes 10, 9 becomes 12.
    static int EnlargedFontSize(int size) { return size * 12 / 9; }
};

// Makes the application's tooltips use the hint window's enlarged font;
// the first call does it, later calls change nothing.
void InstallHintWindowFont();
