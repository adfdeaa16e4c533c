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
    EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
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
