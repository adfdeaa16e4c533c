#pragma once
// Small clean-up and replacement operations shared by the romanization,
// variant and matching code and by the document import. Several of them
// blank characters by setting them to #0 and remove all #0 in one pass.
#include <QByteArray>
#include <QString>

int ReplaceCharCount(QString& text, QChar oldChar, QChar newChar);
int ReplaceCharCountA(QByteArray& text, char oldChar, char newChar);
void ReplaceAllExact(const QString& text, const QString& oldText, const QString& newText, QString& result);
bool RemoveNulChars(QString& text, QChar appendChar);
void DeleteChars(const QString& text, const QString& chars, QString& result);
void TruncateAtChar(const QString& text, QChar ch, QString& result);
bool ContainsAnyChar(const QString& text, const QString& chars);
bool RemoveSpaceChars(QString& text);
void CollapseSpaces(QString& text);
void HtmlUnescape(const QString& text, QString& result);
void GetMyDocumentsFolder(QString& folder);
