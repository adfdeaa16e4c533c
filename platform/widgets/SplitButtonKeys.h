#pragma once
// The key that opens the menu on a split button's arrow: Alt+Down, as on a
// drop-down list (F4, the other key of a list, is the editor's Exit).
// Space and Enter press the button's face; without this key the arrow's
// menu (a palette, the paste choices) was out of the keyboard's reach.
class QToolButton;

void OpenArrowMenuByKeys(QToolButton* button);
