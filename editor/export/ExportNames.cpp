#include "editor/export/ExportNames.h"

#include <QFileInfo>

#include "document/BWDocuments.h"
#include "platform/text/Translation.h"

namespace {

// The name without its last extension (from the last dot on), as the
// extension rules of the names read it; a name without a dot stays whole.
QString WithoutExtension(const QString& Name)
{
    const qsizetype dot = Name.lastIndexOf(u'.');
    return dot < 0 ? Name : Name.left(dot);
}

QString FileNamePart(const QString& Path)
{
    return QFileInfo(Path).fileName().trimmed();
}

// "CHS-Pi-E": the output's abbreviations joined, blanks as dashes.
QString OutputDescription(const TExportNameSource& Source)
{
    const QString joined =
        ((Source.ScriptAbbrev + u' ' + Source.RomAbbrev).trimmed() + u' ' + Source.DefLangAbbrev).trimmed();
    return QString(joined).replace(u' ', u'-');
}

// " BW" for black output, " Mono" for another single colour, unless the
// name says so already. Black output is never called "Mono", even when the
// name holds "bw".
QString MonoDescription(TColor MonoColour, const QString& Stem)
{
    const QString lower = Stem.toLower();
    if (MonoColour == 0)
        return lower.contains(QStringLiteral("bw")) ? QString() : QStringLiteral("BW");
    if (MonoColour != ColorUnset && !lower.contains(QStringLiteral("mono")))
        return QStringLiteral("Mono");
    return QString();
}

struct TKindRow {
    const char* Extension;
    const char* Description;
};

// By kind 1..3.
constexpr TKindRow KindRows[] = {
    {"pdf", "PDF"},
    {"html", "Web Page"},
    {"docx", "Word Document"},
};

}  // namespace

TExportNameSource ExportNameSourceOf(const TBWDocument& Doc, const QString& LastExportName)
{
    return {LastExportName,           Doc.FileName,
            Doc.GetOutputScriptAbbrev(), Doc.GetOutputRomAbbrev(),
            Doc.GetOutputDefLangAbbrev(), Doc.OutputMonoColor};
}

QString DefaultExportFileName(const TExportNameSource& Source, const QString& Extension)
{
    QString base = FileNamePart(Source.LastExportName);
    if (!base.isEmpty())
        return WithoutExtension(base) + u'.' + Extension;
    base = FileNamePart(Source.DocumentFileName);
    if (base.isEmpty())
        base = QStringLiteral("ExportDoc.bwdox");
    QString description = OutputDescription(Source);
    if (base.contains(description))
        description.clear();
    const QString stem = WithoutExtension(base);
    description = (description + u' ' + MonoDescription(Source.MonoColour, stem)).trimmed();
    if (!description.isEmpty())
        description = QStringLiteral(" (") + description + u')';
    return stem + description + u'.' + Extension;
}

QString ExportExtension(int Kind)
{
    return Kind >= ekPdf && Kind <= ekDocx ? QLatin1String(KindRows[Kind - 1].Extension) : QString();
}

TFileDialogRequest ExportSaveRequest(int Kind, const QString& Folder, const QString& Name)
{
    TFileDialogRequest request;
    request.Kind = fdSaveFile;
    request.Title = _("Export");
    request.InitialFolder = Folder;
    request.FileName = Name;
    request.DefaultSuffix = ExportExtension(Kind);
    request.ConfirmOverwrite = true;
    if (!request.DefaultSuffix.isEmpty())
        request.Filter = _(KindRows[Kind - 1].Description) + QStringLiteral(" (*.%1)|*.%1").arg(request.DefaultSuffix);
    return request;
}

TFileDialogRequest MultiExportOpenRequest(const QString& Folder)
{
    TFileDialogRequest request;
    request.Kind = fdOpenFiles;
    request.Title = _("Open");
    request.InitialFolder = Folder;
    request.Filter = _("Brushwell Document") + QStringLiteral(" (*.bwdoc)|*.bwdoc");
    return request;
}
