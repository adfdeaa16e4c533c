#pragma once
// The rows of the radical tables: the radical forms, and every character
// of tblCharInfo filed under its radical.
#include <QList>
#include <QString>

#include "tools/chardata/BuildReport.h"
#include "tools/chardata/CharDataTables.h"
#include "tools/chardata/CharFacts.h"
#include "tools/chardata/RadicalSource.h"

// The forms of the radical list plus every ideograph whose first
// kRSUnicode value has no residual strokes, each form once, ordered by
// radical number. A number with an apostrophe marks a simplified-only form.
QList<TRadicalRow> BuildRadicalRows(const QList<TRadicalSource>& radicals, const TCharFactsTable& facts);

// Each character of tblCharInfo under the radical of its first kRSUnicode
// value; a negative residual counts as 0 (and is reported).
QList<TRadCharRow> BuildRadCharRows(const QList<TCharInfoRow>& charInfo, const TCharFactsTable& facts,
                                    TBuildReport& report);

// "120'.3" -> radical 120, simplified form, 3 residual strokes. False when
// the text has no such form.
bool ParseRadicalStrokes(const QString& text, int& radical, bool& simplified, int& residual);
