// bw-uishot: opens the document editor on a .bwdoc (by default the sample
// of the document tests), runs some of its actions, optionally pops up a
// menu or opens a dialog, and writes a PNG of the window or the screen, so
// that a person can look at the window as a user sees it. Settings and the
// recent list live in a scratch folder; nothing of the user's is touched.
//   bw-uishot [--doc DOC.bwdoc] [--recent FILE]... [--select FIRST[-LAST]] [--trigger ACTION]...
//             [--menu MENU [--submenu MENU]] [--dialog ACTION] [--size WxH] [--screen] OUT.png
// Run it under a window system (xvfb-run with QT_QPA_PLATFORM=xcb) for
// menus and dialogs, which are windows of their own.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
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

QSize ParseSize(const QString& Text)
{
    const QStringList parts = Text.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallDictionaryUi();
    InstallFontSubstitutes();
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("doc"), QStringLiteral("The document to open."), QStringLiteral("DOC.bwdoc"),
                      DefaultDocument()});
    parser.addOption({QStringLiteral("recent"), QStringLiteral("A file for the recent list."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("select"), QStringLiteral("The words to select (from 0)."),
                      QStringLiteral("FIRST[-LAST]")});
    parser.addOption({QStringLiteral("trigger"), QStringLiteral("An action to run."), QStringLiteral("ACTION")});
    parser.addOption({QStringLiteral("menu"), QStringLiteral("A menu to pop up."), QStringLiteral("MENU")});
    parser.addOption({QStringLiteral("submenu"), QStringLiteral("Its sub-menu to open."), QStringLiteral("MENU")});
    parser.addOption({QStringLiteral("dialog"), QStringLiteral("An action that opens a dialog."), QStringLiteral("ACTION")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("The window's size."), QStringLiteral("WxH")});
    parser.addOption({QStringLiteral("screen"), QStringLiteral("Grab the whole screen.")});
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
    ProgramFolder = UserFolder;
    GetOptions()->LoadSettings();

    TUiShotRequest request;
    request.Document = parser.value(QStringLiteral("doc"));
    request.RecentFiles = parser.values(QStringLiteral("recent"));
    if (parser.isSet(QStringLiteral("select"))) {
        const QStringList range = parser.value(QStringLiteral("select")).split(QLatin1Char('-'));
        request.SelectFirst = range.value(0).toInt();
        request.SelectLast = range.value(1, range.value(0)).toInt();
    }
    request.Triggers = parser.values(QStringLiteral("trigger"));
    request.Menu = parser.value(QStringLiteral("menu"));
    request.SubMenu = parser.value(QStringLiteral("submenu"));
    request.Dialog = parser.value(QStringLiteral("dialog"));
    request.Size = ParseSize(parser.value(QStringLiteral("size")));
    request.Screen = parser.isSet(QStringLiteral("screen"));
    request.Output = parser.positionalArguments().first();
    QSize size;
    QString error;
    const bool taken = TakeUiShot(request, size, error);
    if (taken)
        std::printf("%s: %d x %d\n", qPrintable(request.Output), size.width(), size.height());
    else
        std::fprintf(stderr, "bw-uishot: %s\n", qPrintable(error));

    FreeDocEditor();
    FreeDocuments();
    FreeChinesePatterns();
    FreeCharData();
    FreeDictionary();
    FreeOptions();
    return taken ? 0 : 1;
}
