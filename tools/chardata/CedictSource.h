#pragma once
// CC-CEDICT's lines, split into headwords and syllables.
#include <QList>
#include <QString>
#include <QStringList>

// One CC-CEDICT line: "中國 中国 [Zhong1 guo2] /China/".
struct TCedictEntry {
    QString Traditional;
    QString Simplified;
    QStringList Pinyin;         // the syllables as written ("Zhong1", "lu:4")
};
QList<TCedictEntry> ReadCedictText(const QString& text);
