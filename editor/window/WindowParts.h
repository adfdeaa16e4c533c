#pragma once
// The menus and actions the window's concerns make in code rather than in
// the form: each with its object name, by which the ribbon's table and the
// tests find it.
#include <QString>

class QAction;
class QMenu;
class QObject;
class QWidget;

QMenu* NewMenu(QWidget* Owner, const char* Name);
// Keys (none when null) in the portable key text ("Ctrl+Shift+C").
QAction* NewAction(QObject* Owner, const QString& Name, const char* Caption, const char* Keys);
