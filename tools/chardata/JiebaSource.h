#pragma once
// jieba's word counts, as counts per character.
#include <QHash>
#include <QString>

// jieba's "word count tag" lines summed per character: how often the
// character occurs in counted words.
using TCharCounts = QHash<char32_t, qint64>;
TCharCounts ReadJiebaText(const QString& text);
