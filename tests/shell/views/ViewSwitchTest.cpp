// The two views of the main window, offscreen: the switch, the geometry
// each view stores and restores, the strip's folding, Always On Top,
// tiling with the target and the default size.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "shell/views/FramePlace.h"
#include "shell/views/ViewGeometry.h"
#include "shell/windows/WelcomeForm.h"
#include "tests/shell/insert/InsertFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

class ViewTest : public InsertTest {
protected:
    TMainForm& StartShown(int target = tkOwnEditor)
    {
        TMainForm& form = StartWithTarget(target);
        form.show();
        QCoreApplication::processEvents();
        form.FirstFormActivate();
        return form;
    }
    static QRect Desktop() { return QGuiApplication::primaryScreen()->virtualGeometry(); }
    template <typename T>
    static T* Child(TMainForm& form, const char* name)
    {
        T* child = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QAction* Action(TMainForm& form, const char* name)
    {
        QAction* action = form.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
};

TEST_F(ViewTest, TheMiniViewIsAFramelessTopmostStripThatUnfoldsForASearch)
{
    TMainForm& form = StartShown();
    TBWOptions* options = GetOptions();
    form.SetMiniView(true);
    EXPECT_TRUE(form.IsMiniView);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form.menuBar()->isVisible());
    EXPECT_FALSE(form.stbMain->isVisible());
    EXPECT_FALSE(Child<QWidget>(form, "pnlBottom")->isVisible());
    EXPECT_TRUE(Child<QWidget>(form, "pnlMoveBW")->isVisible());
    // The stored strip: 410 wide at (100, 0), folded to the top row, whose
    // height neither the mouse nor anything else changes; wider by what the
    // search box needs for its prompt, so that the toolbar keeps its room.
    EXPECT_EQ(FramePosition(form), QPoint(options->GetMiniViewLeft(), options->GetMiniViewTop()));
    EXPECT_EQ(form.MiniStripGain(), form.SearchPromptWidth() - 100);
    EXPECT_EQ(form.width(), 410 + form.MiniStripGain());
    EXPECT_EQ(form.minimumHeight(), form.maximumHeight());
    EXPECT_EQ(form.height(), form.FoldedClientHeight());
    form.UpdateActions();
    EXPECT_FALSE(form.actToolsWatchClipBd->isEnabled());

    // A search unfolds the lists at the stored height; an insertion folds
    // them, also when the target raises.
    for (const bool raises : {false, true}) {
        form.edtSearchText->setText(QStringLiteral("da"));
        form.edtSearchTextButtonClick(form.edtSearchText);
        EXPECT_TRUE(form.MiniViewExpanded);
        EXPECT_TRUE(Child<QWidget>(form, "pnlBottom")->isVisible());
        EXPECT_EQ(form.height(), 250);
        // The stored widths (100) are narrower than the prompt and the
        // lists' three tabs need.
        EXPECT_EQ(Child<QSplitter>(form, "splTop")->sizes().value(0), form.SearchPromptWidth());
        EXPECT_EQ(Child<QSplitter>(form, "splBottom")->sizes().value(0), form.ListTabsWidth());
        SelectRow(form);
        m_target->Throw = raises;
        TScopedMessageBoxScript script({idOk});
        Run(form, form.actDocInsSelected);
        EXPECT_FALSE(form.MiniViewExpanded) << raises;
        EXPECT_FALSE(Child<QWidget>(form, "pnlBottom")->isVisible()) << raises;
        EXPECT_EQ(form.height(), form.FoldedClientHeight()) << raises;
    }
}

// A search goes along to the other view and back, switched by the keys in
// the box: the box keeps its text and stays the window's focus, and the
// results stay in view (the strip comes unfolded). The focus among
// windows is the window manager's: ViewSwitchSearchWmOnX11.
TEST_F(ViewTest, TheSearchGoesAlongToTheOtherViewAndBack)
{
    WriteDictionary({{u"学习"_qs, u"學習"_qs, QStringLiteral("xue2 xi2"), QStringLiteral("hok6 zaap6"), {Def("to study")}},
                     {u"学"_qs, u"學"_qs, QStringLiteral("xue2"), QStringLiteral("hok6"), {Def("to learn")}}});
    TMainForm& form = StartShown();
    form.edtSearchText->setFocus();
    QTest::keyClicks(form.edtSearchText, QStringLiteral("xuexi"));
    ASSERT_EQ(form.ResultCount(), 1);
    const struct {
        Qt::Key key;
        bool mini;
    } switches[] = {{Qt::Key_M, true}, {Qt::Key_F, false}, {Qt::Key_M, true}, {Qt::Key_F, false}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.mini ? "to the mini view" : "to the full view");
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.UpdateActions();
        QTest::keyClick(form.edtSearchText, s.key, Qt::ControlModifier | Qt::AltModifier);
        ASSERT_EQ(form.IsMiniView, s.mini);
        EXPECT_EQ(form.edtSearchText->text(), QStringLiteral("xuexi"));
        EXPECT_EQ(form.ResultCount(), 1);
        EXPECT_TRUE(form.sgChinWords->isVisible());
        EXPECT_EQ(form.focusWidget(), form.edtSearchText);
    }
    // Characters typed over the Pinyin search after the switches: the box
    // takes the Chinese page's font and finds them, as before any switch.
    form.edtSearchText->selectAll();
    QTest::sendKeyEvent(QTest::Click, form.edtSearchText, Qt::Key_unknown, u"学习"_qs, Qt::NoModifier);
    EXPECT_EQ(form.edtSearchText->font().pixelSize(), 21);
    EXPECT_EQ(form.ResultCount(), 1);
}

