// The Document Conversion dialog on a real X server, for a person to look
// at: with Convert chosen (both panels), and with Refresh definitions (the
// "Convert To" panel hidden, "Refresh blank defs only" shown); and the
// conversion's progress window naming the full-width replacement. Saves
// build/screenshots/convert-dialog.png, convert-dialog-refresh.png and
// convert-progress.png and checks that each has the window's size and more
// than one colour. Runs only under xvfb-run with the xcb platform
// (tests/CMakeLists.txt).
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/progress/ProgressScope.h"
#include "targets/AppInterface.h"
#include "targets/ConversionForm.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ScreenshotCheck.h"

namespace {

class TTwoDocuments : public TDummyApp {
public:
    int ListDocuments(QStringList& names) override
    {
        names << QStringLiteral("Chinese reading notes.docx") << QStringLiteral("Essay.docx");
        return 0;
    }
};

QString ScreenshotFolder()
{
    const QString folder = QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots"));
    QDir().mkpath(folder);
    return folder;
}

} // namespace

TEST(ConvertDialogScreenshotOnX11, ConvertAndRefresh)
{
    FreeDictionary();
    GetDictionary()->Languages = {QStringLiteral("English=1"), QStringLiteral("German=2")};
    const QString folder = ScreenshotFolder();
    TTwoDocuments target;
    AnswerNextDialog<TfrmConvert>([&](TfrmConvert* form) {
        SaveAndCheckScreenshot(form, folder + QStringLiteral("/convert-dialog.png"));
        form->rbRefreshDefs->click();
        SaveAndCheckScreenshot(form, folder + QStringLiteral("/convert-dialog-refresh.png"));
        form->rbConvert->click();
        form->reject();
    });
    ConvertDocument(&target, 0, false, 255, 255, false);
    FreeConvertForm();
    FreeDictionary();
}

TEST(ConvertDialogScreenshotOnX11, ProgressWhileReplacingFullWidthForms)
{
    TProgressScope progress(QStringLiteral("Converting..."));
    progress.SetLabel(QStringLiteral("Replacing full-width characters"));
    QWidget* window = nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate->isVisible() && candidate->findChild<QLabel*>(QStringLiteral("lblProgress")))
            window = candidate;
    ASSERT_NE(window, nullptr);
    SaveAndCheckScreenshot(window, ScreenshotFolder() + QStringLiteral("/convert-progress.png"));
}
