#include <QFontMetrics>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QKeyEvent>
#include <QCheckBox>
#include <QLabel>
#include <QFile>
#include <QFrame>
#include <QTextDocument>
#include <QTest>
#include <QTimer>

#include "shell/windows/AboutForm.h"
#include "shell/windows/SplashForm.h"
#include "shell/windows/WelcomeForm.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/SourceFolder.h"

TEST_F(ShellTest, TheWelcomeGetterKeepsItsWindowUntilReleased)
{
    Start();
    TfrmWelcome* first = GetWelcomeForm();
    EXPECT_EQ(GetWelcomeForm(), first);
    // It takes the focus when it shows, so that Escape closes it at once.
    EXPECT_FALSE(first->testAttribute(Qt::WA_ShowWithoutActivating));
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
// into it, with the focus; Escape closes it and gives the search box the
// focus back.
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
    EXPECT_TRUE(QTest::qWaitForWindowActive(welcome));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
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

// The welcome banner and the About logo are drawn from their vector sources
// for the screen's scale: at QT_SCALE_FACTOR=2 (the ctest entry
// shell.PicturesAtDoubleScale) they hold twice the pixels of their size, as
// sharp as the toolbar's icons.
TEST_F(ShellTest, ThePicturesAreDrawnAtTheScreensScale)
{
    TMainForm& form = Start();
    form.show();
    ShowWelcomeForm();
    TfrmWelcome* welcome = GetWelcomeForm();
    const qreal scale = welcome->devicePixelRatioF();
    const QPixmap banner = welcome->findChild<QLabel*>(QStringLiteral("imgWelcome"))->pixmap();
    EXPECT_EQ(banner.devicePixelRatio(), scale);
    EXPECT_EQ(banner.size(), QSize(346, 122) * scale);
    welcome->close();

    TfrmAbout* about = GetAboutForm();
    about->show();
    const QPixmap logo = about->findChild<QFrame*>(QStringLiteral("imgLogo"))->palette().window().texture();
    EXPECT_EQ(logo.devicePixelRatio(), scale);
    EXPECT_EQ(logo.size(), QSize(400, 261) * scale);
    about->hide();
}

// Getting Started, opened from the welcome window, tells of the question
// the first start asks: whether words go into LibreOffice Writer.
TEST_F(ShellTest, GettingStartedTellsOfTheWriterQuestion)
{
    const QString page = m_shared + QStringLiteral("help/Getting_Started.html");
    QFile::remove(page);
    ASSERT_TRUE(QFile::copy(ProjectSourceFolder() + QStringLiteral("/data/help/Getting_Started.html"), page));
    Start();
    GetWelcomeForm()->lblWelcomeMainAnchorClick(QStringLiteral("Getting_Started"));
    ASSERT_EQ(OpenedPages().size(), 1);
    QStringList lines;
    ASSERT_TRUE(ReadTextFileLines(OpenedPages()[0].toLocalFile(), lines));
    QTextDocument shown;
    shown.setHtml(lines.join(u'\n'));
    const QString text = shown.toPlainText().simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("The first time, it asks whether words are to be inserted into LibreOffice Writer")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Microsoft Word"))) << text.toStdString();
}
