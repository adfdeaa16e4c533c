#pragma once
// The references of an ePub book's table of contents, read as the URLs
// they are, and the entries of an EPUB 3 navigation document.
#include <QList>
#include <QString>

// One top-level entry of a table of contents: the archive member it points
// at and its label.
struct TEpubTocEntry {
    QString Path;
    QString Label;
};

// The archive path that a reference (an href or src) written in a file of
// Folder (with its "/", empty at the root) names: without its fragment,
// its percent escapes decoded, "." and ".." resolved.
QString EpubMemberPath(const QString& Folder, const QString& Reference);

// The folder of archive member Path, with its "/"; empty at the root.
QString EpubFolderOf(const QString& Path);

// The top-level entries of the navigation document Xhtml, a member of
// Folder: those of its table-of-contents nav (epub:type "toc"), else of its
// first nav. An entry without a link (a heading) is left out. None when
// the document is no well-formed XML (false then).
bool ReadEpubNavEntries(const QString& Xhtml, const QString& Folder, QList<TEpubTocEntry>& Entries);
