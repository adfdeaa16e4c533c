#pragma once
// Screenshots of the editor window for a person to look at: the window on
// a document, after some of its actions ran, with a menu open or a dialog
// shown, saved as a PNG.
#include <QSize>
#include <QString>
#include <QStringList>

struct TUiShotRequest {
    // The .bwdoc to open; empty: none.
    QString Document;
    // Files put into the recent list before the document opens.
    QStringList RecentFiles;
    // Words selected (whole) before the actions run; -1: the selection
    // the document opened with.
    int SelectFirst = -1;
    int SelectLast = -1;
    // Object names of the editor's actions, triggered in order.
    QStringList Triggers;
    // Object names of a menu to pop up and of its sub-menu to open.
    QString Menu;
    QString SubMenu;
    // Object name of an action that opens a modal dialog: the grab is
    // queued before the dialog runs, which is then closed.
    QString Dialog;
    // The window's size; empty: its stored placement.
    QSize Size;
    // Grab the whole screen rather than the window (menus and dialogs are
    // windows of their own, and always grab the screen).
    bool Screen = false;
    QString Output;
};

// Runs the request on the editor window; false, with the reason in Error,
// when something named does not exist or the PNG cannot be written.
// Size holds the picture's size.
bool TakeUiShot(const TUiShotRequest& Request, QSize& Size, QString& Error);
