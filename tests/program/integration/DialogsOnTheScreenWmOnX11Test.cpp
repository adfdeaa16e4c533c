// Every dialog of the program as openbox frames it (the suite runs on a
// 1280x1024 and on a 1024x600 screen, tests/CMakeLists.txt, with a task
// bar along the bottom): within the screen's work area, frame and title bar
// included, at its own size (the room of the work area at most), never
// maximized. Frames as the X server shows them.
#include <QClipboard>
#include <QDialog>
#include <QScrollArea>

#include "dictionary/dialogs/CharInputForm.h"
#include "dictionary/dialogs/DictSettingsForm.h"
#include "dictionary/dialogs/DictSummaryForm.h"
#include "dictionary/dialogs/DictionaryEditor.h"
#include "dictionary/dialogs/ExportForm.h"
#include "document/BWDocuments.h"
#include "document/clipboard/PasteOptions.h"
#include "editor/dialogs/BWDocLanguages.h"
#include "editor/dialogs/DocLinkForm.h"
#include "editor/dialogs/DocPageSetupForm.h"
#include "editor/dialogs/DocParStyleForm.h"
#include "editor/dialogs/DocPasteForm.h"
#include "editor/dialogs/DocWordForm.h"
#include "editor/dialogs/ToneColorsForm.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/ui/ChooseFontForm.h"
#include "shell/insert/CustomizeFieldForm.h"
#include "shell/options/OptionsForm.h"
#include "tests/program/integration/ProgramOnX11Fixture.h"
#include "tests/support/DialogAnswer.h"

namespace {

struct TDialogRow {
    const char* Name;
    std::function<void(TMainForm&)> Open;
    // The screen with the dialog is saved for a person to look at.
    bool Screenshot = false;
};

// Each dialog opened by the call its command makes, with the document
// the first insertion made.
const QList<TDialogRow>& DialogRows()
{
    static const QList<TDialogRow> rows = {
        {"Page Setup", [](TMainForm&) { PageSetupDialog(); }, true},
        {"Paragraph Style", [](TMainForm&) { EditParStyleDialog(); }, true},
        {"Word Formatting", [](TMainForm&) { EditWordFormatDialog({0}); }},
        {"Bookmarks and Links", [](TMainForm&) { EditLinkDialog(0); }},
        {"Paste Special",
         [](TMainForm&) {
             QGuiApplication::clipboard()->setText(u"中国"_qs);
             quint8 source = poAutomatic;
             bool newDocument = false, autoFormat = false, noFilter = false, formatOnly = false;
             PasteSpecialDialog(source, newDocument, autoFormat, noFilter, formatOnly);
         }},
        {"Tone Colours",
         [](TMainForm&) {
             TToneColors colours = GetCurrentDocument()->ToneColorsMand;
             ToneColorsDialog(colours, true);
         }},
        {"Document Languages",
         [](TMainForm&) {
             quint8 main = 0, sub = 0, first = 0, second = 0;
             TDocLangNames names;
             ShowDocLanguagesDialog(main, sub, first, names, second);
         }},
        {"Font Details",
         [](TMainForm&) {
             TBWFont font;
             EditFont(font, font, 0, 0);
         }},
        {"Character Input",
         [](TMainForm&) {
             QChar ch;
             PickCharacter(ch, 0, 0);
         }},
        {"Dictionary Editor", [](TMainForm& form) { form.AddDictEntry(); }},
        {"Dictionary Settings",
         [](TMainForm&) {
             QStringList languages, parts, categories;
             int shown = 0;
             EditDictionarySettings(languages, parts, categories, 0, shown);
         }},
        {"Dictionary Summary", [](TMainForm&) { ShowDictionarySummary(); }},
        {"Export Dictionary", [](TMainForm&) { ExportDictionaryFile(QStringLiteral("export.txt"), 0, 0); }},
        {"Options", [](TMainForm&) { ShowOptionsDialog(0); }},
        {"Customize Toolbar",
         [](TMainForm& form) { form.findChild<QAction*>(QStringLiteral("actToolbarCustomize"))->trigger(); }},
        {"Customize Field Details",
         [](TMainForm&) {
             QString chars, reading, definition;
             CustomizeFields(chars, reading, definition, true, true, true);
         }},
        {"About", [](TMainForm& form) { form.findChild<QAction*>(QStringLiteral("actHelpAboutBW"))->trigger(); }},
        {"Message box",
         [](TMainForm& form) {
             const TRealMessageBoxes real;
             ShowMessageBox(&form, QStringLiteral("Brushwell"), QStringLiteral("Brushwell"), mbOk);
         }},
    };
    return rows;
}

class DialogsOnTheScreenWmOnX11 : public TProgramOnX11 {};

// Qt placed a dialog by its frame's corner before the window manager had
// framed it: the title bar landed above that place, off the screen's top
// for a tall dialog (Paragraph Style); Page Setup opened maximized. On a
// screen shorter than a dialog, its controls scroll.
TEST_F(DialogsOnTheScreenWmOnX11, EveryDialogOpensWithinTheWorkAreaAtItsOwnSize)
{
    const TBottomPanel panel(40);
    const QScreen& display = *QGuiApplication::primaryScreen();
    ASSERT_TRUE(WaitFor([&] { return display.availableGeometry() == WorkArea(); }, 5000));
    TMainForm& form = StartFramed();
    ASSERT_NE(OpenEditorByInsertion(form), nullptr);
    const QRect area = WorkArea();
    // Every dialog fits a screen of this height as it is.
    const bool roomy = area.height() >= 900;
    const QString screen = QStringLiteral("%1x%2").arg(display.size().width()).arg(display.size().height());
    for (const TDialogRow& row : DialogRows()) {
        bool shown = false;
        AnswerNextModal(QDialog::staticMetaObject, [&](QWidget* dialog) {
            shown = Framed(*dialog);
            const QRect frame = FrameRectOnScreen(*dialog);
            EXPECT_TRUE(area.contains(frame)) << row.Name << ": " << Text(frame) << " on " << Text(area);
            EXPECT_FALSE(dialog->isMaximized()) << row.Name;
            if (roomy)
                EXPECT_EQ(dialog->findChild<QScrollArea*>(QStringLiteral("scrDialogContents")), nullptr)
                    << row.Name << " scrolls on a screen that holds it";
            if (row.Screenshot)
                SaveScreen(QStringLiteral("dialog-%1-%2.png")
                               .arg(QString::fromLatin1(row.Name).toLower().replace(u' ', u'-'), screen));
            static_cast<QDialog*>(dialog)->reject();
        });
        row.Open(form);
        EXPECT_TRUE(shown) << row.Name << " did not open";
        DropDialogAnswers();
        Settle();
    }
}

}  // namespace
