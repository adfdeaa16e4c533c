#pragma once
// What the editor's clipboard commands decide before they call the
// document model: which copy kind a command makes, whether it applies to
// the document as it is, and where an automatic paste goes.
#include <QtGlobal>

class TBWDocument;

// Where a paste puts the words, relative to the selection.
enum TPastePlacement { ppBefore, ppAfter, ppOver };

// Whole words are selected (caret mode 0): Copy and Cut may run.
bool HasWholeWordsSelected(const TBWDocument& Doc);

// Whether the copy of Kind (document/export/RtfCopy.h) applies: "as shown"
// needs whole words; the script kinds a selection and that script as the
// main or the second one; the reading kinds a selection and a scheme of
// that language as Romanization1 or Romanization2.
bool CanCopyKind(const TBWDocument& Doc, int Kind);

// The kind of "Copy": the reading alone when the document shows a
// romanization line and nothing else (Cantonese for a Cantonese scheme,
// else Mandarin), else the words as shown.
int CopyCommandKind(const TBWDocument& Doc);

// An automatic paste goes before the word the caret stands before, after
// the word it stands after, and over whole words.
TPastePlacement PastePlacementAtCaret(quint8 CaretMode);
