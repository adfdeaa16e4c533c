#pragma once
// The columns of the result list sgChinWords, in their order. Only col_Main
// (the rendered entry) is shown.
enum : int {
    col_ID = 0,         // entry number; -c for a character c without entry; -1 not in the dictionary
    col_Chars = 1,      // the headword as shown
    col_Rom = 2,        // the reading as shown
    colDef1 = 3,        // the definitions of the main language
    col_Main = 4,       // the rendered row
    colSortValue = 5,   // the row's sort key
    col_DefID = 6,      // the definition through which the row was found, else 0
    col_DefText = 7,    // a caller's definition for a word not in the dictionary
};
constexpr int ResultColumnCount = 8;
