#pragma once
// The ePub and HTML import dialog: the user picks the chapters of an ePub
// book or an HTML page and how to divide the text; they are imported into
// Doc (appended when Append). FileName empty: the dialog asks for the
// file. True when something was imported.
#include <QString>

class TBWDocument;

bool ImportEpubHtmlDialog(TBWDocument* Doc, const QString& FileName, bool Append);
