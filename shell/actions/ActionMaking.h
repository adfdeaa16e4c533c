#pragma once
// Making a main-window command in code: the action with its object name
// (by which tests and the toolbar find it), caption and shortcuts, added
// to the owner so that its shortcuts work while the owner has the focus.
#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

QAction* MakeAction(QWidget* owner, const char* name, const QString& caption, const QList<QKeySequence>& keys,
                    bool checkable = false);
