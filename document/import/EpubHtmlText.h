#pragma once
// The text functions of the ePub and HTML import, for its dialog and any
// tool without windows: a page's title, its preview, whether a chapter's
// body holds Chinese, and the decoding of an HTML page saved in its own
// encoding. All searches are exact and
// case-sensitive, as the pages' usual lower-case markup needs.
#include <QByteArray>
#include <QString>

// The text between the "<title ...>" and "</title" of the page's head;
// empty when the head, its end, the title or its end is missing, or the
// title lies outside the head.
QString HtmlTitle(const QString& Html);
// The page after its head (the whole page without one), control
// characters removed, <strong> as <b> and the headings h1..h6 as
// paragraphs, for the preview label.
QString HtmlPreviewText(const QString& Html);
// The preview label lays its rich text out again at every resize: a
// longer preview would keep the dialog busy for seconds.
constexpr qsizetype HtmlPreviewLimit = 100000;
// Preview when it is at most Limit characters long; else its beginning,
// ended before the last tag that starts within Limit, so that no tag is
// cut (Limit characters when none starts there).
QString HtmlPreviewPart(const QString& Preview, qsizetype Limit = HtmlPreviewLimit);
// A CJK ideograph (U+4E00..U+9FBB) outside the tags between "<body" and
// "</body".
bool HtmlBodyHasChinese(const QString& Html);
// The page's text: by its byte-order mark, else by its declared charset
// (<meta charset>, the http-equiv content type or the XML declaration),
// else UTF-8 when the bytes are valid UTF-8, else GB18030.
QString DecodeHtmlPage(const QByteArray& Bytes);
// The charset the page declares in its first few kilobytes, lower-cased;
// empty when it declares none.
QByteArray DeclaredHtmlCharset(const QByteArray& Bytes);
