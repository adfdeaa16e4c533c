#pragma once
// The "Bookmarks and Links" dialog: the bookmark and the link of one word
// of the current document.

// Edits word WordIndex of the current document; true when the user
// confirmed and the word was updated. False, showing nothing, for an index
// outside the words.
bool EditLinkDialog(int WordIndex);
