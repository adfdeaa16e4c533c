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
#include "editor/dialogs/DocWordForm.h"
#include "foundation/fonts/FontText.h"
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
        FreeDocWordForm();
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

TEST_F(FormatDialogsScreenshotOnX11, WordFormattingOnOneWordAndOnSeveral)
{
    AddPlainWords(4);
    TBWFont font;
    SetFontUnset(font);
    TextToFont(QStringLiteral("\"Noto Serif\", 12, Bold, Automatic"), font, true, false);
    font.InUse = true;
    Doc().Words[0]->Data.FontDef = font;
    Doc().Words[0]->SetBold(true);
    Doc().Words[1]->SetTabsBefore(2);
    Doc().SelFirstWord = 0;
    Doc().SelLastWord = 2;
    for (const auto& [words, name] : {std::pair{TBWWordIDArray{0}, "word-format-one"},
                                      std::pair{TBWWordIDArray{0, 1, 2}, "word-format-several"}}) {
        AnswerNextDialog<TfrmDocWord>([name](TfrmDocWord* form) {
            EXPECT_TRUE(SaveShot(form, QString::fromLatin1(name)));
            form->reject();
        });
        EditWordFormatDialog(words);
    }
}
