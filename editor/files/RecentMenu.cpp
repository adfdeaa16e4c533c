// The window's recent-file list: kept in memory while the window exists,
// shown in the application menu's "Recent Files", written when the window
// goes.
#include <QAction>
#include <QMenu>

#include "editor/DocViewForm.h"
#include "editor/files/RecentFiles.h"

namespace {

// The application menu's item that holds the recent files.
constexpr int RecentMenuItem = 2;

}  // namespace

void TfrmDocViewer::AddRecentFile(const QString& FileName, int CaretWord)
{
    if (AddRecentFileTo(RecentFiles, FileName, CaretWord))
        RebuildRecentMenu();
}

int TfrmDocViewer::RecentCaretOf(const QString& FileName) const
{
    return RecentCaretIn(RecentFiles, FileName);
}

void TfrmDocViewer::RebuildRecentMenu()
{
    // The item clicked may be the one running this: the old items go once
    // the click is over.
    for (QAction* old : mnuRecentFiles->actions()) {
        mnuRecentFiles->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = RecentMenuFiles(RecentFiles);
    for (int i = 0; i < files.size(); ++i) {
        QString caption = files[i];
        // The item's number is its mnemonic (1 to 9, then 0 of 10); a "&"
        // in a path is text.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        QAction* item = mnuRecentFiles->addAction(number + QLatin1Char(' ')
                                                  + caption.replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setData(files[i]);
        connect(item, &QAction::triggered, this, [this, i] { mnuPreviewSubMenuItemClick(RecentMenuItem, i); });
    }
    mnuRecentFiles->menuAction()->setEnabled(!files.isEmpty());
}

void TfrmDocViewer::mnuPreviewSubMenuItemClick(int ItemIndex, int SubItemIndex)
{
    if (ItemIndex != RecentMenuItem)
        return;
    const QList<QAction*> items = mnuRecentFiles->actions();
    if (SubItemIndex >= 0 && SubItemIndex < items.size())
        OpenDocumentFile(items[SubItemIndex]->data().toString());
}

void TfrmDocViewer::SaveRecentList()
{
    SaveRecentFiles(RecentFilesPath(), RecentFiles);
}
