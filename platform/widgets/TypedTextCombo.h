#pragma once
// An editable combo box whose list offers texts to choose from (field
// codes, font names and sizes, bookmarks, readings): leaving the box (Tab,
// a click elsewhere, another control's Alt+letter, Return) keeps its text
// as it stands. Qt's box, when its text matches an item (the letter case
// aside) as the editing ends, makes that item current, puts the item's
// spelling in place of the text and reports the item as chosen
// (activated), so that the handler of a choice ran once more on a mere
// focus change (a field code inserted twice). After this call the box
// reports activated only for a choice from its list.
class QComboBox;

void KeepTypedTextOnLeave(QComboBox* Box);
