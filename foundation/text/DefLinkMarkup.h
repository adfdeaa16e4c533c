#pragma once
// The link markup of definition texts through which one sense of a
// definition is picked. A link is <a href="N">text</a>, N its sense number;
// "<b>" written right before "<a href=" marks it as selected (no closing
// tag is added). Links are numbered from 0 in their order; functions that
// take a position n count links from 1. What follows the last "</a>" is
// the tail, which every operation keeps unchanged unless it says otherwise.
#include <QString>

// How SetDefLinkBold treats the link and the other marks.
struct TDefLinkBoldMode {
    bool KeepOthers = false;   // leave the other links' marks as they are
    bool Toggle = false;       // flip the link's mark
    bool SetBold = false;      // mark the link (when not toggling)
};

// tail := the text after the last "</a>"; html keeps the rest. Without any
// "</a>", tail is empty and html unchanged.
void SplitOffDefTail(QString& html, QString& tail);
int CountDefLinks(const QString& html);
// Every "<b>" (any case) removed before the tail, when html holds a link.
void RemoveDefLinkBold(const QString& html, QString& result);

// Marks or unmarks the link with the sense number.
// Without KeepOthers every mark goes first; the link is then marked when
// Toggle is set and it was not marked, or when SetBold is set and Toggle
// is not. With KeepOthers a marked link is unmarked when Toggle is set or
// SetBold is not, and an unmarked one is marked when Toggle or SetBold is.
void SetDefLinkBold(const QString& html, const QString& number, TDefLinkBoldMode mode, QString& result);
// The same for the n-th link (1 to CountDefLinks), whose sense number is
// read from its href. Any other n, or a link without a quoted number,
// leaves the text unchanged.
void SetNthDefLinkBold(const QString& html, int n, TDefLinkBoldMode mode, QString& result);

// Moves the selection to the next (previous) link: none marked selects the
// first (last) link alone; the last (first) link marked removes every mark,
// or changes nothing with keepOthers.
void BoldNextDefLink(const QString& html, bool keepOthers, QString& result);
void BoldPrevDefLink(const QString& html, bool keepOthers, QString& result);

// The text of the n-th link (1-based) and whether it is marked; empty and
// false when the link or its closing tag is missing.
void GetNthDefLinkText(int n, const QString& html, bool& isBold, QString& text);

// The text without markup and without the tail: all of it (the first "/ "
// made "/"), or with boldOnly only the marked links' texts each followed by
// "/"; a final '/' is removed.
void DefLinksToText(const QString& html, bool boldOnly, QString& result);
