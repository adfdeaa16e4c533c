#pragma once
// The logic of the "Bookmarks and Links" dialog, apart from its widgets:
// the lists it offers, the states of its controls, the overwrite rule and
// the edit written back into the document.
#include <QString>
#include <QStringList>

class TBWDocument;

// The values the dialog edits for one word.
struct TLinkEdit {
    QString BookmarkName;
    bool InOutline = false;
    int OutlineLevel = 0;   // 0..5
    bool Global = false;
    QString LinkTarget;
    int StartCode = 0;      // 0..3
    int EndCode = 0;        // 0..3
};

// The bookmark names of every word but Word that carries one, each name
// once ignoring case (its first spelling in document order), and "-";
// sorted ignoring case.
QStringList ExistingBookmarkNames(const TBWDocument& Doc, int Word);
bool ContainsIgnoringCase(const QStringList& Names, const QString& Name);
// The bookmark-name choices: "-", "Main article" and "References" unless
// the word links to them or they exist, then the link targets that no
// bookmark defines yet, in document order, each once.
QStringList BookmarkNameChoices(const TBWDocument& Doc, int Word, const QStringList& Existing);

// The word's values as the dialog shows them: the level 0 unless the word
// is in the outline, the codes clamped.
TLinkEdit LinkEditOf(const TBWDocument& Doc, int Word);

struct TLinkControlStates {
    bool OutlineEnabled = false;
    bool LevelEnabled = false;
    bool MissingLinkVisible = false;
    bool RectListsEnabled = true;
};
TLinkControlStates LinkControlStates(const TLinkEdit& Edit, const QStringList& Existing);

// Whether OK would take the name from another word (it then asks).
bool BookmarkWouldOverwrite(const QString& Name, const QStringList& Existing);

// Writes Edit into word Word: every word with the same bookmark name
// (ignoring case) loses it first, Word takes the name with its outline and
// global settings (none without a name), the link with its codes (0
// without a target); the document's links are then marked dirty.
void ApplyLinkEdit(TBWDocument& Doc, int Word, const TLinkEdit& Edit);
