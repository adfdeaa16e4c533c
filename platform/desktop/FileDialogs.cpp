/*
 * Passes file dialog requests to an installed handler and turns '|'-separated filter strings into
 * Qt name filters. It opens no window itself: g_handler is asked first, then g_default, both
 * shared by the whole process.
 */
#include "platform/desktop/FileDialogs.h"

#include <QRegularExpression>

namespace {

TFileDialogHandler g_default;   // empty: no windows, every request cancelled
TFileDialogHandler g_handler;   // empty: the default

// "*.txt;*.u8;" -> {"*.txt", "*.u8"}; "*.*" lists every file on any system.
QStringList PatternsOf(const QString& patterns)
{
    QStringList result;
    for (const QString& part : patterns.split(u';')) {
        const QString pattern = part.trimmed();
        if (pattern == u"*.*")
            result.append(QStringLiteral("*"));
        else if (!pattern.isEmpty())
            result.append(pattern);
    }
    return result;
}

// The description without the pattern list it may show in parentheses.
QString DescriptionOf(const QString& description)
{
    // Matches only a group at the very end: "Pages (old) (*.htm)" becomes "Pages (old)".
    static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    return QString(description).remove(shownPatterns).trimmed();
}

}  // namespace

QStringList ShowFileDialog(QWidget* owner, const TFileDialogRequest& Request)
{
    if (g_handler)
        return g_handler(owner, Request);
    return g_default ? g_default(owner, Request) : QStringList();
}

void SetFileDialogHandler(TFileDialogHandler handler)
{
    g_handler = std::move(handler);
}

TFileDialogHandler CurrentFileDialogHandler()
{
    // Empty while only the default is in force, so passing the result back to SetFileDialogHandler
    // restores the earlier state.
    return g_handler;
}

void SetDefaultFileDialogHandler(TFileDialogHandler handler)
{
    g_default = std::move(handler);
}

QStringList FileDialogNameFilters(const QString& Filter)
{
    const QStringList parts = Filter.split(u'|');
    QStringList filters;
    // Descriptions and patterns alternate: "Text (*.txt)|*.txt;*.u8|" yields "Text (*.txt *.u8)".
    // A last piece without a partner, such as the empty one after a closing '|', is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = PatternsOf(parts[i + 1]);
        if (patterns.isEmpty())
            continue;
        const QString description = DescriptionOf(parts[i]);
        const QString shown = u'(' + patterns.join(u' ') + u')';
        filters.append(description.isEmpty() ? shown : description + u' ' + shown);
    }
    return filters;
}
