#include "editor/files/DocFileDialogs.h"

#include "platform/text/Translation.h"

TFileDialogRequest DocOpenRequest(const QString& Folder)
{
    TFileDialogRequest request;
    request.Kind = fdOpenFile;
    request.Title = _("Open");
    request.InitialFolder = Folder;
    request.Filter = _("Brushwell/ePub/HTML Files (*.bwdoc; *.epub; *.html)") +
                     QStringLiteral("|*.bwdoc;*.epub;*.html;*.htm;*.xhtml|") + _("Brushwell Files (*.bwdoc)") +
                     QStringLiteral("|*.bwdoc|") + _("ePub Files (*.epub)") + QStringLiteral("|*.epub|") +
                     _("HTML Files (*.html; *.htm; *.xhtml)") + QStringLiteral("|*.html;*.htm;*.xhtml");
    return request;
}

TFileDialogRequest DocSaveRequest(const QString& Folder, const QString& Name)
{
    TFileDialogRequest request;
    request.Kind = fdSaveFile;
    request.Title = _("Save");
    request.InitialFolder = Folder;
    request.FileName = Name;
    request.DefaultSuffix = QStringLiteral("bwdoc");
    request.ConfirmOverwrite = true;
    request.Filter = _("Brushwell Document") + QStringLiteral(" (*.bwdoc)|*.bwdoc");
    return request;
}