TEST_F(ViewTest, EachViewComesBackWhereItWasLeft)
{
    TMainForm& form = StartShown();
    form.move(120, 90);
    form.resize(640, 420);
    QCoreApplication::processEvents();
    const QRect full = form.geometry();
    Action(form, "actWindowMiniView")->trigger();
    MoveFrameTo(form, {150, 100});
    form.resize(400, form.height());
    Action(form, "actWindowFullView")->trigger();
    EXPECT_FALSE(form.IsMiniView);
    EXPECT_EQ(form.geometry(), full);
    EXPECT_TRUE(form.menuBar()->isVisible());
    EXPECT_TRUE(Child<QWidget>(form, "pnlBottom")->isVisible());
    EXPECT_FALSE(Child<QWidget>(form, "pnlMoveBW")->isVisible());
    TBWOptions* options = GetOptions();
    EXPECT_EQ(options->GetMiniViewLeft(), 150);
    EXPECT_EQ(options->GetMiniViewWidth(), 400 - form.MiniStripGain());

    Action(form, "actWindowMiniView")->trigger();
    EXPECT_EQ(FramePosition(form), QPoint(150, 100));
    EXPECT_EQ(form.width(), 400);
    // A second switch to the same view does nothing.
    MoveFrameTo(form, {160, 110});
    form.SetMiniView(true);
    EXPECT_EQ(FramePosition(form), QPoint(160, 110));
}

// A trip to the mini view and back leaves the full view as it was: the
// search box, the lists under it and the toolbar keep their sizes, also
// after a search in a narrowed strip.
TEST_F(ViewTest, TheFullViewComesBackAsItWasAfterTheMiniView)
{
    TMainForm& form = StartShown();
    const auto sizes = [&form] {
        QCoreApplication::processEvents();
        return QList<QSize>{Child<QWidget>(form, "pnlTopLeft")->size(), Child<QWidget>(form, "pnlBottomLeft")->size(),
                            Child<QWidget>(form, "tlbInsert")->size(), form.size()};
    };
    const QList<QSize> before = sizes();
    for (const int strip : {0, 410, 330, 250}) {
        form.UpdateActions();
        Action(form, "actWindowMiniView")->trigger();
        QCoreApplication::processEvents();
        if (strip > 0) {
            form.resize(strip, form.height());
            QTest::keyClicks(form.edtSearchText, QStringLiteral("da"));
            form.edtSearchTextButtonClick(form.edtSearchText);
            QCoreApplication::processEvents();
        }
        form.UpdateActions();
        Action(form, "actWindowFullView")->trigger();
        EXPECT_EQ(sizes(), before) << "strip " << strip;
        form.edtSearchText->clear();
    }
}

TEST_F(ViewTest, NothingIsStoredWhileMinimizedNotNormalOrSwitching)
{
    TMainForm& form = StartShown();
    TBWOptions* options = GetOptions();
    form.move(60, 70);
    QCoreApplication::processEvents();
    form.SaveFullViewGeometry();
    ASSERT_EQ(options->GetMainFormLeft(), 60);
    form.move(80, 90);
    form.AppMinimized = true;
    form.SaveFullViewGeometry();
    EXPECT_EQ(options->GetMainFormLeft(), 60);
    form.AppMinimized = false;
    form.ViewChanging = true;
    form.hide();   // hiding stores only outside a switch
    EXPECT_EQ(options->GetMainFormLeft(), 60);
    form.ViewChanging = false;
    form.show();
    form.hide();
    EXPECT_EQ(options->GetMainFormLeft(), 80);

    form.show();
    form.SetMiniView(true);
    form.move(200, 100);
    form.AppMinimized = true;
    form.SaveMiniViewGeometry();
    EXPECT_NE(options->GetMiniViewLeft(), 200);
    form.AppMinimized = false;
    form.SaveFullViewGeometry();   // the full view's store stands back in the mini view
    EXPECT_EQ(options->GetMainFormLeft(), 80);
}

