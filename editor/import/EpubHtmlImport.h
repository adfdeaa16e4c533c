#pragma once
// The ePub and HTML import dialog: the user picks the chapters of an ePub
// book or an HTML page and how to divide the text; they are imported into
// Doc (appended when Append). FileName empty or missing: the dialog asks
// for the file first and does not show when none is chosen. A file given
// that cannot be read is refused with the reason, without the dialog.
// StartDocument, when given, runs when the user chooses OK, before the
// import (a new document replaces the one open there); it does not run
// when the dialog is cancelled or does not show. False at once without
// Doc; true when the dialog closed with OK.
#include <QString>

#include <functional>

class TBWDocument;

bool ImportEpubHtmlDialog(TBWDocument* Doc, const QString& FileName, bool Append,
                          const std::function<void()>& StartDocument = {});
