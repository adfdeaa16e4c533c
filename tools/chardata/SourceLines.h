#pragma once
// The lines of a source text that carry data: without line ends, blank
// lines and '#' comments.
#include <QList>
#include <QString>
#include <QStringView>

QList<QStringView> SourceLines(const QString& text);
