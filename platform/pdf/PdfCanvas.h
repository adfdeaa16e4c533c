#pragma once
// The canvas of a PDF document's pages: a Qt canvas that records every
// text it draws, with its font, for the text maps (see PdfDrawnText.h).
#include "platform/canvas/QtCanvas.h"
#include "platform/pdf/PdfDrawnText.h"

class TPdfCanvas : public TQtCanvas {
public:
    explicit TPdfCanvas(QPainter* Painter) : TQtCanvas(Painter) {}

    void TextOutBottom(int X, int Bottom, const QString& Text) override;
    void DrawTextInRect(const QRect& Rect, const QString& Text, TCanvasTextAlign Align,
                        TCanvasTextFlow Flow) override;

    const TPdfDrawnText& Drawn() const { return m_drawn; }

private:
    TPdfDrawnText m_drawn;
};
