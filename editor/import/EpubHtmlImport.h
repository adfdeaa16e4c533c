#pragma once
// The ePub and HTML import dialog: the user picks the chapters of an ePub
// book or an HTML page and how to divide the text; they are imported into
// Doc (appended when Append). FileName empty or missing: the dialog asks
// for the file first and does not show when none is chosen. False at once
// without Doc; true when the dialog closed with OK.
#include <QString>

class TBWDocument;

bool ImportEpubHtmlDialog(TBWDocument* Doc, const QString& FileName, bool Append);
