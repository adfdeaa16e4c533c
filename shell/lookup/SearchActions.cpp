// The search commands of the main window in its action list.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>

#include "foundation/desktop/MessageHelpers.h"
#include "shell/Main.h"
#include "shell/lookup/IndexPages.h"
#include "ui_TMainForm.h"

void TMainForm::RegisterLookupActions()
{
    // The inner lambdas capture page by value because the list keeps them after byPage has
    // returned. The first switches the page; the second ticks the action whose page is current, so
    // the three search actions show one tick between them.
    const auto byPage = [this](QAction* action, int page) {
        lstMainActions.Add(action, [this, page] { SetActivePage(page, true); },
                           [this, page](QAction* a) {
                               a->setChecked(pgcWordLists->currentIndex() == page);
                               if (page == pgRom)
                                   SetPinRomCaption(a);
                           });
    };
    byPage(ui->actSearchByRom, pgRom);
    byPage(ui->actSearchByChin, pgChar);
    byPage(ui->actSearchByDef, pgDef);
    lstMainActions.Add(ui->actSearchNextTab, [this] {
        // From a word list the keyboard goes on into the next one, as from a
        // page of any tabs: the hidden list's focus fell to no list at all.
        const bool inList = pgcWordLists->isAncestorOf(QApplication::focusWidget());
        // The modulo wraps from the last page to the first: with three pages, index 2 gives (2 +
        // 1) % 3 = 0. The focus is tested before this call, since switching hides the page that
        // may hold it.
        SetActivePage((pgcWordLists->currentIndex() + 1) % pgcWordLists->count(), true);
        if (auto* list = pgcWordLists->currentWidget()->findChild<QListView*>(); inList && list)
            list->setFocus(Qt::TabFocusReason);
    });
    // isHidden tells the panel's own setting. isVisible would also be false while a parent window
    // is hidden, and the toggle and the tick would then go wrong.
    lstMainActions.Add(ui->actSearchShowLists, [this] { ui->pnlBottomLeft->setVisible(ui->pnlBottomLeft->isHidden()); },
                       [this](QAction* a) { a->setChecked(!ui->pnlBottomLeft->isHidden()); });
    lstMainActions.Add(ui->actToolsCharInput, [this] { GetCharacter(ui->actToolsCharInput); },
                       [this](QAction* a) { a->setEnabled(pgcWordLists->currentIndex() == pgChar); });

    const auto hasText = [this](QAction* a) { a->setEnabled(!edtSearchText->text().isEmpty()); };
    lstMainActions.Add(ui->actSearchTextCut, [this] { SearchTextCut(); }, hasText);
    lstMainActions.Add(ui->actSearchTextCopy, [this] { SearchTextCopy(); }, hasText);
    lstMainActions.Add(ui->actSearchTextPaste, [this] { SearchTextPaste(); },
                       [](QAction* a) { a->setEnabled(ClipboardHasText()); });
    lstMainActions.Add(ui->actSearchTextClear, [this] {
        {
            // The signal is blocked so that the change handler runs once, by the direct call
            // below. The inner scope ends first, so signals are on again by then. With the box
            // empty that call ends in the Clear command without a sender, which leaves the focus
            // alone.
            const QSignalBlocker blocker(edtSearchText);
            edtSearchText->clear();
        }
        edtSearchTextChange(this);
    });
    // The action is passed as a non-null sender, which makes the Clear command put the focus into
    // the box.
    lstMainActions.Add(ui->actSearchClear, [this] { actSearchClearExecute(ui->actSearchClear); },
                       [this](QAction* a) { a->setEnabled(SearchShowing()); });

    // Shortcuts of actions that no menu of the window holds.
    addActions({ui->actSearchNextTab, ui->actSearchShowLists, ui->actToolsCharInput, ui->actSearchClear,
                ui->actDocFmtInitCap});
}
