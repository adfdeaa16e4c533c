#pragma once
// The help pages a dialog opens while Press runs: a temporary help folder
// holds the page of Topic, and a recording opener stands in for the
// desktop's browser; both are put back afterwards.
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include "platform/desktop/HelpTopics.h"

inline QList<QUrl>& RecordedHelpPages()
{
    static QList<QUrl> pages;
    return pages;
}

inline QList<QUrl> OpenedHelpPages(const QString& Topic, const std::function<void()>& Press, QString& PagePath)
{
    QTemporaryDir help;
    PagePath = help.filePath(Topic + QStringLiteral(".html"));
    QFile page(PagePath);
    if (!page.open(QIODevice::WriteOnly))
        return {};
    page.close();
    RecordedHelpPages().clear();
    SetHelpFolder(help.path());
    SetHelpPageOpener([](const QUrl& url) {
        RecordedHelpPages().append(url);
        return true;
    });
    Press();
    SetHelpPageOpener(nullptr);
    SetHelpFolder(QString());
    return RecordedHelpPages();
}
