#pragma once
// Whether each stop of Tab shows a user that it has the focus: its picture
// with the focus and without it differ in enough pixels by enough to be
// seen. A tint a few levels off (the desktop style's focus on a selected
// cell, one to six) is no mark; a line of the selection colour on a
// window's grey is.
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "tests/support/TabChain.h"

// The pixels of a and b whose primaries differ by 96 levels and more (the
// desktop style's pale tint of a focused tool button reaches 73); -1 when
// the pictures' sizes differ.
inline int SeenChangedPixels(const QImage& a, const QImage& b)
{
    constexpr int kSeenLevels = 96;
    if (a.size() != b.size())
        return -1;
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int apart = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
            changed += apart >= kSeenLevels;
        }
    return changed;
}

// Walks Tab from the focus widget (WalkTabChain); the stops whose focus
// shows no mark, and one that keeps Tab for itself where the walk ends
// there. stops: the walk.
inline QStringList UnmarkedTabStops(const QWidget* within, QList<QWidget*>& stops,
                                    TTabKeepers keepers = tkEndTheWalk)
{
    // A mark is a line along the control: as many pixels as a small
    // button's side has.
    constexpr int kSeenPixels = 15;
    QStringList unmarked;
    QImage focused;
    stops = WalkTabChain(
        within,
        [&](QWidget& stop, bool hasFocus) {
        stop.repaint();
        const QImage now = stop.grab().toImage();
        if (hasFocus) {
            focused = now;
            return;
        }
        // The only stop of its window keeps the focus: nothing to compare.
        if (stop.hasFocus())
            return;
        const int changed = SeenChangedPixels(focused, now);
        if (changed >= 0 && changed < kSeenPixels)
            unmarked.append(ControlNames({&stop}).first());
        },
        keepers);
    if (keepers == tkEndTheWalk && stops.size() > 1 && QApplication::focusWidget() == stops.last())
        unmarked.append(ControlNames({stops.last()}).first() + QStringLiteral(" keeps the focus"));
    return unmarked;
}
