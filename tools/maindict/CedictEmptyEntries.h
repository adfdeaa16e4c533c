#pragma once
// Entries CC-CEDICT defines only by cross-references. The import drops an
// English definition that starts with "CL:", "classifier for", "variant
// of", "abbr. for", "see also", "same as", "also written" and the like
// (CleanImportDefinitions): an entry with nothing else would be stored
// with no definition at all. Its definitions are written instead with the
// kind of reference as a bracketed label, which the import keeps:
//
//   "classifier for a ream of paper"  ->  "(classifier) a ream of paper"
//   "CL:個|个[ge4],位[wei4]"           ->  "(classifier) 個|个[ge4], 位[wei4]"
//   "abbr. for X", "abbreviation for X"                  ->  "(abbr.) X"
//   "variant of X", "variant for X", "variation of X"    ->  "(variant) X"
//   "erhua variant of X"                                 ->  "(erhua variant) X"
//   "see also X", "see also: X"                          ->  "(see also) X"
//   "same as X"                                          ->  "(same as) X"
//   "also written X", "also written as X", "(also written X)"  ->  "(also written) X"
//
// The references in X are made readable afterwards like all others
// (CedictReferences.h).
#include <QString>

// Definition with its cross-reference prefix (matched as the import matches
// it: any case, runs of spaces as one) replaced by the label. Label is the
// label without brackets ("classifier") when a prefix matched, else empty;
// the result is empty when no prefix matched or nothing follows it.
QString RescuedDefinition(const QString& Definition, QString& Label);
