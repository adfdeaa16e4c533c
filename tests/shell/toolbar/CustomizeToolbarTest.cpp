// The Customize Toolbar dialog: its two lists and their commands, OK only
// after a change, Reset, the mini view, and what OK and Cancel leave in
// the toolbar and the settings.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "platform/files/TextFile.h"
#include "shell/toolbar/CustomizeTlbForm.h"
#include "tests/shell/toolbar/ToolbarFixture.h"
#include "tests/support/DialogAnswer.h"

namespace {

using TDialogStep = std::function<void(TfrmCustomizeTlb*)>;

// Takes a copy of the captions in row order, so a list read before a click stays as it was when
// the dialog changes afterwards.
QStringList RowTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Finds the first row whose caption matches exactly. A missing caption is recorded as a failure
// without ending the test, and -1 goes back to the caller, which Pick then hands to setCurrentRow,
// leaving no row selected. Divider can stand in a list more than once, and then only the topmost
// one is found.
int RowOf(const QListWidget* list, const QString& text)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text)
            return row;
    ADD_FAILURE() << "no row " << text.toStdString();
    return -1;
}

void Pick(QListWidget* list, const QString& text)
{
    list->setCurrentRow(RowOf(list, text));
}

// Moves the rows of the captions, in order, to the end of the toolbar's
// list.
void AddRows(TfrmCustomizeTlb* form, const QStringList& captions)
{
    for (const QString& caption : captions) {
        // An add goes before the selected row unless that is the last one, and it selects the row
        // it added. Clearing the selection makes each caption go to the end, whatever was selected
        // before.
        form->sgCurrentButtons->setCurrentRow(-1);
        Pick(form->sgAvailableButtons, caption);
        form->btnAddButtons->click();
    }
}

}  // namespace

// Offers two ways to the dialog. PrepareFullView fills the form without running it, so a test can
// click and look at the lists directly; Customize goes through the main window's command and so
// also covers what OK and Cancel leave behind. Customize works on m_form, so its tests call
// Restart first.
class CustomizeToolbarTest : public ToolbarTest {
protected:
    // The dialog prepared for the full view as the command would, with the
    // toolbar showing Bold, a line and Italic.
    TfrmCustomizeTlb* PrepareFullView(bool largeIcons = false, bool showCaptions = false, bool autoWrap = true)
    {
        TMainForm& form = Restart();
        // The two calls differ in the last flag alone: false gives everything the full view
        // offers, true the layout that Reset goes back to.
        form.DefaultToolbarLayout(m_available, false, false);
        form.DefaultToolbarLayout(m_defaults, false, true);
        TfrmCustomizeTlb* dialog = GetCustomizeTlbForm();
        // An EXPECT, since the ASSERT macros return without a value and cannot stand in a function
        // that returns the dialog.
        EXPECT_TRUE(dialog->Prepare(m_available, m_defaults, Items(u"Bold,Divider,Italic"_qs), false, largeIcons,
                                    showCaptions, autoWrap));
        return dialog;
    }

    // Runs the Customize command with the dialog answered by step.
    void Customize(const TDialogStep& step)
    {
        // The answer is registered before the command, because the dialog opens and closes inside
        // that call. The tests read the toolbar and settings right after it.
        AnswerNextDialog<TfrmCustomizeTlb>(step);
        m_form->actToolbarCustomizeExecute();
    }

    // Button names such as btnBold in the view's order. The order matters: a button's row id in
    // the dialog is its index here. Only PrepareFullView fills this list and the next one.
    QStringList m_available;
    QStringList m_defaults;
};

