#pragma once
// Microsoft Word's objects as the target operations pass them along: a
// range of a document and a field. Only the Word kind looks inside them;
// every other kind receives and ignores the pointers, so here they are
// only named.
class IWordRange;
class IWordField;
