// bw-uishot: opens the document editor on a .bwdoc (by default the sample
// of the document tests), runs some of its actions, optionally pops up a
// menu or a combo box's list or opens a dialog, and writes a PNG of the window or the screen, so
// that a person can look at the window as a user sees it. Settings and the
// recent list live in a scratch folder; nothing of the user's is touched.
//   bw-uishot [--doc DOC.bwdoc] [--recent FILE]... [--page CAPTION] [--simple] [--zoom N|width|page]
//             [--select FIRST[-LAST]] [--caret WORD:before|after] [--trigger ACTION]...
//             [--menu MENU [--submenu MENU]] [--popup COMBO] [--dialog ACTION] [--size WxH]
//             [--screen] [--shared DIR] [--grid-height N] [--grid-filter COLUMN=CONDITION]...
//             [--grid-caption click|dblclick]... [--grid-edit ROW:COLUMN]
//             [--import FILE [--import-step progress|after]] OUT.png
// Words count from 0. --shared takes the dictionary and the character data
// from copies of DIR's files, for the grid's drop-down lists and imports.
// Run it under a window system (xvfb-run with QT_QPA_PLATFORM=xcb) for
// menus and dialogs, which are windows of their own.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "document/BWDocuments.h"
#include "document/import/EpubReader.h"
#include "editor/DocViewForm.h"
#include "editor/import/EpubHTMLForm.h"
#include "editor/window/EditorServices.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/fonts/FontSubstitutes.h"
#include "tools/uishot/UiShot.h"