TEST_F(CustomizeToolbarTest, TheListsShowTheLayoutAndWhatElseTheViewOffers)
{
    TfrmCustomizeTlb* dialog = PrepareFullView();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Customize Toolbar (Full View)"));
    EXPECT_FALSE(dialog->btnOK->isEnabled());
    EXPECT_TRUE(dialog->chkShowCaptions->isEnabled());
    // Hidden, yet the box still carries the setting: the Reset test reads its checked state.
    EXPECT_TRUE(dialog->chkAutoWrap->isHidden());

    EXPECT_EQ(RowTexts(dialog->sgCurrentButtons), (QStringList{u"Bold"_qs, u"Divider"_qs, u"Italic"_qs}));
    // Buttons are identified by their index in m_available, while a line has the fixed DividerId,
    // as it is no entry of that list.
    EXPECT_EQ(TfrmCustomizeTlb::RowIds(dialog->sgCurrentButtons),
              (QList<int>{int(m_available.indexOf(u"btnBold"_qs)), TfrmCustomizeTlb::DividerId,
                          int(m_available.indexOf(u"btnItalic"_qs))}));
    // The font tells the kinds of row apart: bold for a button, italic for a line.
    EXPECT_TRUE(dialog->sgCurrentButtons->item(0)->font().bold());
    EXPECT_TRUE(dialog->sgCurrentButtons->item(1)->font().italic());
    EXPECT_FALSE(dialog->sgCurrentButtons->item(1)->font().bold());

    // Divider and Separator first, then every other button the full view
    // offers in its order; "&" removed, the own captions kept.
    const QStringList available = RowTexts(dialog->sgAvailableButtons);
    EXPECT_EQ(available.mid(0, 6), (QStringList{u"Divider"_qs, u"Separator"_qs, u"Clear"_qs,
                                                u"Insert Selected Word"_qs, u"Find Chinese Character..."_qs,
                                                u"Copy"_qs}));
    EXPECT_EQ(available.mid(6, 2), (QStringList{u"Initial Capitals"_qs, u"Font"_qs}));
    EXPECT_TRUE(available.contains(u"Open ePub..."_qs));
    EXPECT_TRUE(available.contains(u"BW Doc Editor"_qs));
    EXPECT_FALSE(available.contains(u"Full View"_qs));
    // Divider and Separator, plus the 32 buttons of the full view, less Bold and Italic, which are
    // in the toolbar: 32 rows. The Divider in the toolbar takes nothing off, as it stays on offer.
    EXPECT_EQ(available.size(), 2 + 32 - 2);
    EXPECT_EQ(available.last(), QStringLiteral("Brushwell Help"));
    EXPECT_TRUE(dialog->sgAvailableButtons->item(2)->font().bold());
}

TEST_F(CustomizeToolbarTest, EveryChangeEnablesOk)
{
    // Each change runs on a freshly prepared dialog, so OK starts disabled and no earlier change
    // can be what enabled it.
    const std::pair<const char*, TDialogStep> changes[] = {
        {"add", [](TfrmCustomizeTlb* d) { AddRows(d, {u"Copy"_qs}); }},
        {"add all", [](TfrmCustomizeTlb* d) { d->btnAddAll->click(); }},
        {"remove", [](TfrmCustomizeTlb* d) {
             d->sgCurrentButtons->setCurrentRow(0);
             d->btnRemoveButtons->click();
         }},
        {"remove all", [](TfrmCustomizeTlb* d) { d->btnRemoveAll->click(); }},
        {"move down", [](TfrmCustomizeTlb* d) {
             // Row 0 has a row below it, so the move is real: Bold, Divider, Italic becomes
             // Divider, Bold, Italic.
             d->sgCurrentButtons->setCurrentRow(0);
             d->btnMoveDown->click();
         }},
        {"reset", [](TfrmCustomizeTlb* d) { d->btnDefault->click(); }},
        {"large icons", [](TfrmCustomizeTlb* d) { d->chkLargeIcons->click(); }},
        {"captions", [](TfrmCustomizeTlb* d) { d->chkShowCaptions->click(); }},
    };
    for (const auto& [name, change] : changes) {
        TfrmCustomizeTlb* dialog = PrepareFullView();
        // Selecting rows is no change.
        dialog->sgAvailableButtons->setCurrentRow(3);
        dialog->sgCurrentButtons->setCurrentRow(1);
        EXPECT_FALSE(dialog->btnOK->isEnabled()) << name;
        change(dialog);
        EXPECT_TRUE(dialog->btnOK->isEnabled()) << name;
    }
}

