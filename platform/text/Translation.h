#pragma once
#include <QString>

// The translation catalogue (GNU gettext, text domain "brushwell").
// InstallTranslation binds the domain to localeFolder (which holds
// <language>/LC_MESSAGES/brushwell.mo); without it, or without a catalogue
// for the user's language, texts come back unchanged.
void InstallTranslation(const QString& localeFolder);

// The translated form of an English message id (UTF-8).
QString TranslateText(const char* msgid);
QString TranslateText(const QString& msgid);

// The short form every window and message uses.
inline QString _(const char* msgid) { return TranslateText(msgid); }
inline QString _(const QString& msgid) { return TranslateText(msgid); }