namespace {

// The sample document of the source tree this program was built from.
QString DefaultDocument()
{
    return QStringLiteral(BW_SOURCE_DIR "/tests/document/data/sample.bwdoc");
}

// "3" or "3-7": the first and the last word.
void ParseSelection(const QString& Text, TUiShotRequest& Request)
{
    const QStringList parts = Text.split(QLatin1Char('-'));
    Request.SelFirst = parts[0].toInt();
    Request.SelLast = parts.size() > 1 ? parts[1].toInt() : Request.SelFirst;
}

// "12:before" or "12:after": the caret beside one word.
void ParseCaret(const QString& Text, TUiShotRequest& Request)
{
    const QStringList parts = Text.split(QLatin1Char(':'));
    Request.SelFirst = Request.SelLast = parts[0].toInt();
    Request.CaretMode = parts.value(1) == QLatin1String("before") ? 1 : 2;
}

QSize ParseSize(const QString& Text)
{
    const QStringList parts = Text.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

// The shared data files copied into the scratch folder, which is also the
// shared one, so that nothing can write to the originals.
bool CopySharedData(const QString& Folder, const QString& Scratch)
{
    const QDir source(Folder);
    for (const QString& name : source.entryList(QDir::Files)) {
        if (!QFile::copy(source.filePath(name), QDir(Scratch).filePath(name))) {
            std::fprintf(stderr, "bw-uishot: cannot copy %s\n", qPrintable(source.filePath(name)));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallDictionaryUi();
    InstallFontSubstitutes();
    // The painter hands the caret to the window through the document's
    // seam, as in the program.
    InstallDocEditorServices();
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("doc"), QStringLiteral("The document to open."), QStringLiteral("DOC.bwdoc"),
                      DefaultDocument()});
    parser.addOption({QStringLiteral("recent"), QStringLiteral("A file for the recent list."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("page"), QStringLiteral("The ribbon page to show."), QStringLiteral("CAPTION")});
    parser.addOption({QStringLiteral("simple"), QStringLiteral("Show the simple view.")});
    parser.addOption({QStringLiteral("zoom"), QStringLiteral("A zoom percentage, width or page."), QStringLiteral("ZOOM")});
    parser.addOption({QStringLiteral("select"), QStringLiteral("The words to select."), QStringLiteral("FIRST-LAST")});
    parser.addOption({QStringLiteral("caret"), QStringLiteral("The caret before or after a word."),
                      QStringLiteral("WORD:before|after")});
    parser.addOption({QStringLiteral("trigger"), QStringLiteral("An action to run."), QStringLiteral("ACTION")});
    parser.addOption({QStringLiteral("menu"), QStringLiteral("A menu to pop up."), QStringLiteral("MENU")});
    parser.addOption({QStringLiteral("submenu"), QStringLiteral("Its sub-menu to open."), QStringLiteral("MENU")});
    parser.addOption({QStringLiteral("popup"), QStringLiteral("A combo box whose list to open."),
                      QStringLiteral("COMBO")});
    parser.addOption({QStringLiteral("dialog"), QStringLiteral("An action that opens a dialog."), QStringLiteral("ACTION")});
    parser.addOption({QStringLiteral("import"), QStringLiteral("An ePub book or HTML page to open through the import dialog."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("import-step"), QStringLiteral("progress: during the import; after: the editor after it."),
                      QStringLiteral("STEP")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("The window's size."), QStringLiteral("WxH")});
    parser.addOption({QStringLiteral("screen"), QStringLiteral("Grab the whole screen.")});
    parser.addOption({QStringLiteral("shared"), QStringLiteral("The shared data folder to read."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("grid-height"), QStringLiteral("The word grid's height."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("grid-filter"), QStringLiteral("A column filter of the word grid."),
                      QStringLiteral("COLUMN=CONDITION")});
    parser.addOption({QStringLiteral("grid-caption"), QStringLiteral("A click or double click on the grid's caption."),
                      QStringLiteral("click|dblclick")});
    parser.addOption({QStringLiteral("grid-edit"), QStringLiteral("A grid cell whose editor to open."),
                      QStringLiteral("ROW:COLUMN")});
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("The PNG to write."));
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }
    QTemporaryDir scratch;
    UserFolder = scratch.path() + QLatin1Char('/');
    SharedFolder = UserFolder;
    if (parser.isSet(QStringLiteral("shared")) && !CopySharedData(parser.value(QStringLiteral("shared")), scratch.path()))
        return 1;
    ProgramFolder = UserFolder;
    GetOptions()->LoadSettings();
    if (parser.isSet(QStringLiteral("shared")) && !GetDictionary()->LoadDictionary()) {
        std::fprintf(stderr, "bw-uishot: no dictionary in %s\n", qPrintable(parser.value(QStringLiteral("shared"))));
        return 1;
    }

    TUiShotRequest request;
    request.Document = parser.value(QStringLiteral("doc"));
    request.RecentFiles = parser.values(QStringLiteral("recent"));
    request.Page = parser.value(QStringLiteral("page"));
    request.SimpleView = parser.isSet(QStringLiteral("simple"));
    request.Zoom = parser.value(QStringLiteral("zoom"));
    if (parser.isSet(QStringLiteral("select")))
        ParseSelection(parser.value(QStringLiteral("select")), request);
    if (parser.isSet(QStringLiteral("caret")))
        ParseCaret(parser.value(QStringLiteral("caret")), request);
    request.Triggers = parser.values(QStringLiteral("trigger"));
    request.Menu = parser.value(QStringLiteral("menu"));
    request.SubMenu = parser.value(QStringLiteral("submenu"));
    request.Popup = parser.value(QStringLiteral("popup"));
    request.Dialog = parser.value(QStringLiteral("dialog"));
    request.Import = parser.value(QStringLiteral("import"));
    request.ImportStep = parser.value(QStringLiteral("import-step"));
    request.Size = ParseSize(parser.value(QStringLiteral("size")));
    request.Screen = parser.isSet(QStringLiteral("screen"));
    request.GridHeight = parser.value(QStringLiteral("grid-height")).toInt();
    request.GridFilters = parser.values(QStringLiteral("grid-filter"));
    request.GridCaption = parser.values(QStringLiteral("grid-caption"));
    request.GridEdit = parser.value(QStringLiteral("grid-edit"));
    request.Output = parser.positionalArguments().first();
    QSize size;
    QString error;
    const bool taken = TakeUiShot(request, size, error);
    if (taken)
        std::printf("%s: %d x %d\n", qPrintable(request.Output), size.width(), size.height());
    else
        std::fprintf(stderr, "bw-uishot: %s\n", qPrintable(error));

    FreeDocEditor();
    FreeEpubHtmlForm();
    FreeEpubReader();
    FreeDocuments();
    FreeChinesePatterns();
    FreeCharData();
    FreeDictionary();
    FreeOptions();
    return taken ? 0 : 1;
}
