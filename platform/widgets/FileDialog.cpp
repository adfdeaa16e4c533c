#include "platform/widgets/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

namespace {

// A save dialog that takes a name only in an existing folder: QFileDialog
// itself accepts a typed name in a folder that is not there.
class TBWFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && !files.isEmpty() && !QFileInfo(files.first()).dir().exists()) {
            PlatformMessageBox(this,
                               _("The folder does not exist:") + u'\n'
                                   + QDir::toNativeSeparators(QFileInfo(files.first()).path()),
                               windowTitle(), mbOk | mbIconWarning);
            return;
        }
        QFileDialog::accept();
    }
};

QFileDialog::FileMode FileModeOf(TFileDialogKind kind)
{
    switch (kind) {
    case fdOpenFiles:
        return QFileDialog::ExistingFiles;
    case fdSaveFile:
        return QFileDialog::AnyFile;
    default:
        return QFileDialog::ExistingFile;
    }
}

void SetUp(TBWFileDialog& dialog, const TFileDialogRequest& request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.Kind == fdSaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(FileModeOf(request.Kind));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    const QStringList filters = FileDialogNameFilters(request.Filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    if (!request.InitialFolder.isEmpty() && QFileInfo(request.InitialFolder).isDir())
        dialog.setDirectory(request.InitialFolder);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (!request.AcceptText.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.AcceptText);
}

}  // namespace

QStringList ShowQtFileDialog(QWidget* owner, const TFileDialogRequest& Request)
{
    TBWFileDialog dialog(owner, Request.Title);
    SetUp(dialog, Request);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}
