#pragma once
// The caption bar of the word grid's panel: a click on it restores a
// collapsed panel, a double click collapses an expanded one or restores a
// collapsed one (editor/grid/GridPanel.cpp holds the window's handlers).
#include <QLabel>

class TDocGridCaption : public QLabel {
    Q_OBJECT
public:
    explicit TDocGridCaption(QWidget* Parent = nullptr);

Q_SIGNALS:
    void Clicked();
    void DoubleClicked();

protected:
    // Collapsed to a strip, it shows a grip rather than half a caption.
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
};
