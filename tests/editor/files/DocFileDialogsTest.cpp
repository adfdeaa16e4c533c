// The editor's Open dialog, as Qt's dialog shows it: documents, books and
// pages are listed whatever the case of their suffix.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>

#include "editor/files/DocFileDialogs.h"
#include "platform/desktop/FileDialogs.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/WaitFor.h"

namespace {

// The names the dialog's file list shows once its folder is read.
QStringList ListedNames(QFileDialog& dialog, int expected)
{
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!list || !list->model())
        return {};
    const auto names = [&] {
        QStringList shown;
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            shown << list->model()->index(row, 0, root).data().toString();
        return shown;
    };
    WaitFor([&] { return names().size() >= expected; }, 5000);
    QStringList shown = names();
    shown.sort();
    return shown;
}

}  // namespace

TEST(DocFileDialogs, TheOpenDialogListsSuffixesInAnyCase)
{
    QTemporaryDir folder;
    const QStringList files = {"Story.BWDOC", "lesson.bwdoc", "Book.EPUB", "Page.Htm", "notes.txt"};
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const TFileDialogHandler previous = CurrentFileDialogHandler();
    SetFileDialogHandler({});   // Qt's own dialog
    QStringList listed;
    AnswerNextDialog<QFileDialog>([&](QFileDialog* dialog) {
        listed = ListedNames(*dialog, 4);
        dialog->reject();
    });
    ShowFileDialog(nullptr, DocOpenRequest(folder.path()));
    SetFileDialogHandler(previous);
    EXPECT_EQ(listed, QStringList({"Book.EPUB", "Page.Htm", "Story.BWDOC", "lesson.bwdoc"}));
}
