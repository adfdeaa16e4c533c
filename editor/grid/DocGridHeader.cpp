/*
 * Draws the header sections piece by piece and tells three uses of the mouse apart: opening the
 * drop-down menu, resizing a column, and the base class's ordinary clicks. The setters store the
 * conditions, sort mark and picture and ask for a repaint; paintSection then reads that state.
 * DropDownRect serves both painting and hit testing, so the arrow seen is the arrow that reacts. A
 * press, the resizes during it and its release are linked through m_pressed and m_resizedSection,
 * which yields one ColumnSizeEnded per drag.
 */
#include "editor/grid/DocGridHeader.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolTip>

#include "editor/grid/GridFilters.h"
#include "platform/text/MiniHtml.h"

namespace {

constexpr int HeaderHeight = 24;
constexpr int DropDownWidth = 14;
constexpr int SortMarkWidth = 18;
constexpr int TextMargin = 3;
constexpr int PictureWidth = 18;

}  // namespace

TDocGridHeader::TDocGridHeader(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Only a resize between a press and its release is the user's.
    connect(this, &QHeaderView::sectionResized, this, [this](int Section) {
        // sectionResized also fires for resizes made by code. During a drag it fires repeatedly,
        // so the section is just noted here and reported on release.
        if (m_pressed)
            m_resizedSection = Section;
    });
}

void TDocGridHeader::SetColumnCount(int Count)
{
    // Columns that remain keep their conditions and added ones start empty. Until this has run,
    // SetCondition ignores every column.
    m_conditions.resize(Count);
}

void TDocGridHeader::SetCondition(int Column, const QString& Condition)
{
    if (Column < 0 || Column >= m_conditions.size())
        return;
    m_conditions[Column] = Condition;
    updateSection(Column);
}

void TDocGridHeader::ClearConditions()
{
    // Empties the texts but keeps one entry per column, so SetCondition still works afterwards.
    m_conditions.fill(QString());
    viewport()->update();
}

void TDocGridHeader::SetFilterActive(bool Active)
{
    if (m_filterActive != Active) {
        m_filterActive = Active;
        viewport()->update();
    }
}

// Repaints without resizing: the room for the mark counts only when a section is next sized by its
// contents.
void TDocGridHeader::SetSortMark(int Column, bool Ascending)
{
    if (m_sortColumn != Column || m_sortAscending != Ascending) {
        m_sortColumn = Column;
        m_sortAscending = Ascending;
        viewport()->update();
    }
}

void TDocGridHeader::SetPictureColumn(int Column, const QIcon& Picture)
{
    m_pictureColumn = Column;
    m_picture = Picture;
    viewport()->update();
}

QSize TDocGridHeader::sizeHint() const
{
    return QSize(QHeaderView::sizeHint().width(), HeaderHeight);
}

// A base width of 50 becomes 64 with the arrow, and 82 if the column is also sorted.
QSize TDocGridHeader::sectionSizeFromContents(int LogicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(LogicalIndex);
    size.rwidth() += DropDownWidth + (LogicalIndex == m_sortColumn ? SortMarkWidth : 0)
                     + (LogicalIndex == m_pictureColumn ? PictureWidth : 0);
    return size;
}

QRect TDocGridHeader::DropDownRect(const QRect& Section) const
{
    // QRect's right edge is inclusive, hence the + 1: a section from 0 to 99 gives 86 to 99, 14
    // pixels.
    return QRect(Section.right() - DropDownWidth + 1, Section.top(), DropDownWidth, Section.height());
}