// [Main Form] is written on every store; [Mini View] only when it changed.
TEST_F(ViewTest, TheMiniViewSectionIsWrittenOnlyWhenChanged)
{
    TMainForm& form = StartShown();
    Action(form, "actWindowMiniView")->trigger();
    Action(form, "actWindowFullView")->trigger();
    GetOptions()->SaveSettings();
    EXPECT_FALSE(SettingsText().contains(QStringLiteral("[Mini View]")));
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("[Main Form]")));
    Action(form, "actWindowMiniView")->trigger();
    MoveFrameTo(form, {122, 111});
    Action(form, "actWindowFullView")->trigger();
    GetOptions()->SaveSettings();
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("[Mini View]")));
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("Left=122")));
}

TEST_F(ViewTest, ClosingTheMiniViewStoresItsGeometryAndNotTheFullOne)
{
    TMainForm& form = StartShown();
    TBWOptions* options = GetOptions();
    form.move(40, 30);
    QCoreApplication::processEvents();
    form.SetMiniView(true);
    const int fullLeft = options->GetMainFormLeft();
    MoveFrameTo(form, {133, 44});
    EXPECT_TRUE(form.close());
    EXPECT_EQ(options->GetMiniViewLeft(), 133);
    EXPECT_EQ(options->GetMainFormLeft(), fullLeft);
}

TEST_F(ViewTest, EnteringTheMiniViewReleasesTheWelcomeWindow)
{
    TMainForm& form = StartShown();
    GetWelcomeForm()->show();
    form.SetMiniView(true);
    EXPECT_FALSE(WelcomeFormExists());
}

TEST_F(ViewTest, TheStripStaysOnTheDesktopWhenMoved)
{
    TMainForm& form = StartShown();
    form.SetMiniView(true);
    MoveFrameTo(form, {-50, -50});
    EXPECT_EQ(FramePosition(form), QPoint(Desktop().left(), Desktop().top() + MiniViewTopOverhang));
    MoveFrameTo(form, {Desktop().right() + 100, 10});
    EXPECT_EQ(FramePosition(form).x(), Desktop().left() + Desktop().width() - form.width());
}

// Without a window manager (offscreen, a bare X server) the grips move and
// widen the strip themselves; the folded strip moves by its own surface.
TEST_F(ViewTest, TheGripsMoveAndWidenTheStrip)
{
    TMainForm& form = StartShown();
    form.SetMiniView(true);
    form.move(100, 100);
    const auto drag = [&form](QWidget* widget, QPoint from, QPoint by) {
        const QPoint global = widget->mapToGlobal(from);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + by), QPointF(global + by), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(from + by), QPointF(global + by), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    };
    drag(Child<QWidget>(form, "pnlMoveBW"), {3, 3}, {40, 20});
    EXPECT_EQ(form.pos(), QPoint(140, 120));
    const int width = form.width();
    drag(Child<QWidget>(form, "pnlResizeBW"), {1, 3}, {60, 30});
    EXPECT_EQ(form.width(), width + 60);
    EXPECT_EQ(form.pos(), QPoint(140, 120));
    // The strip's own surface moves it; a control on it does not.
    QWidget* top = Child<QWidget>(form, "pnlTop");
    EXPECT_TRUE(form.WMNCHitTest(top->mapTo(&form, QPoint(1, 1))));
    EXPECT_FALSE(form.WMNCHitTest(form.edtSearchText->mapTo(&form, QPoint(5, 5))));
    form.ExpandMiniView();
    EXPECT_FALSE(form.WMNCHitTest(top->mapTo(&form, QPoint(1, 1))));
}

