#pragma once
// The word that ends an empty paragraph.
class TBWDocument;

// Inserts at Index an empty word that ends a paragraph: an empty line, or
// the empty paragraph after the document's last word where the caret
// stands once a paragraph was ended there.
void InsertEmptyParagraphEnd(TBWDocument& Doc, int Index);
