#pragma once
// The rule that tells a Brushwell document file from any other, which the
// editor's Open, the command line and a later start's hand-over share.
#include <QString>

// Whether FileName is a Brushwell document (".bwdoc" in any letter case, as
// the desktop's file type matches it); any other file goes to the ePub and
// HTML import.
bool IsDocumentFileName(const QString& FileName);
