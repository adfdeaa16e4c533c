// The format dialogs on a real X server, for a person to look at: the Page
// Setup dialog on each header and footer tab with Custom paper. Saves PNGs
// in build/screenshots/ and checks that each holds more than one colour.
// Runs only under xvfb-run with the xcb platform (tests/CMakeLists.txt).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTabBar>
#include <gtest/gtest.h>

#include "editor/dialogs/DocPageSetupForm.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/DialogAnswer.h"

namespace {

QString ScreenshotPath(const QString& Name)
{
    const QString folder = QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots"));
    QDir().mkpath(folder);
    return folder + u'/' + Name + QStringLiteral(".png");
}

// Saves Widget's picture; false when it is of one colour.
bool SaveShot(QWidget* Widget, const QString& Name)
{
    const QPixmap shot = Widget->grab();
    if (!shot.save(ScreenshotPath(Name)))
        return false;
    const QImage image = shot.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    return colours.size() > 1;
}

}  // namespace

class FormatDialogsScreenshotOnX11 : public DocumentTest {
protected:
    void TearDown() override
    {
        FreeDocPageSetupForm();
        DocumentTest::TearDown();
    }
};

TEST_F(FormatDialogsScreenshotOnX11, PageSetupOnEachTabWithCustomPaper)
{
    AddPlainWords(4);
    TBWPageLayout& page = Doc().PageLayout;
    page.PaperSize = 0;
    page.Portrait = false;
    page.PaperWidth = 500;
    page.PaperHeight = 300;
    page.HeadFootDiffFirst = page.HeadFootDiffSecond = page.HeadFootDiffOddEven = true;
    const char* const texts[] = {"{DocTitle}", "|Second", "Left a%|b|{PageNum}|Right", "||{PageNum} / {PageCount}"};
    for (int kind = 0; kind < 4; ++kind) {
        page.HeaderText[kind] = QString::fromUtf8(texts[kind]);
        page.FooterText[kind] = QStringLiteral("|Page {PageNum}");
    }
    AnswerNextDialog<TfrmDocPageSetup>([](TfrmDocPageSetup* form) {
        for (int tab = 0; tab < 4; ++tab) {
            form->tsHFPages->setCurrentIndex(tab);
            EXPECT_TRUE(SaveShot(form, QStringLiteral("page-setup-tab%1").arg(tab))) << tab;
        }
        form->cboFooterParts[2]->showPopup();
        QApplication::processEvents();
        form->cboFooterParts[2]->hidePopup();
        form->reject();
    });
    PageSetupDialog();
}
