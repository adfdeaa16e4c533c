#pragma once
// A toolbar button bound to its action. QToolButton takes the action's
// text again whenever the action changes; a button with a caption of its
// own ("Open ePub...") puts that caption back each time.
#include <QToolButton>

class TToolbarButton : public QToolButton {
    Q_OBJECT
public:
    // An empty caption shows the action's.
    TToolbarButton(const QString& name, QAction* action, const QString& caption, QWidget* parent);

    // The caption the Customize Toolbar dialog lists: the own caption, or
    // the action's text (with its "..." and "&").
    QString Caption() const;

protected:
    void actionEvent(QActionEvent* event) override;

private:
    QString m_caption;
};
