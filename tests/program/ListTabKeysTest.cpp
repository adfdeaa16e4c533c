// Tab and Shift+Tab in every list of the program, as a keyboard user meets
// them: the main window's result list (reached with Tab from the search
// box, as the user does) and its word lists, the editor's word grid, the
// Dictionary Editor's definitions and each dialog's lists. The key leaves
// the list for the next (or the previous) control and moves nothing in
// it. In the result list Ctrl+Tab leaves the list as well: it neither
// turns the word lists' page nor searches again; in a word list it turns
// to the next, the keyboard going along.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "dictionary/dialogs/CharInputForm.h"
#include "dictionary/dialogs/ChinWordForm.h"
#include "dictionary/dialogs/DictSettingsForm.h"
#include "dictionary/dialogs/DictSummaryForm.h"
#include "editor/import/EpubHTMLForm.h"
#include "shell/lookup/IndexPages.h"
#include "shell/options/OptionsForm.h"
#include "shell/toolbar/CustomizeTlbForm.h"
#include "tests/program/ProgramWindowsFixture.h"
#include "tests/support/WaitFor.h"

namespace {

bool FocusIn(const QWidget* Widget)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == Widget || Widget->isAncestorOf(focus));
}

// A dialog's list without rows (its dialog not loaded) takes items of its
// own kind, so that a key could move in it.
void GiveRows(QAbstractItemView& List)
{
    if (List.model() && List.model()->rowCount() > 0)
        return;
    // The dialog's handlers are for its own rows.
    const QSignalBlocker quiet(List);
    if (auto* table = qobject_cast<QTableWidget*>(&List)) {
        table->setRowCount(2);
        table->setColumnCount(qMax(table->columnCount(), 2));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < table->columnCount(); ++col)
                table->setItem(row, col, new QTableWidgetItem(QStringLiteral("%1,%2").arg(row).arg(col)));
    } else if (auto* list = qobject_cast<QListWidget*>(&List)) {
        list->addItems({QStringLiteral("one"), QStringLiteral("two")});
    } else if (auto* tree = qobject_cast<QTreeWidget*>(&List)) {
        tree->addTopLevelItems({new QTreeWidgetItem({QStringLiteral("one")}), new QTreeWidgetItem({QStringLiteral("two")})});
    }
}

// From List's first item, Key leaves the list and moves nothing in it.
void ExpectKeyLeaves(QAbstractItemView& List, Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    SCOPED_TRACE(QKeySequence(Key | Modifiers).toString().toStdString());
    List.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&List] { return List.hasFocus(); }, 2000));
    const QModelIndex first = List.currentIndex();
    QTest::keyClick(&List, Key, Modifiers);
    EXPECT_FALSE(FocusIn(&List)) << "the key stayed in the list";
    EXPECT_EQ(List.currentIndex(), first) << "the key moved in the list";
}

class ListTabKeys : public ProgramWindowsTest {
protected:
    void TearDown() override
    {
        m_dialog.reset();
        ProgramWindowsTest::TearDown();
    }

    // The lists a dialog shows on its first page, with rows, the dialog active.
    template <typename TForm>
    QList<QAbstractItemView*> DialogLists(std::function<void(TForm&)> Fill = {})
    {
        auto* form = new TForm();
        m_dialog.reset(form);
        if (Fill)
            Fill(*form);
        Activate(*form);
        QList<QAbstractItemView*> lists;
        for (QAbstractItemView* list : form->template findChildren<QAbstractItemView*>())
            if (list->isVisible() && (list->focusPolicy() & Qt::TabFocus) && !qobject_cast<QWidget*>(list->parent())
                                                                                   ->inherits("QComboBoxPrivateContainer")) {
                GiveRows(*list);
                list->setCurrentIndex(list->model()->index(0, 0));
                lists.append(list);
            }
        return lists;
    }

    // The main window active, "centre" typed into its search box on the
    // definition page: two results.
    TMainForm& TypeCentre()
    {
        TMainForm& form = StartResults();
        Activate(form);
        form.pgcWordLists->setCurrentIndex(pgDef);
        form.edtSearchText->setFocus();
        QTest::keyClicks(form.edtSearchText, QStringLiteral("centre"));
        return form;
    }

    std::unique_ptr<QWidget> m_dialog;
};

