#pragma once
// Names of the document model's codes in the user's language (alignments,
// capitalisation modes, note kinds, measurement units), page sizes and the
// header and footer field codes.
#include <QString>
#include <QStringList>

// The name of the code, translated; empty for a code outside the table.
void AlignmentName(int code, QString& name);       // 0..3
void CapitalizationName(int code, QString& name);  // 0..5
void NoteKindName(int code, QString& name);        // 0..2
// The name of the unit, translated; a unit outside 0..3 leaves name as it was.
void MeasureUnitName(int unit, QString& name);

// Page sizes by the code's low seven bits (names never translated):
// 0 Custom (sized as A4), 1 Letter, 2 A3, 3 A4, 4 A5, 5 A6, 6 Phone, 7 Tablet;
// larger codes are Custom.
void PageSizeName(quint8 code, QString& name);
void PageSizePoints(quint8 code, double& width, double& height);
// 7 for "large tablet"; else the code whose name equals name without regard
// to case; 0 when none does.
quint8 PageSizeFromName(const QString& name);

// Each clears the list and adds the names in code order.
void FillAlignmentNames(QStringList& list);
void FillCapitalizationNames(QStringList& list);
void FillNoteKindNames(QStringList& list);
void FillPageSizeNames(QStringList& list);
void FillHeaderFieldCodes(QStringList& list);