TEST_F(ViewTest, ATopmostFullViewIsTopmostAgainAfterTheMiniView)
{
    TMainForm& form = StartShown();
    QAction* onTop = Action(form, "actWindowAlwaysOnTop");
    onTop->trigger();
    EXPECT_TRUE(GetOptions()->GetAlwaysOnTop());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.isVisible());
    Action(form, "actWindowMiniView")->trigger();
    form.UpdateActions();
    EXPECT_FALSE(onTop->isEnabled());
    Action(form, "actWindowFullView")->trigger();
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    form.UpdateActions();
    onTop->trigger();
    EXPECT_FALSE(GetOptions()->GetAlwaysOnTop());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(ViewTest, TilingPlacesBothWindowsOnlyWhenTheTargetConnects)
{
    TMainForm& form = StartShown(tkMSWord);
    form.move(50, 60);
    form.resize(500, 300);
    QCoreApplication::processEvents();
    m_target->Connected = false;
    m_target->Calls.clear();
    Action(form, "actWindowTileBWTop")->trigger();
    EXPECT_EQ(form.pos(), QPoint(50, 60));
    EXPECT_TRUE(m_target->CallsTo(QStringLiteral("SetWindowBounds")).isEmpty());

    m_target->Connected = true;
    Action(form, "actWindowTileBWLeft")->trigger();
    const QRect work = form.screen()->availableGeometry();
    const TTiling expected = TileRects(tsLeft, work, QSize(500, 300));
    EXPECT_EQ(form.frameGeometry(), expected.Window);
    const QRect t = expected.Target;
    EXPECT_EQ(m_target->CallsTo(QStringLiteral("SetWindowBounds")),
              QStringList{QStringLiteral("SetWindowBounds(%1,%2,%3,%4,true)")
                              .arg(t.left()).arg(t.top()).arg(t.width()).arg(t.height())});
}

// Ctrl+Alt+D gives the full view the size of the first start, fitted to
// the screen, with nothing cut that the first start shows: the toolbar as
// unfolded, the search box's prompt whole. (Also run on a 1920x1080
// screen.)
TEST_F(ViewTest, RestoreDefaultSizeInBothViews)
{
    TMainForm& form = StartShown();
    TBWOptions* options = GetOptions();
    const QToolButton* fold = form.tlbInsert->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(fold, nullptr);
    const QSize first = form.size();
    const int prompt = QFontMetrics(form.edtSearchText->font()).horizontalAdvance(form.edtSearchText->placeholderText());
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_GE(first.width(), std::min(900, screen.width() - 40));
    EXPECT_GE(first.height(), std::min(560, screen.height() - 80));
    // A narrow screen may fold the toolbar already at the first start; a
    // large one folds nothing.
    const bool folded = fold->isVisible();
    if (screen.width() >= 1600)
        EXPECT_FALSE(folded);
    const int box = form.edtSearchText->width();
    ASSERT_GE(box, prompt);
    form.move(20, 30);
    form.resize(500, 300);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.edtSearchText, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), first);
    EXPECT_EQ(form.pos(), QPoint(20, 30));
    EXPECT_EQ(fold->isVisible(), folded);
    EXPECT_EQ(form.edtSearchText->width(), box);
    EXPECT_LE(form.frameGeometry().right(), screen.right());
    EXPECT_LE(form.frameGeometry().bottom(), screen.bottom());

    form.SetMiniView(true);
    form.resize(600, form.height());
    options->SetMiniViewHeight(400);
    Action(form, "actWindowDefaultSize")->trigger();
    EXPECT_EQ(form.width(), 410 + form.MiniStripGain());
    EXPECT_EQ(options->GetMiniViewHeight(), 250);
    EXPECT_EQ(options->GetMiniViewTopSplit(), 100);
    EXPECT_EQ(Child<QSplitter>(form, "splTop")->sizes().value(0), form.SearchPromptWidth());
}

}  // namespace

namespace {

// With a stored size the lists start lined up with the search box (they
// end where the box ends), and are lined up again after a view switch.
TEST_F(ShellTest, TheListsLineUpWithTheSearchBoxAtStart)
{
    SeedSettings({QStringLiteral("[Main Form]"), QStringLiteral("Width=1100"), QStringLiteral("Height=700")});
    TMainForm& form = Start();
    form.show();
    QCoreApplication::processEvents();
    QWidget* lists = form.findChild<QWidget*>(QStringLiteral("pnlBottomLeft"));
    QWidget* box = form.findChild<QWidget*>(QStringLiteral("pnlTopLeft"));
    const auto end = [&form](QWidget* w) { return w->mapTo(&form, QPoint(w->width(), 0)).x(); };
    EXPECT_NEAR(end(lists), end(box), 4);
    // Also after a round trip through the mini view.
    form.SetMiniView(true);
    form.SetMiniView(false);
    QCoreApplication::processEvents();
    EXPECT_NEAR(end(lists), end(box), 4);
}

}  // namespace
