#pragma once
// The keys that open the menu on a split button's arrow: Alt+Down and F4,
// as on a drop-down list. Space and Enter press the button's face; without
// these keys the arrow's menu (a palette, the paste choices) was out of
// the keyboard's reach.
class QToolButton;

void OpenArrowMenuByKeys(QToolButton* button);
