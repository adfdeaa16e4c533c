#pragma once
// A canvas whose metrics the test states and which records every call, so
// that layout and painting tests assert numbers and calls, never the pixels
// of real fonts.
//
// Metrics: a character's advance is the pixel size times the factor of its
// class (ideograph, ASCII, other), rounded once per extent; the height is
// the pixel size times (Ascent + Descent). ABC widths are given per
// character; others are "not available".
#include <QHash>
#include <QList>
#include <QString>

#include "platform/canvas/Canvas.h"
#include "platform/values/Rounding.h"

class TRecordingCanvas : public TCanvas {
public:
    struct TCall {
        QString Kind;        // "text", "rect", "fill", "line"
        QString Text;
        QRect Rect;          // text: (x, bottom, 0, 0); line: the two ends as corners
        TCanvasFont Font;
        TColor Color = 0;
        int PenWidth = 0;
        TCanvasTextAlign Align = ctaLeft;   // "rect" only
        TCanvasTextFlow Flow = ctfWrapFromTop;
    };
    struct TABC {
        int A, B, C;
    };

    explicit TRecordingCanvas(int PixelsPerInch = 96) : m_ppi(PixelsPerInch) {}

    // Advance factors per pixel of font size.
    double IdeographAdvance = 1.0;
    double AsciiAdvance = 0.5;
    double OtherAdvance = 0.75;
    double Ascent = 0.875;
    double Descent = 0.25;
    QHash<QChar, TABC> ABCWidths;
    QHash<QChar, double> CharAdvance;   // per character, overriding the class factor
    QList<TCall> Calls;
    int ExtentCalls = 0;

    int PixelsPerInch() const override { return m_ppi; }
    TCanvasFont GetFont() const override { return m_font; }
    void SetFont(const TCanvasFont& Font) override { m_font = Font; }

    int PixelSize() const { return PointsToPixels(m_font.Size, m_ppi); }

    double Advance(QChar ch) const
    {
        if (ch == ZeroWidthBoundary)
            return 0;
        if (const auto found = CharAdvance.constFind(ch); found != CharAdvance.constEnd())
            return *found * PixelSize();
        const double factor = ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FFF ? IdeographAdvance
                              : ch.unicode() < 128                         ? AsciiAdvance
                                                                          : OtherAdvance;
        return factor * PixelSize() * (m_font.Bold ? 1.1 : 1.0);
    }

    QSize TextExtent(const QString& Text) override
    {
        ++ExtentCalls;
        double width = 0;
        for (QChar ch : Text)
            width += Advance(ch);
        return QSize(RoundHalfEven(width), RoundHalfEven(PixelSize() * (Ascent + Descent)));
    }

    bool GetCharABCWidths(QChar Ch, int& A, int& B, int& C) override
    {
        const auto found = ABCWidths.constFind(Ch);
        if (found == ABCWidths.constEnd())
            return false;
        A = found->A;
        B = found->B;
        C = found->C;
        return true;
    }

    void TextOutBottom(int X, int Bottom, const QString& Text) override
    {
        Calls.append({QStringLiteral("text"), Text, QRect(X, Bottom, 0, 0), m_font, m_font.Color, 0});
    }
    void DrawTextInRect(const QRect& Rect, const QString& Text, TCanvasTextAlign Align, TCanvasTextFlow Flow) override
    {
        Calls.append({QStringLiteral("rect"), Text, Rect, m_font, m_font.Color, 0, Align, Flow});
    }
    void FillRect(const QRect& Rect, TColor Color) override
    {
        Calls.append({QStringLiteral("fill"), QString(), Rect, m_font, Color, 0});
    }
    void DrawLine(int X1, int Y1, int X2, int Y2, int PenWidth, TColor Color) override
    {
        Calls.append({QStringLiteral("line"), QString(), QRect(QPoint(X1, Y1), QPoint(X2, Y2)), m_font, Color,
                      PenWidth});
    }

private:
    int m_ppi;
    TCanvasFont m_font;
};