void TDocGridHeader::paintSection(QPainter* Painter, const QRect& Rect, int LogicalIndex) const
{
    if (!Rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = Rect;
    option.section = LogicalIndex;
    option.state |= QStyle::State_Raised;
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    // The button face only: title, sort mark and arrow are drawn here.
    style()->drawControl(QStyle::CE_HeaderSection, &option, Painter, this);
    // PaintTitle may leave a clip and a translation on the painter, which must not reach the next
    // section.
    Painter->save();
    // The pieces take their room from the right. For a section from 0 to 99 the content spans 3 to
    // 85; a sort mark takes 68 to 85 and PaintSortMark cuts the content to end at 67, so it has to
    // run before the title or picture is drawn.
    QRect content = Rect.adjusted(TextMargin, 1, -DropDownWidth, -1);
    PaintDropDown(*Painter, DropDownRect(Rect));
    if (LogicalIndex == m_sortColumn)
        PaintSortMark(*Painter, content);
    if (LogicalIndex == m_pictureColumn)
        m_picture.paint(Painter, content, Qt::AlignCenter);
    else
        PaintTitle(*Painter, content, LogicalIndex);
    Painter->restore();
}

void TDocGridHeader::PaintTitle(QPainter& Painter, const QRect& Rect, int Column) const
{
    const QString title = model() ? model()->headerData(Column, orientation()).toString() : QString();
    const QString condition = m_conditions.value(Column);
    if (!m_filterActive || condition.isEmpty()) {
        Painter.setPen(palette().color(QPalette::ButtonText));
        Painter.drawText(Rect, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(title, Qt::ElideRight, Rect.width()));
        return;
    }
    // The filtered title is rich text, which is cut off by the clip rather than elided.
    QTextDocument text;
    text.setDefaultFont(font());
    text.setDocumentMargin(0);
    text.setHtml(MiniHtmlToRichText(GridFilteredHeaderHtml(title, condition)));
    Painter.fillRect(Rect, text.rootFrame()->frameFormat().background());
    // The clip is set before the translation, as it is given in the section's coordinates. A text
    // 16 high in a content area of 22 is moved down by 3 to centre it.
    Painter.setClipRect(Rect);
    Painter.translate(Rect.left(), Rect.top() + (Rect.height() - int(text.size().height())) / 2);
    text.drawContents(&Painter);
}

// Rect is both input and result: the mark takes its right end and leaves the rest to the caller.
void TDocGridHeader::PaintSortMark(QPainter& Painter, QRect& Rect) const
{
    // The arrow and the sort index (always 1: one column sorts).
    const QRect mark(Rect.right() - SortMarkWidth + 1, Rect.top(), SortMarkWidth, Rect.height());
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(mark.left(), mark.center().y() - 4, 9, 9);
    style()->drawPrimitive(m_sortAscending ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow,
                           &Painter, this);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.6);
    Painter.setFont(small);
    Painter.setPen(palette().color(QPalette::ButtonText));
    Painter.drawText(mark.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1"));
    Painter.setFont(font());
    Rect.setRight(mark.left() - 1);
}

void TDocGridHeader::PaintDropDown(QPainter& Painter, const QRect& Rect) const
{
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(Rect.left() + 2, Rect.center().y() - 4, Rect.width() - 5, 9);
    Painter.setPen(palette().color(QPalette::Mid));
    Painter.drawLine(Rect.topLeft() + QPoint(0, 4), Rect.bottomLeft() - QPoint(0, 4));
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &Painter, this);
}

// Section is set even when the result is false, and is negative where no section lies under Point.
// With a section from 0 to 99 and a grip margin of 4, x from 86 to 94 counts as the arrow, and 95
// to 99 is left for resizing.
bool TDocGridHeader::OnDropDown(const QPoint& Point, int& Section) const
{
    Section = logicalIndexAt(Point);
    if (Section < 0)
        return false;
    const QRect rect(sectionViewportPosition(Section), 0, sectionSize(Section), height());
    // The section's edge is the handle that resizes it.
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    return DropDownRect(rect).contains(Point) && Point.x() < rect.right() - grip;
}

bool TDocGridHeader::viewportEvent(QEvent* Event)
{
    if (Event->type() != QEvent::ToolTip || !model())
        return QHeaderView::viewportEvent(Event);
    auto* help = static_cast<QHelpEvent*>(Event);
    const int section = logicalIndexAt(help->pos());
    QString hint = section >= 0 ? model()->headerData(section, orientation(), Qt::ToolTipRole).toString() : QString();
    // Condition gives an empty text for section -1, so a point beside the sections adds nothing.
    if (m_filterActive && !Condition(section).isEmpty())
        hint += QStringLiteral(": ") + GridConditionCaption(Condition(section));
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), hint, this);
    return true;
}

void TDocGridHeader::mousePressEvent(QMouseEvent* Event)
{
    m_resizedSection = -1;
    int section = -1;
    // The base class does not see this press, so opening the menu starts no section click or
    // resize, and m_pressed stays unset.
    if (Event->button() == Qt::LeftButton && OnDropDown(Event->position().toPoint(), section)) {
        Event->accept();
        Q_EMIT DropDownClicked(section, mapToGlobal(QPoint(sectionViewportPosition(section), height())));
        return;
    }
    m_pressed = Event->button() == Qt::LeftButton;
    QHeaderView::mousePressEvent(Event);
}

void TDocGridHeader::mouseReleaseEvent(QMouseEvent* Event)
{
    // The base class goes first, while m_pressed still holds, so that a resize it makes on release
    // is noted too.
    QHeaderView::mouseReleaseEvent(Event);
    m_pressed = false;
    if (m_resizedSection >= 0) {
        const int section = m_resizedSection;
        // Reset before the signal, so that the handler finds the drag finished; widths it sets
        // itself are not taken for the user's.
        m_resizedSection = -1;
        Q_EMIT ColumnSizeEnded(section);
    }
}
