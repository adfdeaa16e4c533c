#pragma once
// The canvas over Qt: a QPainter on any paint device (an image, a PDF
// writer, a printer, a widget), or measuring only at a stated resolution.
//
// Fonts are sized in device pixels (points x resolution / 72), never in
// points against the device, so that a PDF writer's resolution cannot
// shift a line break; kerning is off, so that a run drawn piece by piece
// adds up to its whole extent; hinting is off, so that widths do not
// depend on the machine's settings.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>

#include "platform/canvas/Canvas.h"

class QPainter;

class TQtCanvas : public TCanvas {
public:
    // Draws with Painter (not owned; it must outlive the canvas) at the
    // resolution of its device.
    explicit TQtCanvas(QPainter* Painter);
    // Measures only; the drawing calls do nothing.
    explicit TQtCanvas(int PixelsPerInch);

    int PixelsPerInch() const override { return m_pixelsPerInch; }
    TCanvasFont GetFont() const override { return m_font; }
    void SetFont(const TCanvasFont& Font) override;

    QSize TextExtent(const QString& Text) override;
    bool GetCharABCWidths(QChar Ch, int& A, int& B, int& C) override;

    void TextOutBottom(int X, int Bottom, const QString& Text) override;
    void DrawTextInRect(const QRect& Rect, const QString& Text, TCanvasTextAlign Align,
                        TCanvasTextFlow Flow) override;
    void FillRect(const QRect& Rect, TColor Color) override;
    void DrawLine(int X1, int Y1, int X2, int Y2, int PenWidth, TColor Color) override;

    // The Qt font the current font stands for at this canvas's resolution.
    QFont CurrentQFont() const;

private:
    struct TMetricsKey {
        QString Family;
        int PixelSize;
        bool Bold;
        bool Italic;
        bool operator==(const TMetricsKey&) const = default;
    };
    friend size_t qHash(const TMetricsKey& Key, size_t Seed);

    // The measures of one face, size and style: metrics with the
    // fallback fonts, and the resolved font itself for its own glyphs.
    struct TFontMeasures {
        QFontMetricsF Metrics;
        QRawFont Raw;
    };
    const TFontMeasures& Measures();
    const QFontMetricsF& Metrics() { return Measures().Metrics; }
    void PreparePainter();

    QPainter* m_painter = nullptr;
    int m_pixelsPerInch = 96;
    TCanvasFont m_font;
    QHash<TMetricsKey, TFontMeasures> m_metrics;
};
