#pragma once
// The values of Word's enumerations that the Word target passes, under
// Word's names.

// Connect kinds of the automation server.
enum { ckRunningInstance = 0, ckRunningOrNew = 1 };

// WdCollapseDirection.
enum { wdCollapseEnd = 0, wdCollapseStart = 1 };
// WdUnits.
enum { wdCharacter = 1, wdWord = 2 };
// WdMovementType.
enum { wdMove = 0, wdExtend = 1 };
// As far as a move-while or move-until goes.
enum { wdForward = 1073741823, wdBackward = -1073741823 };
// WdFindWrap and WdReplace.
enum { wdFindStop = 0, wdReplaceNone = 0, wdReplaceOne = 1, wdReplaceAll = 2 };
// WdAlertLevel.
enum { wdAlertsNone = 0, wdAlertsAll = -1 };
// WdWindowState.
enum { wdWindowStateNormal = 0 };
// WdInformation.
enum {
    wdWithInTable = 12,
    wdStartOfRangeRowNumber = 13,
    wdEndOfRangeRowNumber = 14,
    wdStartOfRangeColumnNumber = 16,
    wdEndOfRangeColumnNumber = 17
};
// WdLanguageID.
enum { wdSimplifiedChinese = 2052, wdTraditionalChinese = 1028 };
// WdBaselineAlignment.
enum { wdBaselineAlignAuto = 4 };
// WdJustificationMode and WdFarEastLineBreakLevel.
enum { wdJustificationModeCompress = 1, wdFarEastLineBreakLevelNormal = 0 };
// Word's automatic font colour as the automation layer reports it.
constexpr unsigned WordAutomaticColor = 0xFF000008u;