TEST_F(CustomizeToolbarTest, AddingRemovingAndMovingKeepEachButtonInOneList)
{
    TfrmCustomizeTlb* dialog = PrepareFullView();
    QListWidget* left = dialog->sgAvailableButtons;
    QListWidget* right = dialog->sgCurrentButtons;

    // No row selected on the right: to the end. The new row is selected,
    // the left selection stays at its place, now on the next button.
    Pick(left, u"Copy"_qs);
    // Copy is row 5 here, after Divider, Separator, Clear, Insert Selected Word and Find Chinese
    // Character. Once it is gone, Initial Capitals moves up from row 6 to row 5, where the
    // selection stays.
    const int copyRow = left->currentRow();
    dialog->btnAddButtons->click();
    EXPECT_EQ(RowTexts(right), (QStringList{u"Bold"_qs, u"Divider"_qs, u"Italic"_qs, u"Copy"_qs}));
    EXPECT_EQ(right->currentRow(), 3);
    EXPECT_FALSE(RowTexts(left).contains(u"Copy"_qs));
    EXPECT_EQ(left->currentRow(), copyRow);
    EXPECT_EQ(left->currentItem()->text(), QStringLiteral("Initial Capitals"));

    // Before the selected row; a Divider stays on offer.
    right->setCurrentRow(0);
    left->setCurrentRow(0);
    dialog->btnAddButtons->click();
    EXPECT_EQ(RowTexts(right), (QStringList{u"Divider"_qs, u"Bold"_qs, u"Divider"_qs, u"Italic"_qs, u"Copy"_qs}));
    EXPECT_EQ(right->currentRow(), 0);
    EXPECT_EQ(RowTexts(left).mid(0, 2), (QStringList{u"Divider"_qs, u"Separator"_qs}));

    // The last row selected: after it.
    right->setCurrentRow(4);
    // Row 4, Copy, is the last one, so the Separator becomes row 5 instead of pushing Copy down.
    left->setCurrentRow(1);
    dialog->btnAddButtons->click();
    EXPECT_EQ(RowTexts(right).last(), QStringLiteral("Separator"));

    // Moving: up is off on the first row, down on the last.
    right->setCurrentRow(0);
    EXPECT_FALSE(dialog->btnMoveUp->isEnabled());
    EXPECT_TRUE(dialog->btnMoveDown->isEnabled());
    dialog->btnMoveDown->click();
    EXPECT_EQ(RowTexts(right).mid(0, 2), (QStringList{u"Bold"_qs, u"Divider"_qs}));
    // The selection follows the moved row, so repeated clicks carry the same row further.
    EXPECT_EQ(right->currentRow(), 1);
    right->setCurrentRow(right->count() - 1);
    EXPECT_FALSE(dialog->btnMoveDown->isEnabled());
    // Separator goes from row 5 to row 4 and Copy takes the last place.
    dialog->btnMoveUp->click();
    EXPECT_EQ(RowTexts(right).mid(4), (QStringList{u"Separator"_qs, u"Copy"_qs}));

    // Removing puts a button back at its place in the view's order; a
    // double click adds or removes as the buttons do.
    Pick(right, u"Copy"_qs);
    dialog->btnRemoveButtons->click();
    // Compared with its neighbour and not with a fixed row number, as the buttons then missing
    // from the left list shift the numbers.
    EXPECT_EQ(RowOf(left, u"Copy"_qs), RowOf(left, u"Find Chinese Character..."_qs) + 1);
    // The signal is raised by hand with the row's item, so no mouse events are needed. Row 0 is
    // Bold after the move above.
    Q_EMIT right->itemDoubleClicked(right->item(0));
    EXPECT_FALSE(RowTexts(right).contains(u"Bold"_qs));
    Pick(left, u"Clear"_qs);
    Q_EMIT left->itemDoubleClicked(left->currentItem());
    EXPECT_TRUE(RowTexts(right).contains(u"Clear"_qs));
    EXPECT_FALSE(RowTexts(left).contains(u"Clear"_qs));

    dialog->btnAddAll->click();
    // The mix of lines and buttons built above is not kept: the toolbar's list becomes exactly the
    // view's offer, in the view's order.
    EXPECT_EQ(dialog->CurrentLayout(), m_available);
    EXPECT_EQ(RowTexts(left), (QStringList{u"Divider"_qs, u"Separator"_qs}));
    dialog->btnRemoveAll->click();
    EXPECT_EQ(right->count(), 0);
    // All 32 buttons are back, with Divider and Separator listed once each.
    EXPECT_EQ(left->count(), 2 + 32);
    EXPECT_FALSE(dialog->btnRemoveButtons->isEnabled());
}

