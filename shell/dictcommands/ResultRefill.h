#pragma once
// The result rows after a change that may have renumbered the dictionary's
// entries in ways the rows cannot follow.
class TMainForm;

// Runs the search box's text again, which fills the rows afresh; with an
// empty box the rows go. (Marking the index lists stale has cleared their
// selection, so the box is what is left of how the rows were found.)
void RefillResultsFromSearch(TMainForm& Form);
