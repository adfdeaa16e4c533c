#include <QFontMetrics>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QKeyEvent>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include "shell/windows/AboutForm.h"
#include "shell/windows/SplashForm.h"
#include "shell/windows/WelcomeForm.h"
#include "tests/shell/ShellFixture.h"

TEST_F(ShellTest, TheWelcomeGetterKeepsItsWindowUntilReleased)
{
    Start();
    TfrmWelcome* first = GetWelcomeForm();
    EXPECT_EQ(GetWelcomeForm(), first);
    EXPECT_TRUE(first->testAttribute(Qt::WA_ShowWithoutActivating));
    // A window of the main window's, in its layer: not on top of its own.
    EXPECT_EQ(first->parentWidget(), MainForm);
    EXPECT_EQ(first->windowType(), Qt::Dialog);
    EXPECT_FALSE(first->windowFlags() & Qt::WindowStaysOnTopHint);
    ReleaseWelcomeForm();
    EXPECT_FALSE(WelcomeFormExists());
    TfrmWelcome* second = GetWelcomeForm();
    EXPECT_TRUE(WelcomeFormExists());
    EXPECT_NE(second, nullptr);
}

TEST_F(ShellTest, TheWelcomeBoxIsTheOppositeOfTheSettingAndItsLinksOpenHelpTopics)
{
    Start();
    GetOptions()->SetShowWelcomeScreen(false);
    TfrmWelcome* welcome = GetWelcomeForm();
    welcome->show();
    QCheckBox* box = welcome->findChild<QCheckBox*>(QStringLiteral("chkDontShowWelcomeHelp"));
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_TRUE(GetOptions()->ShowWelcomeScreen);

    welcome->lblWelcomeMainAnchorClick(QStringLiteral("Getting_Started"));
    ASSERT_EQ(OpenedPages().size(), 1);
    EXPECT_TRUE(OpenedPages()[0].toLocalFile().endsWith(QStringLiteral("help/Getting_Started.html")));
    EXPECT_TRUE(welcome->findChild<QLabel*>(QStringLiteral("lblWelcomeMain"))->text().contains(QStringLiteral("href=\"How_To\"")));
}

TEST_F(ShellTest, TheFirstActivationShowsTheWelcomeWindowOnlyWhenTheSettingIsOn)
{
    for (const bool on : {false, true}) {
        SeedSettings({QStringLiteral("[Help]"), QStringLiteral("ShowWelcomeScreen=%1").arg(on ? 1 : 0)});
        GetSplashForm();
        TMainForm& form = Start();
        form.FirstFormActivate();
        EXPECT_FALSE(SplashFormExists());
        EXPECT_FALSE(form.SplashPending);
        EXPECT_TRUE(form.FirstActivationDone);
        EXPECT_EQ(WelcomeFormExists() && GetWelcomeForm()->isVisible(), on);
        m_form.reset();
        FreeSingleObjects();
    }
}

// The welcome window comes once the main window is shown, without a click
// into it; typing goes to the search box, and Escape closes the welcome
// window and gives the search box the focus back.
TEST_F(ShellTest, TheWelcomeWindowFollowsTheShownWindowAndEscapeClosesIt)
{
    SeedSettings({QStringLiteral("[Help]"), QStringLiteral("ShowWelcomeScreen=1")});
    TMainForm& form = Start();
    form.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.FirstActivationDone);
    ASSERT_TRUE(WelcomeFormExists());
    TfrmWelcome* welcome = GetWelcomeForm();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(form.focusWidget(), form.edtSearchText);   // typing goes to the search box
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(welcome, &escape);
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_EQ(form.focusWidget(), form.edtSearchText);
}

// The first window fits the screen, and the search box shows its prompt
// whole; a wider window gives the room to the toolbar, not the box.
TEST_F(ShellTest, TheFirstWindowFitsTheScreenAndTheSearchBoxItsPrompt)
{
    TMainForm& form = Start();
    form.show();
    QCoreApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(form.width(), std::min(900, screen.width() - 40));
    EXPECT_LE(form.frameGeometry().width(), screen.width());
    const QFontMetrics metrics(form.edtSearchText->font());
    EXPECT_GE(form.edtSearchText->width(), metrics.horizontalAdvance(form.edtSearchText->placeholderText()));
    const int before = form.edtSearchText->width();
    form.resize(form.width() + 600, form.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(form.edtSearchText->width(), before);
}

TEST_F(ShellTest, ShowingTheWindowReleasesTheSplashAndGreets)
{
    GetSplashForm()->show();
    TMainForm& form = Start();
    form.show();
    EXPECT_FALSE(SplashFormExists());
    EXPECT_EQ(form.StatusText(), QStringLiteral(" Welcome to Brushwell!"));
    EXPECT_EQ(form.tmStatBar->interval(), 10000);
}

TEST_F(ShellTest, TheAboutWindowShowsVersionNoticeAndDataSources)
{
    Start();
    TfrmAbout* about = GetAboutForm();
    EXPECT_EQ(GetAboutForm(), about);
    about->show();
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), GetOptions()->GetVersionText());
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblCopyright"))->text(), GetOptions()->GetCopyrightText());
    EXPECT_TRUE(about->findChild<QLabel*>(QStringLiteral("lblSources"))->text().contains(QStringLiteral("CC-CEDICT (CC BY-SA 4.0)")));
    about->lblWebAddressClick();
    EXPECT_EQ(OpenedPages().size(), 1);
    about->hide();
    FreeAboutForm();
    EXPECT_FALSE(AboutFormExists());
}
