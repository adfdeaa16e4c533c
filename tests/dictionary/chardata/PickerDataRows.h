#pragma once
// Character data for the picker's lists: the small fixture of
// CharDataTables.h with a few more rows.
//   hou4   后 (后, 後), 厚, 候, and 堠 without a simplified form
//   yi1    twelve characters (more than a row of nine)
//   zhi1   之 with nine traditional forms (more than a row of eight)
//   hau6   后 後 候 厚 in Cantonese
//   干     gàn (幹) and gān as a simplified character, gān as a traditional one
// Radicals (rad_RadCode in brackets):
//   1 stroke   一 (1), 丨 (2)
//   2 strokes  人 (9), 亻 (9), 儿 (10), the placeholder form (170),
//              讠 (149, simplified-only)
//   7 strokes  言 (149, traditional-only)
// Characters of radical 9 (further strokes): 今 2; 们 3 (simplified-only),
// 他 3; 你 5; 們 8 (traditional-only); eight characters of 4 strokes.
// Characters of 3 strokes: 干; of 4 strokes: 了 中 行; of 5 strokes 发 们 (simplified-only,
// no Cantonese bit).
#include "tests/dictionary/chardata/CharDataTables.h"

TCharDataRows PickerDataRows();

// The eight characters of radical 人 with 4 further strokes, in row order.
QString RadicalFourStrokeChars();
// The twelve characters of yi1 and the nine traditional forms of 之 (zhi1).
QString YiChars();
QString ZhiForms();

class TPickerDataTest : public ::testing::Test {
protected:
    TCharDataRowsFolder Folder{PickerDataRows()};
};
