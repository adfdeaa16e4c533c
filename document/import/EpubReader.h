#pragma once
// The ePub reader, for the import dialog and any tool without windows: opens a book's zip archive, checks
// that it is an ePub, finds the package document through the container,
// lists the content files in reading order with their titles and sizes,
// reads the metadata, decides whether the book is in simplified or
// traditional characters, romanizes Chinese titles and hands out the text
// of any member. One reader per process holds the last book opened.
#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#include "document/import/EpubToc.h"
#include "platform/files/ZipArchive.h"

class QDomElement;

// One spine entry of the book.
class TBWEpubFileInfo {
public:
    QString IdRef;            // the import dialog reuses it as the user's label
    bool Linear = true;       // false only for linear="no" (any case)
    QString Title;            // of the matching table-of-contents entry
    QString RomanizedTitle;   // of a Title holding Chinese
    QString Href;             // the member's path relative to BaseFolder (percent escapes decoded,
                              // "../" where it lies outside); empty without a usable manifest item
    qint64 Size = 0;          // uncompressed, from the archive; 0 when not read
};

struct TBWEpubMetaData {
    QString Title;
    QString RomanizedTitle;
    QString Creator;
    QString Language;
    QString Rights;
    QString Publisher;
    QString Identifier;
};

// Script values of the reader.
enum : quint8 { esNotSet = 0, esSimplified = 1, esTraditional = 2, esUndetermined = 255 };

// A member larger than this is refused and counts as missing.
constexpr qint64 EpubMaxMemberSize = 64 * 1024 * 1024;

class TBWEpubReader {
public:
    TBWEpubReader();

    // Opens FileName and parses it. False, with the reason in ErrorText,
    // when the file is missing or is not a readable zip archive; true
    // otherwise, also for an archive that is no ePub (FileCount is then 0
    // and ErrorText says why).
    bool OpenEpub(const QString& FileName, bool PreferSimplified);
    // True when at least one spine entry received a member path.
    bool ParseEpub();
    // The text of member BaseFolder + Name, "." and ".." resolved (UTF-8,
    // or UTF-16 by its byte-order mark); empty when it is missing or
    // refused, ReadError then saying why.
    void ReadEpubMember(const QString& Name, QString& Text);
    // Why the last member read gave no text: missing, too large, damaged;
    // empty when it was read (an empty member included).
    QString ReadError() const { return m_readError; }
    int FileCount() const { return int(Files.size()); }
    // Null for an index outside 0..FileCount - 1.
    TBWEpubFileInfo* GetFileInfo(int Index) const;
    // Closes the archive and forgets the book.
    void Reset();

    // Why the last book gave no usable files; empty when it gave some.
    QString ErrorText() const { return m_error; }

    TZipReader Zip;
    QByteArray Buffer;   // the last member read
    std::vector<std::unique_ptr<TBWEpubFileInfo>> Files;
    bool IsEpub = false;
    QString BaseFolder;   // of the package document, with its "/"; empty at the root
    TBWEpubMetaData MetaData;
    bool PreferSimplified = true;
    quint8 Script = esNotSet;

private:
    bool ReadMemberAt(int Index);
    // The archive path of Name, a path relative to BaseFolder.
    QString MemberPath(const QString& Name) const;
    // A manifest item's href as a path relative to BaseFolder: read as the
    // URL it is (percent escapes decoded), unless only the name as written
    // is a member.
    QString ManifestHref(const QString& Href) const;
    bool ReadMemberText(const QString& Path, QString& Text);
    bool CheckMimetype();
    bool FindPackagePath(QString& Path);
    bool ReadSpine(const QDomElement& Package);
    bool ReadManifest(const QDomElement& Package);
    void ReadMetaData(const QDomElement& Package);
    void ReadTableOfContents();
    // The titles of "toc.ncx", of the navigation document; false when the
    // book has no readable one.
    bool ReadNcxTitles();
    bool ReadNavTitles();
    void TitleFilesByPath(const QList<TEpubTocEntry>& Entries);
    void ReadSizes();
    void VoteScript();
    void RomanizeTitles();
    bool Fail(const QString& Reason);

    QString m_error;
    QString m_readError;
    QString m_navPath;   // the navigation document's member path; empty without one
};

// The process's one reader, created on first use.
TBWEpubReader* GetEpubReader();
// Frees it (at shutdown).
void FreeEpubReader();
