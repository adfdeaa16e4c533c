#pragma once
// Whether a keyboard user reaches every command by Alt+letter: each item of
// a menu, and each tab, button, check box and labelled input of a dialog,
// carries a mnemonic that no other caption reached at the same time has.
// The checks return the faults as readable lines, empty when there are
// none.
#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

// The mnemonic's key of a caption ("Save &As..." gives "A"), empty without
// one.
inline QString MnemonicKey(const QString& caption)
{
    return QKeySequence::mnemonic(caption).toString().remove(QStringLiteral("Alt+")).toUpper();
}

// Captions reached at the same time: those without a mnemonic, and those
// whose mnemonic one before them has. A caption of signs alone ("...",
// "+", an arrow) has no letter to mark; its tool tip names it.
inline QStringList MnemonicFaults(const QString& where, const QStringList& captions)
{
    QStringList faults;
    QStringList keys;
    for (const QString& caption : captions) {
        if (std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        const QString key = MnemonicKey(caption);
        if (key.isEmpty())
            faults.append(QStringLiteral("%1: \"%2\" has no mnemonic").arg(where, caption));
        else if (keys.contains(key))
            faults.append(QStringLiteral("%1: \"%2\" repeats %3").arg(where, caption, key));
        keys.append(key);
    }
    return faults;
}

// A menu's visible items and, in turn, its sub-menus'.
inline QStringList MenuMnemonicFaults(const QMenu* menu, const QString& where)
{
    QStringList captions;
    QStringList faults;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        captions.append(action->text());
        if (action->menu())
            faults += MenuMnemonicFaults(action->menu(), where + QStringLiteral(" > ") + action->text());
    }
    return MnemonicFaults(where, captions) + faults;
}

namespace MnemonicCheckDetail {

// The page of a tab widget that holds widget, nullptr outside every tab.
inline const QWidget* TabPageOf(const QWidget* widget, const QWidget* dialog)
{
    for (const QWidget* w = widget; w && w != dialog; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (parent && qobject_cast<const QTabWidget*>(parent->parentWidget()))
            return w;
    }
    return nullptr;
}

// The captions that take part: buttons of every kind but tool buttons (the
// pictures of a bar) and labels that name an input.
inline QString CaptionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->buddy() ? label->text() : QString();
    if (qobject_cast<const QToolButton*>(widget))
        return {};
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

}  // namespace MnemonicCheckDetail

// A dialog: its menu bar's and tab titles and the captions outside the
// tabs together with those of each tab page in turn (the controls of a
// hidden page take no key). Hidden controls (isHidden, not of a hidden
// page) are left out.
inline QStringList DialogMnemonicFaults(const QWidget* dialog, const QString& where)
{
    using namespace MnemonicCheckDetail;
    QStringList common;
    for (const QMenuBar* bar : dialog->findChildren<QMenuBar*>())
        for (const QAction* title : bar->actions())
            if (title->isVisible() && !bar->isHidden())
                common.append(title->text());
    QMap<const QWidget*, QStringList> pages;
    for (const QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) {
            common.append(tabs->tabText(i));
            pages[tabs->widget(i)];
        }
    // A tab bar of its own (not a tab widget's) switches what the controls
    // below it show; its tabs take part with the controls around it.
    for (const QTabBar* bar : dialog->findChildren<QTabBar*>()) {
        if (bar->isHidden() || qobject_cast<const QTabWidget*>(bar->parentWidget()))
            continue;
        QStringList& captions = TabPageOf(bar, dialog) ? pages[TabPageOf(bar, dialog)] : common;
        for (int i = 0; i < bar->count(); ++i)
            captions.append(bar->tabText(i));
    }
    for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
        const QString caption = CaptionOf(widget);
        // A popup's controls (a colour picker's) take their keys in their
        // own window.
        if (caption.isEmpty() || widget->isHidden() || widget->window() != dialog)
            continue;
        if (const QWidget* page = TabPageOf(widget, dialog))
            pages[page].append(caption);
        else
            common.append(caption);
    }
    if (pages.isEmpty())
        return MnemonicFaults(where, common);
    QStringList faults;
    for (auto page = pages.cbegin(); page != pages.cend(); ++page)
        for (const QString& fault : MnemonicFaults(where + QStringLiteral(" (") + page.key()->objectName()
                                                       + QLatin1Char(')'),
                                                   common + page.value()))
            if (!faults.contains(fault))
                faults.append(fault);
    return faults;
}
