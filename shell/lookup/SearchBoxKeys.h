#pragma once
// Event filters of the search box and the index lists.
//
// The box: its keys go to the main window's key handlers first (list
// movement, Enter in wildcard mode). Between its editing keys and the main
// window's commands the program's text-field filter decides
// (platform/widgets/TextFieldKeys.h).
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
