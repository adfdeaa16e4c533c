#pragma once
// The "Paragraph Style" dialog over the selected paragraphs of the current
// document.

// True when the user pressed OK and the selected paragraphs were updated;
// false without a selection, when it touches no paragraph, or on Cancel.
bool EditParStyleDialog();
