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

// The suffix a typed name without one gets while nameFilter is chosen: the
// request's own when the filter lists it, else the filter's first plain
// one ("CEDICT Files (*.u8)" gives "u8"), else the request's.
QString SuffixForFilter(const QString& nameFilter, const QString& requestSuffix)
{
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    const QStringList patterns =
        nameFilter.mid(open + 1).chopped(nameFilter.endsWith(u')') ? 1 : 0).split(u' ', Qt::SkipEmptyParts);
    QStringList suffixes;
    for (const QString& pattern : patterns) {
        const QString suffix = pattern.startsWith(QLatin1String("*.")) ? pattern.mid(2) : QString();
        if (!suffix.isEmpty() && !suffix.contains(u'*') && !suffix.contains(u'?'))
            suffixes.append(suffix);
    }
    if (suffixes.isEmpty() || suffixes.contains(requestSuffix, Qt::CaseInsensitive))
        return requestSuffix;
    return suffixes.first();
}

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
    // The chosen file type decides the suffix of a bare name, and so what
    // the caller makes of the file.
    if (request.Kind == fdSaveFile && !request.DefaultSuffix.isEmpty())
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffix = request.DefaultSuffix](const QString& filter) {
                             dialog.setDefaultSuffix(SuffixForFilter(filter, suffix));
                         });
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
