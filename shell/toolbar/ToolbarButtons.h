#pragma once
// The main window's toolbar buttons: one row per button with its action,
// its own caption where it does not show its action's, its Tag and its
// picture. The Tag, written with eight digits (PPFFppff), holds the
// button's position and flags in the full view (PPFF) and in the mini
// view (ppff); the layout of either view is derived from it.
#include <QList>
#include <QString>

struct TToolbarButtonInfo {
    const char* Name;      // the QToolButton's objectName
    const char* Action;    // the objectName of its action
    const char* Caption;   // its own caption, or nullptr for the action's
    int Tag;
    int Image;             // its picture in the toolbar images
};

// The flags of a view, as the two decimal digits read them.
enum : int {
    tfAvailable = 1,   // offered in that view
    tfDefault = 2,     // part of the view's default layout
    tfSeparator = 4,   // a blank gap stands before it
    tfDivider = 8,     // a line stands before it (wins over the gap)
};

// The 33 buttons, in table order.
const QList<TToolbarButtonInfo>& ToolbarButtonTable();

// The four digits of a Tag that belong to a view: position, then flags.
QString TagViewDigits(int tag, bool mini);

// The layout items other than button names.
inline QString DividerItem() { return QStringLiteral("Divider"); }
inline QString SeparatorItem() { return QStringLiteral("Separator"); }
inline bool IsGapItem(const QString& item) { return item == DividerItem() || item == SeparatorItem(); }
