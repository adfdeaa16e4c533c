/*
 * Looks texts up in a gettext catalogue once InstallTranslation has bound it, and returns them as
 * they are before that.
 */
#include "platform/text/Translation.h"

#include <QFile>
#include <clocale>
#include <libintl.h>

namespace {
const char* const kDomain = "brushwell";
bool g_bound = false;
}

void InstallTranslation(const QString& localeFolder)
{
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, QFile::encodeName(localeFolder).constData());
    bind_textdomain_codeset(kDomain, "UTF-8");
    g_bound = true;
}

QString TranslateText(const char* msgid)
{
    // gettext answers an empty id with the catalogue's header entry, so it is never asked for one.
    if (!msgid || !*msgid)
        return QString();
    // dgettext returns its argument when there is no translation.
    return QString::fromUtf8(g_bound ? dgettext(kDomain, msgid) : msgid);
}

QString TranslateText(const QString& msgid)
{
    if (msgid.isEmpty())
        return msgid;
    return TranslateText(msgid.toUtf8().constData());
}
