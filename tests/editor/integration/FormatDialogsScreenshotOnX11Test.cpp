// The format dialogs on a real X server, for a person to look at: the Page
// Setup dialog on each header and footer tab with Custom paper, the Word
// Formatting dialog on one word and on several, the Paragraph Style dialog
// on one paragraph and on two that differ, with its style menu and its
// border colour list open. Saves PNGs
// in build/screenshots/ and checks that each holds more than one colour.
// Runs only under xvfb-run with the xcb platform (tests/CMakeLists.txt).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editor/dialogs/DocPageSetupForm.h"
#include "editor/dialogs/DocParStyleForm.h"
#include "editor/dialogs/DocWordForm.h"
#include "foundation/fonts/FontText.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ScreenshotCheck.h"

namespace {

// Saves the picture; false when it is of one colour.
bool SavePixmap(const QPixmap& shot, const QString& Name)
{
    if (!shot.save(ScreenshotPath(Name + QStringLiteral(".png"))))
        return false;
    const QImage image = shot.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    return colours.size() > 1;
}

bool SaveShot(QWidget* Widget, const QString& Name)
{
    return SavePixmap(Widget->grab(), Name);
}

// The screen around Widget, with the popups open over it.
bool SaveScreenAround(QWidget* Widget, const QString& Name)
{
    QApplication::processEvents();
    const QRect around = Widget->frameGeometry().adjusted(-20, -20, 300, 300);
    return SavePixmap(Widget->screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height()), Name);
}

}  // namespace

class FormatDialogsScreenshotOnX11 : public DocumentTest {
protected:
    void TearDown() override
    {
        FreeDocPageSetupForm();
        FreeDocParStyleForm();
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

TEST_F(FormatDialogsScreenshotOnX11, ParagraphStyleOnOneParagraphAndOnTwoThatDiffer)
{
    AddPlainWords(4, {1, 3});
    // The second paragraph of another style, with values of its own.
    Doc().Words[2]->SetParStyleIndex(1);
    Doc().Words[3]->SetParStyleIndex(1);
    Doc().EnsureParOverride(3);
    TBWParStyle& second = *Doc().GetWordParStylePtr(3);
    second.IndentLeft += 12;
    second.KeepWithNext = !second.KeepWithNext;
    second.Alignment = 1;
    second.DefFontSimp[0].Size += 4;
    Doc().NormalizeParagraphs();
    for (const auto& [last, name] : {std::pair{1, "par-style-one"}, std::pair{3, "par-style-two"}}) {
        Doc().SelFirstWord = 0;
        Doc().SelLastWord = last;
        const bool one = last == 1;
        AnswerNextDialog<TfrmDocParStyle>([name, one](TfrmDocParStyle* form) {
            EXPECT_TRUE(SaveShot(form, QString::fromLatin1(name)));
            if (one) {
                form->pmEditStyle->popup(form->btnCreateStyle->mapToGlobal(QPoint(0, form->btnCreateStyle->height())));
                EXPECT_TRUE(SaveScreenAround(form, QStringLiteral("par-style-menu")));
                form->pmEditStyle->hide();
                form->cboBorderColor->showPopup();
                EXPECT_TRUE(SaveScreenAround(form, QStringLiteral("par-style-border-colours")));
                form->cboBorderColor->hidePopup();
            }
            form->reject();
        });
        EditParStyleDialog();
    }
}
