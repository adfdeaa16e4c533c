// The Document Conversion dialog on a real X server, for a person to look
// at: with Convert chosen (both panels), and with Refresh definitions (the
// "Convert To" panel hidden, "Refresh blank defs only" shown). Saves
// build/screenshots/convert-dialog.png and convert-dialog-refresh.png and
// checks that each has the dialog's size and more than one colour. Runs
// only under xvfb-run with the xcb platform (tests/CMakeLists.txt).
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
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

} // namespace

TEST(ConvertDialogScreenshotOnX11, ConvertAndRefresh)
{
    FreeDictionary();
    GetDictionary()->Languages = {QStringLiteral("English=1"), QStringLiteral("German=2")};
    const QString folder = QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots"));
    QDir().mkpath(folder);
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
