#pragma once
// What the sort orders and entry readings take from the settings and from
// the romanization code, behind one small function each.
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// The yi/bu tone setting: 0 off, 1 spoken tones, 2 undo.
int YiBuTonesSetting();
// The Cantonese scheme last in use.
quint8 LastCantoneseScheme();
// -1, 0 or 1 in the order of the romanized headword index.
int CompareStoredReadings(QByteArrayView A, QByteArrayView B);
void RenderMandarinReading(const QString& Stored, quint8 Scheme, QString& Text);
void RenderCantoneseReading(const QString& Stored, quint8 Scheme, QString& Text);
