/*
 * Holds the fixed description of the toolbar buttons and splits a Tag into the part for one view.
 * The table gives each button's action, caption, Tag and picture; TagViewDigits returns the four
 * digits from which a view's position and flags are read.
 */
#include "shell/toolbar/ToolbarButtons.h"

// Built on the first call and shared by reference afterwards. Tags are written without their
// leading zero, which would make them octal literals: 5110611 stands for 05110611, position 05
// with flags 11 (8 + 2 + 1) in the full view and position 06 with flags 11 in the mini view.
// Positions need not be unique: 25112611 occurs twice.
const QList<TToolbarButtonInfo>& ToolbarButtonTable()
{
    // The pictures 1-3 and 12-13 are also chosen by the insertion commands
    // (shell/insert/InsertImages.h): the target kind, the reading's language.
    static const QList<TToolbarButtonInfo> table = {
        {"btnClearSearch", "actSearchClear", nullptr, 1090111, 0},
        {"btnInsert", "actDocInsSelected", nullptr, 2110211, 1},
        {"btnGetCharacter", "actToolsCharInput", nullptr, 3110409, 4},
        {"btnCopyWord", "actCopy", nullptr, 4090509, 5},
        {"btnBold", "actDocFmtBold", nullptr, 5110611, 6},
        {"btnItalic", "actDocFmtItalic", nullptr, 6030703, 7},
        {"btnInsertCaps", "actDocFmtInitCap", nullptr, 7030803, 8},
        {"btnInsertFont", "actDocFmtFont", nullptr, 8090909, 9},
        {"btnToggleCharset", "actLangToggleCharset", nullptr, 9091009, 10},
        {"btnInsertChin", "actDocFmtInsertChin", nullptr, 10111111, 11},
        {"btnInsertRom", "actDocFmtInsertRom", nullptr, 11031203, 12},
        {"btnInsertDef", "actDocFmtInsertDef", nullptr, 12031303, 14},
        {"btnDocAddRom", "actDocAddRom", nullptr, 13111409, 15},
        {"btnDocTo3Lines", "actDocTo3Line", nullptr, 14031501, 16},
        {"btnDocPrevious", "actDocPrevious", nullptr, 15111609, 17},
        {"btnDocNext", "actDocNext", nullptr, 16031701, 18},
        {"btnDocDelete", "actDocDelete", nullptr, 17091809, 19},
        {"btnDocMerge", "actDocMerge", nullptr, 18011901, 20},
        {"btnDocSplit", "actDocSplit", nullptr, 19012001, 21},
        {"btnDocPickFormat", "actDocPickFormat", nullptr, 20092109, 22},
        {"btnDictAdd", "actDictAddWord", nullptr, 21112209, 23},
        {"btnDictEdit", "actDictEditWord", nullptr, 22032301, 24},
        {"btnDictDelete", "actDictDeleteWord", nullptr, 23032401, 25},
        {"btnDictSave", "actFileSave", nullptr, 24012501, 26},
        {"btnFileOpen", "actFileOpen", "Open ePub...", 25112611, 27},
        {"btnOpenBWEditor", "actShowBWDocEditor", "BW Doc Editor", 25112611, 28},
        {"btnUseMSWord", "actDocWord", nullptr, 26032703, 29},
        {"btnWatchClipboard", "actToolsWatchClipBd", nullptr, 27112808, 30},
        {"btnMiniView", "actWindowMiniView", nullptr, 28092908, 31},
        {"btnFullView", "actWindowFullView", nullptr, 29080311, 32},
        {"btnWindowOnTop", "actWindowAlwaysOnTop", nullptr, 30013000, 33},
        {"btnToolsOptions", "actToolsOptions", nullptr, 31093109, 34},
        {"btnShowHelp", "actHelpShow", nullptr, 32093209, 35},
    };
    return table;
}

QString TagViewDigits(int tag, bool mini)
{
    // Padding to eight digits keeps the halves in place: 1090111 becomes "01090111", giving "0109"
    // for the full view and "0111" for the mini view. Unpadded, the full view would get "1090".
    const QString digits = QStringLiteral("%1").arg(tag, 8, 10, QLatin1Char('0'));
    return digits.mid(mini ? 4 : 0, 4);
}
