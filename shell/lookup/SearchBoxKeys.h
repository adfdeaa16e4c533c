#pragma once
// Event filters of the search box and the index lists.
//
// The box: its keys go to the main window's key handlers first (list
// movement, Enter in wildcard mode), and a shortcut of an enabled action of
// the main window wins over the box's own use of the key, except for the
// box's editing keys (select all, Home, End, word by word: TextFieldKeys.h).
// QLineEdit claims keys such as Ctrl+C, Ctrl+A and the arrows through
// ShortcutOverride; this filter leaves the override unaccepted when an
// action owns the key and it is no editing key, so the action runs instead.
//
// The index lists: a mouse press or key press in a list is a manual
// selection, which first removes a selection a search left.
#include <QObject>

class TMainForm;

class TSearchBoxKeys : public QObject {
    Q_OBJECT
public:
    explicit TSearchBoxKeys(TMainForm& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMainForm& m_form;
};

class TIndexListMouse : public QObject {
    Q_OBJECT
public:
    explicit TIndexListMouse(TMainForm& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMainForm& m_form;
};
