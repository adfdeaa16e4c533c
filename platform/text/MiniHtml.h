#pragma once
// The small HTML of the program's labels (<B>, <I>, <U>, <BR>, <P>, <UL>,
// <LI>, <A href>, <FONT>, written in any case) as Qt rich text. Qt reads
// most of it as it stands; what differs is said in MiniHtmlToRichText.
#include <QString>

// The text as a Qt rich-text document: tag names in lower case, list items
// with a "type" attribute give their bullet style to their list,
// <font name="face" size=points color="#rrggbb"> tags (closed or not) become
// spans whose face goes through its installed substitute, a </b> without an
// open <b> is dropped, and the whole is wrapped so that Qt never takes it
// for plain text.
QString MiniHtmlToRichText(const QString& html);
