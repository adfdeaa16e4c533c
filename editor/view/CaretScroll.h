#pragma once
// Where the page view stands for a document just opened or made.
class TfrmDocViewer;

// From the top of the view down as far as the row of the first selected
// word's line needs: the place the view had belongs to the document
// before. Called after the views were refreshed.
void ScrollToCaretFromTop(TfrmDocViewer& Form);
