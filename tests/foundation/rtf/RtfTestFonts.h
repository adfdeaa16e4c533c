#pragma once
// Fonts and a fixed-width measurer shared by the RTF builder's tests.
#include <QList>
#include <QString>

#include "foundation/RtfBuilder.h"
#include "foundation/TextMeasure.h"

inline TBWFont RtfFont(const QString& name, float size, TColor colour = AutomaticColor, quint8 style = 0,
                       qint32 raise = 0)
{
    TBWFont font;
    font.Name = name;
    font.Size = size;
    font.Color = colour;
    font.Style = style;
    font.VerticalOffset = raise;
    return font;
}

constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;
constexpr TColor Green = 0x00FF00;

// Every character is PerChar pixels wide, whatever the font; records the
// texts it was asked about.
class TFixedWidthMeasurer : public TTextMeasurer {
public:
    explicit TFixedWidthMeasurer(int perChar) : PerChar(perChar) { SetTextMeasurer(this); }
    ~TFixedWidthMeasurer() override { SetTextMeasurer(nullptr); }
    int TextWidth(const QString& Text, const TBWFont&) override
    {
        Asked.append(Text);
        return int(Text.size()) * PerChar;
    }
    int PerChar;
    QStringList Asked;
};

// An insertion target that records its hooks' calls and the buffer it was
// asked to commit.
class TCapturingInsertTarget : public TRtfInsertTarget {
public:
    explicit TCapturingInsertTarget(TRtfBuilder& builder) : Builder(builder) {}
    bool NeedsSpaceBefore(QChar First) override
    {
        AskedFor.append(First);
        return SpaceWanted;
    }
    bool CommitBuffer() override
    {
        Committed.append(Builder.RtfBody);
        CommittedText.append(Builder.PlainText);
        return true;
    }
    TRtfBuilder& Builder;
    bool SpaceWanted = false;
    QList<QChar> AskedFor;
    QList<QByteArray> Committed;
    QStringList CommittedText;
};
