// The text of the last internal copy and the comparison with the clipboard.
#include "document/clipboard/LastCopiedText.h"

QString LastCopiedText;

namespace {

QString WithLineFeeds(QString Text)
{
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(u'\r', u'\n');
    return Text;
}

} // namespace

bool IsLastCopiedText(const QString& Text)
{
    if (LastCopiedText.isEmpty())
        return false;
    return Text == LastCopiedText || WithLineFeeds(Text) == WithLineFeeds(LastCopiedText);
}