TEST_F(CustomizeToolbarTest, ResetGivesTheDefaultLayoutSmallIconsNoCaptionsAndAutoWrap)
{
    // All three options start opposite to what Reset sets, so each check below fails if Reset
    // leaves its option alone.
    TfrmCustomizeTlb* dialog = PrepareFullView(true, true, false);
    dialog->btnDefault->click();
    EXPECT_EQ(dialog->CurrentLayout(), m_defaults);
    EXPECT_FALSE(dialog->chkLargeIcons->isChecked());
    EXPECT_FALSE(dialog->chkShowCaptions->isChecked());
    EXPECT_TRUE(dialog->chkAutoWrap->isChecked());
    // Bold is part of the default layout, so it must not be on offer as well.
    EXPECT_FALSE(RowTexts(dialog->sgAvailableButtons).contains(u"Bold"_qs));
}

TEST_F(CustomizeToolbarTest, OkAppliesAndStoresTheLayoutCancelChangesNothing)
{
    // Shown is the layout in the toolbar, Stored the text in the settings. They can differ: a
    // Separator at the end shows but is not stored, and an untouched setting holds the word
    // Default while the toolbar shows the full list.
    struct TCase {
        const char* Name;
        TDialogStep Answer;
        QString Shown;
        QString Stored;
        bool LargeIcons;
        bool Captions;
    };
    const TCase cases[] = {
        {"a new layout",
         [](TfrmCustomizeTlb* d) {
             // Emptying the toolbar's list first puts its buttons back on the left, where AddRows
             // looks for them.
             d->btnRemoveAll->click();
             AddRows(d, {u"Bold"_qs, u"Divider"_qs, u"Italic"_qs, u"Separator"_qs});
             d->chkLargeIcons->click();
             d->chkShowCaptions->click();
             d->btnOK->click();
         },
         u"Bold,Divider,Italic,Separator"_qs, u"Bold,Divider,Italic"_qs, true, true},
        {"cancel",
         [](TfrmCustomizeTlb* d) {
             d->btnRemoveAll->click();
             AddRows(d, {u"Bold"_qs});
             d->chkLargeIcons->click();
             d->btnCancel->click();
         },
         FullDefault, u"Default"_qs, false, false},
        // A layout without a button is not applied; the toolbar's layout
        // is stored again.
        {"every row removed",
         [](TfrmCustomizeTlb* d) {
             d->btnRemoveAll->click();
             d->btnOK->click();
         },
         FullDefault, FullDefault, false, false},
        {"lines and gaps only",
         [](TfrmCustomizeTlb* d) {
             d->btnRemoveAll->click();
             AddRows(d, {u"Divider"_qs, u"Separator"_qs});
             d->btnOK->click();
         },
         FullDefault, FullDefault, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A restart for each case keeps the settings stored by one from reaching the next.
        TMainForm& form = Restart();
        Customize(c.Answer);
        EXPECT_EQ(Shown(form), c.Shown);
        EXPECT_EQ(GetOptions()->GetVisibleFullView(), c.Stored);
        EXPECT_EQ(GetOptions()->GetLargeIcons(), c.LargeIcons);
        EXPECT_EQ(form.tlbInsert->iconSize().width(), c.LargeIcons ? 24 : 16);
        EXPECT_EQ(GetOptions()->GetShowCaption(), c.Captions);
        EXPECT_EQ(form.FindToolbarButton(u"btnItalic"_qs)->toolButtonStyle(),
                  c.Captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
}

TEST_F(CustomizeToolbarTest, TheMiniViewOffersItsOwnButtonsAndNoCaptions)
{
    // Captions are switched on in the settings, to show that the mini view ignores the setting
    // without overwriting it.
    TMainForm& form = Restart({QStringLiteral("[Toolbar]"), QStringLiteral("ShowCaption=1")});
    form.IsMiniView = true;
    form.ResetToolbarLayout(true);
    QStringList offered;
    bool captionsEnabled = true;
    QString title;
    // The step copies what it sees into the locals, so the checks can run after the dialog has
    // closed.
    Customize([&](TfrmCustomizeTlb* d) {
        title = d->windowTitle();
        captionsEnabled = d->chkShowCaptions->isEnabled();
        offered = RowTexts(d->sgAvailableButtons);
        // A line moved to the front stays there when stored.
        d->sgCurrentButtons->setCurrentRow(0);
        // Swaps ClearSearch in row 0 with the Divider below it, which leaves the line at the
        // front.
        d->btnMoveDown->click();
        d->btnOK->click();
    });
    EXPECT_EQ(title, QStringLiteral("Customize Toolbar (Mini View)"));
    EXPECT_FALSE(captionsEnabled);
    // Without one caption that must be there, an empty list would pass the checks for absent ones.
    EXPECT_TRUE(offered.contains(u"Options..."_qs));
    for (const char* absent : {"Watch Clipboard", "Mini View", "Always On Top", "Full View", "Bold"})
        EXPECT_FALSE(offered.contains(QLatin1String(absent))) << absent;
    // The expected text is the mini default with its first two entries swapped; the full view's
    // setting stays untouched.
    EXPECT_EQ(GetOptions()->GetVisibleMiniView(), QString(MiniDefault).replace(u"ClearSearch,Divider"_qs,
                                                                                 u"Divider,ClearSearch"_qs));
    EXPECT_EQ(GetOptions()->GetVisibleFullView(), QStringLiteral("Default"));
    EXPECT_TRUE(GetOptions()->GetShowCaption());
    EXPECT_EQ(form.FindToolbarButton(u"btnBold"_qs)->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST_F(CustomizeToolbarTest, HelpOpensItsPageAndNothingAvailableShowsNoDialog)
{
    TfrmCustomizeTlb* dialog = PrepareFullView();
    // The page is written before the click, so that Help has a file to open.
    WriteTextFileLines(m_shared + QStringLiteral("help/Customizing_the_Toolbar.html"), {QStringLiteral("<p>page</p>")});
    dialog->btnHelp->click();
    ASSERT_EQ(OpenedPages().size(), 1);
    EXPECT_TRUE(OpenedPages().first().toString().endsWith(QLatin1String("Customizing_the_Toolbar.html")));

    // The layout and options are passed in and out. With nothing available the call returns false
    // and leaves them as they were, so they start from values Reset would not give.
    QStringList current = Items(u"Bold"_qs);
    bool large = true;
    bool captions = true;
    bool wrap = false;
    EXPECT_FALSE(CustomizeToolbar({}, {}, current, false, large, captions, wrap));
    EXPECT_EQ(current, Items(u"Bold"_qs));
    EXPECT_TRUE(large);
    EXPECT_FALSE(wrap);
}
