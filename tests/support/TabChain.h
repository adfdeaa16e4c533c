#pragma once
// The order of Tab as a keyboard user meets it, and the order a reader
// meets the same controls on the screen. The walk presses real Tab keys
// and reads QApplication::focusWidget(); the reading order cuts the
// controls' places into rows (a row ends where no control reaches below
// it), and a row into columns, and again inside each, as one reads a page.
// A group of controls (a group box, a ribbon group) is read whole in its
// place: its controls together, before the next group.
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>

// How a widget gathers its controls for the reader: not at all, as rows
// of columns (a dialog's group box), or as columns of rows (a ribbon group,
// which stacks its small buttons in columns).
enum TReadingGroup { rgNone, rgRows, rgColumns };
using TReadingGroups = std::function<TReadingGroup(const QWidget&)>;

// Looks at a stop of the walk with the focus (focused) and once Tab took
// the focus away (not focused).
using TTabStopLook = std::function<void(QWidget& stop, bool focused)>;

// What the walk does at a control that keeps Tab for itself (a list that
// moves its current cell): ends there, or goes on from the next control of
// the chain as if Tab had left it.
enum TTabKeepers { tkEndTheWalk, tkStepOver };

// Whether a user can Tab to widget: shown, enabled, taking the focus by
// Tab.
inline bool TakesTabFocus(const QWidget& widget)
{
    return widget.isVisible() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus);
}

// Tab in stop until the focus leaves it; false when it never does. A label
// with links takes one Tab for each of them first.
inline bool TabOutOf(QWidget& stop)
{
    constexpr int kMostInnerStops = 30;
    for (int press = 0; press < kMostInnerStops; ++press) {
        QTest::keyClick(&stop, Qt::Key_Tab);
        if (QApplication::focusWidget() != &stop)
            return true;
    }
    return false;
}

// From the focus widget, Tab after Tab, the controls reached until the
// focus comes back to the first, leaves within (when given), or stays in a
// control that keeps Tab for itself (keepers: the walk ends with it).
inline QList<QWidget*> WalkTabChain(const QWidget* within = nullptr, const TTabStopLook& look = {},
                                    TTabKeepers keepers = tkEndTheWalk)
{
    constexpr int kMostStops = 300;
    QList<QWidget*> stops;
    for (QWidget* stop = QApplication::focusWidget(); stop && stops.size() < kMostStops;
         stop = QApplication::focusWidget()) {
        if (stops.contains(stop) || (within && stop != within && !within->isAncestorOf(stop)))
            break;
        stops.append(stop);
        if (look)
            look(*stop, true);
        if (!TabOutOf(*stop)) {
            if (keepers == tkEndTheWalk)
                break;
            QWidget* next = stop->nextInFocusChain();
            while (next != stop && !TakesTabFocus(*next))
                next = next->nextInFocusChain();
            // As Tab would: from now on the window shows where the focus is.
            next->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            next->setFocus(Qt::TabFocusReason);
        }
        if (look)
            look(*stop, false);
    }
    return stops;
}

namespace reading_order_detail {

// A control, or a group of them read whole, with its place in the window.
struct TReadingBox {
    QRect Place;
    QWidget* Control = nullptr;
    TReadingGroup Kind = rgNone;
    QList<TReadingBox> Inner;
};

inline QRect PlaceIn(const QWidget& widget, const QWidget& window)
{
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// The controls as boxes: those of one group (the outermost below outer)
// gathered into one box with the group's place.
inline QList<TReadingBox> GatherBoxes(const QList<QWidget*>& controls, const QWidget* outer, const QWidget& window,
                                      const TReadingGroups& groups)
{
    QList<TReadingBox> boxes;
    QList<QWidget*> groupsMet;
    QList<QList<QWidget*>> members;
    for (QWidget* control : controls) {
        QWidget* group = nullptr;
        for (QWidget* up = control; up && up != outer && up != &window; up = up->parentWidget())
            if (groups && groups(*up) != rgNone && up != control)
                group = up;
        if (!group) {
            boxes.append({PlaceIn(*control, window), control});
            continue;
        }
        const qsizetype at = groupsMet.indexOf(group);
        if (at < 0) {
            groupsMet.append(group);
            members.append({control});
        } else {
            members[at].append(control);
        }
    }
    for (qsizetype i = 0; i < groupsMet.size(); ++i)
        boxes.append({PlaceIn(*groupsMet[i], window), nullptr, groups(*groupsMet[i]),
                      GatherBoxes(members[i], groupsMet[i], window, groups)});
    return boxes;
}

// Cuts boxes into bands across the axis (rows: by their tops and bottoms;
// columns: by their lefts and rights); one band when no cut is clean.
inline QList<QList<TReadingBox>> Bands(QList<TReadingBox> boxes, bool rows)
{
    const auto start = [rows](const TReadingBox& box) { return rows ? box.Place.top() : box.Place.left(); };
    const auto end = [rows](const TReadingBox& box) { return rows ? box.Place.bottom() : box.Place.right(); };
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&](const TReadingBox& a, const TReadingBox& b) { return start(a) < start(b); });
    QList<QList<TReadingBox>> bands;
    int reach = 0;
    for (const TReadingBox& box : boxes) {
        if (bands.isEmpty() || start(box) > reach)
            bands.append(QList<TReadingBox>());
        bands.last().append(box);
        reach = bands.last().size() == 1 ? end(box) : std::max(reach, end(box));
    }
    return bands;
}

inline void ReadBoxes(const QList<TReadingBox>& boxes, bool rowsFirst, QList<QWidget*>& order)
{
    if (boxes.size() == 1) {
        const TReadingBox& box = boxes.first();
        if (box.Control)
            order.append(box.Control);
        else
            ReadBoxes(box.Inner, box.Kind == rgRows, order);
        return;
    }
    for (const bool rows : {rowsFirst, !rowsFirst}) {
        const QList<QList<TReadingBox>> bands = Bands(boxes, rows);
        if (bands.size() > 1) {
            for (const QList<TReadingBox>& band : bands)
                ReadBoxes(band, rowsFirst, order);
            return;
        }
    }
    // Neither cut is clean (boxes overlap): from the top, then the left.
    QList<TReadingBox> sorted = boxes;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TReadingBox& a, const TReadingBox& b) {
        return std::pair(a.Place.top(), a.Place.left()) < std::pair(b.Place.top(), b.Place.left());
    });
    for (const TReadingBox& box : sorted)
        ReadBoxes({box}, rowsFirst, order);
}

}  // namespace reading_order_detail

// The controls in the order a reader meets them in window: by rows, each
// row from the left; a group's controls together, in the group's place.
inline QList<QWidget*> ReadingOrder(const QList<QWidget*>& controls, const QWidget& window,
                                    const TReadingGroups& groups = {})
{
    using namespace reading_order_detail;
    QList<QWidget*> order;
    ReadBoxes(GatherBoxes(controls, &window, window, groups), true, order);
    return order;
}

// The controls' names (their class where they have none) for a readable
// comparison.
inline QStringList ControlNames(const QList<QWidget*>& controls)
{
    QStringList names;
    for (const QWidget* control : controls)
        names.append(control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                     : control->objectName());
    return names;
}

// A walked cycle of Tab read from the control a reader meets first.
inline QList<QWidget*> FromFirstRead(QList<QWidget*> cycle, const QList<QWidget*>& reading)
{
    const qsizetype first = reading.isEmpty() ? -1 : cycle.indexOf(reading.first());
    if (first > 0)
        std::rotate(cycle.begin(), cycle.begin() + first, cycle.end());
    return cycle;
}
