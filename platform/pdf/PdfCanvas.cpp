/*
 * Each override records the text with the font current at the call, then lets TQtCanvas do the
 * drawing.
 */
#include "platform/pdf/PdfCanvas.h"

void TPdfCanvas::TextOutBottom(int X, int Bottom, const QString& Text)
{
    m_drawn.Add(CurrentQFont(), Text);
    TQtCanvas::TextOutBottom(X, Bottom, Text);
}

void TPdfCanvas::DrawTextInRect(const QRect& Rect, const QString& Text, TCanvasTextAlign Align, TCanvasTextFlow Flow)
{
    m_drawn.Add(CurrentQFont(), Text);
    TQtCanvas::DrawTextInRect(Rect, Text, Align, Flow);
}
