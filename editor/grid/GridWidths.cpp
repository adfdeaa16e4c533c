/*
 * Computes the column widths of a word grid in whole pixels. Two functions give a width for the
 * number column from the digits of the word count, one by a formula and one by measuring the
 * header's font and style, and the caller hands a width to ArrangeGridWidths. That function first
 * scales the columns by one common factor. If the number column then falls short of its requested
 * width, the scaled widths are the result; otherwise the number and extra columns are fixed and
 * the rest is shared by weight.
 */
#include "editor/grid/GridWidths.h"

#include <QHeaderView>
#include <QString>
#include <QStyleOptionHeader>

#include "platform/values/Rounding.h"

namespace {

int DigitCount(int WordCount)
{
    return int(QString::number(qMax(WordCount, 0)).size());
}

}  // namespace

int GridNumberColumnWidth(double FontSize, int WordCount)
{
    // One and two digits give the same width: at size 12, 99 words give 24 and 1234 words give 24
    // + 7 x 2 = 38.
    return RoundHalfEven(FontSize / 12.0 * (24 + 7 * qMax(DigitCount(WordCount) - 2, 0)));
}

int GridNumberTextWidth(const QHeaderView& Header, int WordCount)
{
    // Bold, as the header draws a highlighted section.
    QFont font = Header.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    QStyleOptionHeader option;
    option.initFrom(&Header);
    option.orientation = Header.orientation();
    option.fontMetrics = metrics;
    option.text = QString(DigitCount(WordCount), widest);
    return Header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &Header).width();
}

double GridColumnWeight(TGridColumnKind Kind)
{
    switch (Kind) {
    case gckLeading:
    case gckTrailing:
        return 0.33;
    case gckMain:
    case gckSub:
        return 1.0;
    default:
        return 1.25;
    }
}

namespace {

// Every column at NumberWidth (the extra one at ExtraWidth), all scaled
// together to fill ClientWidth.
QList<double> ScaledWidths(const TDocGridState& State, int NumberWidth, int ExtraWidth, int ClientWidth)
{
    QList<double> widths(State.GridColumnCount(), NumberWidth);
    widths[State.GridColExtra] = qMax(ExtraWidth, 0);
    double total = 0;
    for (double w : widths)
        total += w;
    const double scale = total > 0 ? ClientWidth / total : 0;
    for (double& w : widths)
        w *= scale;
    return widths;
}

}  // namespace

QList<int> ArrangeGridWidths(const TDocGridState& State, int NumberWidth, int ExtraWidth, int ClientWidth)
{
    const QList<double> scaled = ScaledWidths(State, NumberWidth, ExtraWidth, ClientWidth);
    QList<int> widths(scaled.size());
    if (scaled[State.GridColNumber] < NumberWidth) {
        for (int column = 0; column < scaled.size(); ++column)
            widths[column] = RoundHalfEven(scaled[column]);
        return widths;
    }
    widths[State.GridColNumber] = NumberWidth;
    widths[State.GridColExtra] = qMax(ExtraWidth, 0);
    // With a positive NumberWidth, getting here means the scale was at least 1, so ClientWidth
    // covers the requested widths and share is not negative.
    const int share = ClientWidth - NumberWidth - widths[State.GridColExtra];
    double weights = 0;
    for (int column = 1; column < State.GridColExtra; ++column)
        weights += GridColumnWeight(State.GridColumnKind(column));
    int given = 0;
    for (int column = 1; column < State.GridColExtra; ++column) {
        widths[column] = RoundHalfEven(share / weights * GridColumnWeight(State.GridColumnKind(column)));
        given += widths[column];
    }
    // The remainder can have either sign. A share of 100 over three columns of weight 1 gives 33
    // each, and the main column gets the missing 1.
    widths[State.GridColMain] += share - given;
    return widths;
}