TEST_F(ListTabKeys, TabAndShiftTabLeaveTheResultList)
{
    TMainForm& form = TypeCentre();
    ASSERT_TRUE(WaitFor([&form] { return form.ResultCount() >= 2; }, 2000));
    const int page = form.pgcWordLists->currentIndex();
    const int results = form.ResultCount();

    // Tab from the search box into the list, as the user goes.
    for (int i = 0; i < 10 && QApplication::focusWidget() != form.sgChinWords; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.sgChinWords);
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Tab), Qt::ShiftModifier | Qt::Key_Backtab,
                                      Qt::ControlModifier | Qt::Key_Tab,
                                      Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Backtab}) {
        form.SelectResultRow(0);
        ExpectKeyLeaves(*form.sgChinWords, key.key(), key.keyboardModifiers());
        EXPECT_EQ(form.SelectedResultRow(), 0);
        EXPECT_EQ(form.pgcWordLists->currentIndex(), page);
        EXPECT_EQ(form.ResultCount(), results);
        EXPECT_EQ(form.edtSearchText->text(), QStringLiteral("centre"));
    }
}

// In a word list Ctrl+Tab is the window's Next Word List, the key of a
// page of tabs: the next page shows, searched for the box's text, and the
// keyboard is in its list.
TEST_F(ListTabKeys, CtrlTabInAWordListGoesOnIntoTheNextList)
{
    TMainForm& form = TypeCentre();
    const QList<QListView*> lists{form.sgRomList, form.sgCharList, form.sgDefList};
    for (const int page : {pgDef, pgRom, pgChar}) {
        SCOPED_TRACE(page);
        lists[page]->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitFor([&] { return lists[page]->hasFocus(); }, 2000));
        QTest::keyClick(lists[page], Qt::Key_Tab, Qt::ControlModifier);
        const int next = (page + 1) % 3;
        EXPECT_EQ(form.pgcWordLists->currentIndex(), next);
        EXPECT_TRUE(lists[next]->hasFocus());
        EXPECT_EQ(form.edtSearchText->text(), QStringLiteral("centre"));
    }
}

TEST_F(ListTabKeys, TabAndShiftTabLeaveEveryList)
{
    TfrmDocViewer* editor = nullptr;
    TfrmDictionary* dictionary = nullptr;
    TMainForm& form = OpenWindows(editor, dictionary, u"中"_qs);

    // The main window's word lists, each on its page; the word grid; the
    // definitions of an entry with four.
    const auto wordList = [&form](int Page, QListView* List) {
        return [&form, Page, List] {
            Activate(form);
            form.pgcWordLists->setCurrentIndex(Page);
            List->setCurrentIndex(List->model()->index(0, 0));
            return QList<QAbstractItemView*>{List};
        };
    };
    const auto shown = [](QWidget* Window, QAbstractItemView* List) {
        return [Window, List] {
            Activate(*Window);
            List->setCurrentIndex(List->model()->index(0, 0));
            return QList<QAbstractItemView*>{List};
        };
    };
    const struct {
        const char* Place;
        std::function<QList<QAbstractItemView*>()> Lists;
        int Count;   // lists found
    } places[] = {
        {"romanization list", wordList(pgRom, form.sgRomList), 1},
        {"headword list", wordList(pgChar, form.sgCharList), 1},
        {"definition list", wordList(pgDef, form.sgDefList), 1},
        {"word grid", shown(editor, editor->grdDoc), 1},
        {"Dictionary Editor", shown(dictionary, dictionary->findChild<QAbstractItemView*>("sgDefs")), 1},
        {"Pinyin Editor", [this] { return DialogLists<TfrmChinWord>([](TfrmChinWord& f) {
             TWordCharCandidates header{};
             header.Chars[0] = u'中';
             header.Chars[1] = u'国';
             f.ShowColumns(header);
         }); }, 1},
        {"Find Chinese Character", [this] { return DialogLists<TfrmCharInput>(); }, 2},
        {"Dictionary Settings", [this] { return DialogLists<TfrmDictSettings>(); }, 1},
        {"Dictionary Summary", [this] { return DialogLists<TfrmDictSummary>(); }, 1},
        {"Options", [this] { return DialogLists<TfrmOptions>([](TfrmOptions& f) {
             f.findChild<QTabWidget*>()->setCurrentWidget(f.findChild<QWidget*>("grdFontOptions")->parentWidget());
         }); }, 1},
        {"Customize Toolbar", [this] { return DialogLists<TfrmCustomizeTlb>(); }, 2},
        {"ePub contents", [this] { return DialogLists<TfrmEpubHTML>(); }, 1},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.Place);
        const QList<QAbstractItemView*> lists = place.Lists();
        EXPECT_EQ(lists.size(), place.Count);
        for (QAbstractItemView* list : lists) {
            SCOPED_TRACE(list->objectName().toStdString());
            ExpectKeyLeaves(*list, Qt::Key_Tab, Qt::NoModifier);
            ExpectKeyLeaves(*list, Qt::Key_Backtab, Qt::ShiftModifier);
        }
    }
}

}  // namespace
