#pragma once
// Screenshots of the editor window for a person to look at: the window on
// a document, after some of its actions ran, with a menu or a combo box's
// list open or a dialog shown, saved as a PNG.
#include <QSize>
#include <QString>
#include <QStringList>

struct TUiShotRequest {
    // The .bwdoc to open; empty: none.
    QString Document;
    // Files put into the recent list before the document opens.
    QStringList RecentFiles;
    // The page view before the actions run: simple view; the zoom as a
    // percentage, "width" (fit page width) or "page" (fit whole page),
    // empty: as the document has it.
    bool SimpleView = false;
    QString Zoom;
    // The words selected (indexes from 0; -1: the document's selection)
    // and the caret mode: 0 the words, 1 before the first, 2 after it.
    int SelFirst = -1;
    int SelLast = -1;
    int CaretMode = 0;
    // The caption of the ribbon page to show; empty: "Home".
    QString Page;
    // Object names of the editor's actions, triggered in order.
    QStringList Triggers;
    // Object names of a menu to pop up and of its sub-menu to open.
    QString Menu;
    QString SubMenu;
    // Object name of a combo box whose list to open.
    QString Popup;
    // Object name of an action that opens a modal dialog: the grab is
    // queued before the dialog runs, which is then closed.
    QString Dialog;
    // The word grid: the panel's height (0: as stored), column filters as
    // "COLUMN=CONDITION", clicks ("click") and double clicks ("dblclick")
    // on the panel's caption, and a cell "ROW:COLUMN" (displayed rows from
    // 0) whose editor to open, with its drop-down list.
    int GridHeight = 0;
    QStringList GridFilters;
    QStringList GridCaption;
    QString GridEdit;
    // A file (ePub book or HTML page) opened through the editor's Open
    // command, which shows the import dialog: ImportStep "" grabs the
    // dialog (or the message a bad file gives) and cancels it; "progress"
    // checks every chapter, presses OK and grabs the screen during the
    // import; "after" grabs the editor with the imported document.
    QString Import;
    QString ImportStep;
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
