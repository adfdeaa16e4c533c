// The "Bookmarks and Links" dialog on a real X server, for a person to
// look at: a word with a bookmark in the outline and a link to a bookmark
// that does not exist yet, so that every control and the missing-link
// label show. Saves build/screenshots/doc-link.png and checks that it has
// the dialog's size and more than one colour. Runs only under xvfb-run with
// the xcb platform (tests/CMakeLists.txt).
#include <QDir>
#include <gtest/gtest.h>

#include "editor/dialogs/DocLinkForm.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ScreenshotCheck.h"

class DocLinkScreenshotOnX11 : public DocumentTest {
protected:
    void TearDown() override
    {
        FreeDocLinkForm();
        DocumentTest::TearDown();
    }
};

TEST_F(DocLinkScreenshotOnX11, TheDialogWithEveryControlShowing)
{
    AddPlainWords(4);
    TDocRange& range = Doc().Words[1]->Range.Edit();
    range.BookmarkName = QStringLiteral("Chapter one");
    range.InOutline = true;
    range.OutlineLevel = 2;
    range.LinkTarget = QStringLiteral("Glossary");
    range.LinkEndCode = 2;
    Doc().Words[3]->Range.Edit().BookmarkName = QStringLiteral("Contents");
    const QString folder = QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots"));
    QDir().mkpath(folder);
    bool shown = false;
    AnswerNextDialog<TfrmDocLink>([&](TfrmDocLink* form) {
        shown = true;
        SaveAndCheckScreenshot(form, folder + QStringLiteral("/doc-link.png"));
        form->reject();
    });
    EditLinkDialog(1);
    EXPECT_TRUE(shown);
}
