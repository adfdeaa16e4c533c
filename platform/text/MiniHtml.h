#pragma once
// The small HTML of the program's labels, tree rows and grid headers (<B>,
// <I>, <U>, <BR>, <P>, <UL>, <LI>, <A href>, <FONT>, <BODY bgcolor>,
// written in any case) as Qt rich text. Qt reads most of it as it stands;
// what differs is said in MiniHtmlToRichText. Callers escape texts that
// come from outside (book titles, file names) before they enter it.
#include <QString>

// The text as a Qt rich-text document: tag names in lower case, list items
// with a "type" attribute give their bullet style to their list,
// <font name|face="face" size=points color=..> tags (closed or not) become
// spans whose face goes through its installed substitute, a </b> without an
// open <b> is dropped, and the whole is wrapped so that Qt never takes it
// for plain text. The text's own <body bgcolor=..> gives the wrapping body
// its background (the background of the whole text). Colours are #rrggbb,
// Qt's colour names, or the standard colours' names of
// platform/values/Color.h ("clYellow", any case), where clNone and
// clDefault mean no colour.
QString MiniHtmlToRichText(const QString& html);
