// The toolbar's buttons: bound to their actions with their pictures, the
// two own captions, the captions under the pictures and the picture size.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QToolButton>

#include "shell/toolbar/ToolbarButtons.h"
#include "shell/toolbar/ToolbarImages.h"
#include "tests/shell/toolbar/ToolbarFixture.h"

namespace {

// Whether a picture has something drawn in it.
bool HasInk(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    // A null icon gives an image of height 0, so the loops never run and the answer is false. The
    // picture is asked for at 16 by 16, the smaller of the two toolbar sizes.
    const QImage image = icon.pixmap(QSize(16, 16), mode).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

}  // namespace

TEST_F(ToolbarTest, EveryButtonIsBoundToItsActionWithAPicture)
{
    TMainForm& form = Start();
    // A button added to or dropped from the window's list changes this number. The loop below
    // walks the table instead, so it would not notice an extra button in the list.
    ASSERT_EQ(form.ToolbarButtons.size(), 33);
    for (const TToolbarButtonInfo& info : ToolbarButtonTable()) {
        SCOPED_TRACE(info.Name);
        QToolButton* button = form.findChild<QToolButton*>(QLatin1String(info.Name));
        ASSERT_NE(button, nullptr);
        // Asserted because the next lines go through the pointer; a failure here ends the test,
        // and the rows after it stay unchecked.
        ASSERT_NE(button->defaultAction(), nullptr);
        EXPECT_EQ(button->defaultAction()->objectName(), QLatin1String(info.Action));
        EXPECT_TRUE(HasInk(button->icon()));
        // The menus keep their check marks rather than the pictures.
        EXPECT_FALSE(button->defaultAction()->isIconVisibleInMenu());
    }
    // A button of the table that no layout shows still belongs to the
    // window, hidden.
    EXPECT_TRUE(form.FindToolbarButton(QStringLiteral("btnShowHelp"))->isHidden());
}

// A QToolButton copies text, icon and state from its default action whenever that action reports a
// change, so an own caption must survive this copying.
TEST_F(ToolbarTest, TwoButtonsKeepTheirOwnCaptionsWhenTheirActionsChange)
{
    TMainForm& form = Start();
    QToolButton* open = form.FindToolbarButton(QStringLiteral("btnFileOpen"));
    QToolButton* editor = form.FindToolbarButton(QStringLiteral("btnOpenBWEditor"));
    QToolButton* bold = form.FindToolbarButton(QStringLiteral("btnBold"));
    // Disabling alone makes the action report a change, which would put the action's text back on
    // the button although that text was not touched.
    form.actFileOpen->setEnabled(false);
    form.actShowBWDocEditor->setText(QStringLiteral("Changed"));
    form.actDocFmtBold->setText(QStringLiteral("Heavy"));
    EXPECT_EQ(open->text(), QStringLiteral("Open ePub..."));
    EXPECT_EQ(editor->text(), QStringLiteral("BW Doc Editor"));
    // The counterpart: a button without an own caption takes the new text of its action.
    EXPECT_EQ(bold->text(), QStringLiteral("Heavy"));
}

TEST_F(ToolbarTest, EveryOwnPictureDrawsInBothModes)
{
    Start();
    for (int index = 0; index < ToolbarImageCount(); ++index) {
        EXPECT_TRUE(HasInk(OwnToolbarImage(index))) << index;
        EXPECT_TRUE(HasInk(OwnToolbarImage(index), QIcon::Disabled)) << index;
    }
    // Valid indexes run from 0 to the count less one; the count itself is the first one outside
    // and must give a null icon.
    EXPECT_TRUE(ToolbarImage(ToolbarImageCount()).isNull());
}

TEST_F(ToolbarTest, CaptionsShowOnlyInTheFullViewAndTheSizeIsStored)
{
    SeedSettings({QStringLiteral("[Toolbar]"), QStringLiteral("ShowCaption=1"), QStringLiteral("LargeIcons=1")});
    TMainForm& form = Start();
    QToolButton* bold = form.FindToolbarButton(QStringLiteral("btnBold"));
    EXPECT_EQ(bold->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(bold->iconSize(), QSize(24, 24));
    // This button is in no default layout, yet the size must reach it too, or it would stand out
    // when a layout shows it later.
    EXPECT_EQ(form.FindToolbarButton(QStringLiteral("btnShowHelp"))->iconSize(), QSize(24, 24));

    // Only the flag is set, without a real view switch, so the labels have to be updated by hand.
    form.IsMiniView = true;
    form.UpdateToolbarLabels();
    EXPECT_EQ(bold->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // Back in the full view with the option off: captions need both conditions, and each one is
    // taken away in turn.
    form.IsMiniView = false;
    GetOptions()->SetShowCaption(false);
    form.UpdateToolbarLabels();
    EXPECT_EQ(bold->toolButtonStyle(), Qt::ToolButtonIconOnly);

    form.SetLargeToolbarIcons(false);
    EXPECT_EQ(bold->iconSize(), QSize(16, 16));
    EXPECT_EQ(form.tlbInsert->iconSize(), QSize(16, 16));
    EXPECT_FALSE(GetOptions()->GetLargeIcons());
}

TEST_F(ToolbarTest, TheCustomizeCommandEndsTheWindowMenuAndThePopupOffersTheFullViewInTheMiniView)
{
    TMainForm& form = Start();
    QMenu* window = form.findChild<QMenu*>(QStringLiteral("mmiWindow"));
    ASSERT_NE(window, nullptr);
    const QList<QAction*> items = window->actions();
    // Two entries are needed, or the index of the separator below would be negative.
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.last(), form.actToolbarCustomize);
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(form.actToolbarCustomize->text(), QStringLiteral("&Customize Toolbar..."));
    EXPECT_TRUE(form.pmMainToolbar->actions().contains(form.actToolbarCustomize));

    for (bool mini : {false, true}) {
        form.IsMiniView = mini;
        // The handler is called directly, so no menu has to open; it sets the visibility of both
        // entries from the flag.
        form.pmMainToolbarPopup();
        EXPECT_EQ(form.pmiSwitchToFullView->isVisible(), mini);
        EXPECT_EQ(form.pmiMainToolbarSeparator->isVisible(), mini);
    }
    EXPECT_EQ(form.pmiSwitchToFullView->text(), QStringLiteral("Switch to Full View"));
}
