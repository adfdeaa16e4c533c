// The program: the application object, the hand-over of a later start to
// the running instance, the splash window, the main window and its event
// loop, then the shutdown in a fixed order.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <optional>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "dictionary/file/DictionaryPrefetch.h"
#include "editor/DocViewForm.h"
#include "editor/dialogs/BWDocLanguages.h"
#include "editor/dialogs/DocLinkForm.h"
// The format dialogs: paragraph styles, word formatting, page setup.
#include "editor/dialogs/DocPageSetupForm.h"
#include "editor/dialogs/DocParStyleForm.h"
#include "editor/dialogs/DocWordForm.h"
#include "editor/dialogs/DocPasteForm.h"
#include "editor/dialogs/ToneColorsForm.h"
// The ePub and HTML import: its dialog and the reader of the last book.
#include "document/import/EpubReader.h"
#include "editor/import/EpubHTMLForm.h"
#include "editor/window/EditorServices.h"
#include "foundation/settings/DataFolders.h"
#include "platform/fonts/FontSubstitutes.h"
#include "platform/memory/FreedMemory.h"
#include "shell/Main.h"
#include "shell/startup/FirstPaint.h"
#include "shell/startup/InformationOptions.h"
#include "shell/startup/MainWindowIcon.h"
#include "shell/startup/SingleObjects.h"
#include "shell/system/SingleInstance.h"
#include "shell/windows/SplashForm.h"

int main(int argc, char** argv)
{
    // --help, --version and an unknown option answer before anything
    // starts, without a display.
    if (const std::optional<int> status = AnswerInformationOptions(argc, argv))
        return *status;
    QElapsedTimer started;
    started.start();
    KeepFreedMemoryForReuse();
    // The windows and the first lists fill some megabytes at once.
    PrepareLargePages(16 << 20);
    // The dictionary file is read, and the load's own work on it done,
    // while the application and the windows are made.
    PrefetchMainDictionaryFile({ChosenUserFolder(), ChosenSharedFolder()}, &TDictionary::LoadAhead);
    int result = 0;
    {
        QApplication app(argc, argv);
        const QStringList arguments = QApplication::arguments().mid(1);
        // A later start hands its arguments to the running instance and
        // ends before any window.
        TLocalInstance instance(ChosenUserFolder());
        if (instance.HandOverToRunningInstance(arguments)) {
            // The reading started above ends before the program does.
            DropPrefetchedDictionaryFile();
            return 0;
        }
        QApplication::setApplicationName(QStringLiteral("Brushwell"));
        QApplication::setApplicationDisplayName(QStringLiteral("Brushwell"));
        QGuiApplication::setDesktopFileName(QStringLiteral("brushwell"));
        QApplication::setWindowIcon(BrushwellIcon());
        InstallDictionaryUi();
        InstallFontSubstitutes();
        // The main window, the own-editor target and the painter reach the
        // document editor through the document model's seam.
        InstallDocEditorServices();

        TfrmSplash* splash = GetSplashForm();
        splash->show();
        splash->repaint();
        QApplication::processEvents();

        auto mainForm = std::make_unique<TMainForm>(arguments);
        mainForm->SetOneInstance(&instance);
        mainForm->show();
        // BRUSHWELL_STARTUP_TIME=1 prints how long the start took, once the
        // window is drawn with the dictionary loaded.
        if (qEnvironmentVariableIntValue("BRUSHWELL_STARTUP_TIME"))
            WhenFirstDrawn(mainForm.get(), [&started] {
                std::fprintf(stderr, "brushwell: main window shown after %lld ms\n",
                             static_cast<long long>(started.elapsed()));
            });
        result = QApplication::exec();

        // The main window goes first (it frees the target object), then an
        // editor window still open (a restore ends the program without the
        // close steps) and the editor's dialogs, then every single object,
        // the settings last.
        mainForm.reset();
        FreeDocEditor();
        FreeDocPasteForm();
        FreeToneColorsForm();
        FreeEpubHtmlForm();   // the ePub and HTML import
        FreeEpubReader();
        FreeDocLinkForm();
        FreeDocLanguagesForm();
        // The format dialogs.
        FreeDocPageSetupForm();
        FreeDocParStyleForm();
        FreeDocWordForm();
        FreeSingleObjects();
    }
    return result;
}
