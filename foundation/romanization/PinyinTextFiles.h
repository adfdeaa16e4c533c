#pragma once
// Pinyin as dictionary text files write it ("u:" for ü, spaces between all
// syllables) to and from the stored form of readings.
#include <QByteArray>
#include <QString>

void PinyinForImport(const QString& text, QString& result);
void PinyinForExport(const QByteArray& text, QByteArray& result);
