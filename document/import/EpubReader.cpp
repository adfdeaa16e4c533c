/*
 * Opens an ePub archive and gathers what an import needs: the content files in reading order,
 * their titles and sizes, the metadata and the Chinese script of the book. OpenEpub resets the
 * reader, opens the archive and runs ParseEpub, which goes from the mimetype to the container, the
 * package document and the table of contents. The spine creates the entries in Files, and the
 * later steps fill these in. Member reads go through the shared Buffer, so its content lasts only
 * until the next read. One reader serves the program through GetEpubReader until FreeEpubReader
 * deletes it.
 */
#include "document/import/EpubReader.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <algorithm>
#include <QStringDecoder>

#include "dictionary/chardata/CharTypes.h"
#include "document/import/EpubToc.h"
#include "document/import/HtmlImport.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextConvert.h"

namespace {

TBWEpubReader* epubReader = nullptr;

const QString EpubMimetype = QStringLiteral("application/epub+zip");
const QString ContainerPath = QStringLiteral("META-INF/container.xml");
const QString TocName = QStringLiteral("toc.ncx");

// The vote reads members only while fewer Chinese characters than this
// were counted in the titles, and stops past the second limit.
constexpr int VoteTitleLimit = 100;
constexpr int VoteMemberLimit = 1000;
// Shorter hrefs cannot hold a name and one of the extensions.
constexpr int MinHrefLength = 7;

// Member bytes as text: UTF-16 by its byte-order mark, else UTF-8 (a
// UTF-8 mark is dropped).
QString DecodeMember(const QByteArray& Bytes)
{
    // Bytes without a mark and bytes with a UTF-8 mark take the same decoder; another mark that Qt
    // recognizes chooses its own.
    const auto bom = QStringConverter::encodingForData(Bytes);
    QStringDecoder decoder(bom && *bom != QStringConverter::Utf8 ? *bom : QStringConverter::Utf8);
    return decoder.decode(Bytes);
}

// Namespace processing off: tag names are qualified ("dc:title") as the
// package and table of contents write them.
bool LoadXml(const QString& Text, QDomDocument& Dom)
{
    Dom.clear();
    return !Text.isEmpty() && Dom.setContent(Text, false) && !Dom.documentElement().isNull();
}

bool HasContentExtension(const QString& Href)
{
    // The comparison is case-sensitive and includes the dot, so "A.HTML" is not taken as content.
    return Href.endsWith(QLatin1String(".xhtml")) || Href.endsWith(QLatin1String(".html"))
           || Href.endsWith(QLatin1String(".htm"));
}

QDomElement LabelOf(const QDomElement& NavPoint)
{
    // QDom answers a search in a null element with another null element, so a missing navLabel or
    // text needs no test here; the caller checks the result once.
    return NavPoint.firstChildElement(QStringLiteral("navLabel")).firstChildElement(QStringLiteral("text"));
}

// The manifest item of an EPUB 3 navigation document.
bool IsNavItem(const QDomElement& Item)
{
    // The attribute is a list of words parted by spaces. Splitting it accepts "scripted nav" but
    // not a longer word that merely contains "nav".
    return Item.attribute(QStringLiteral("properties")).split(u' ').contains(QLatin1String("nav"));
}

} // namespace

TBWEpubReader::TBWEpubReader()
{
    Reset();
}

// The entry still belongs to Files: the pointer is good until the next Reset or ParseEpub, which
// destroy the entries. An index out of range gives null.
TBWEpubFileInfo* TBWEpubReader::GetFileInfo(int Index) const
{
    return Index >= 0 && Index < FileCount() ? Files[size_t(Index)].get() : nullptr;
}

// Brings the reader back to its state before a book. PreferSimplified is left alone, as OpenEpub
// sets it for each book.
void TBWEpubReader::Reset()
{
    Zip.Close();
    Buffer.clear();
    Files.clear();
    IsEpub = false;
    Script = esNotSet;
    BaseFolder.clear();
    MetaData = TBWEpubMetaData();
    m_navPath.clear();
    m_error.clear();
    m_readError.clear();
}

// Returns false so that a check can record its reason and fail in one expression, as in "return
// found || Fail(...)".
bool TBWEpubReader::Fail(const QString& Reason)
{
    m_error = Reason;
    return false;
}

// True means that the archive could be opened, not that the book was understood: when ParseEpub
// gives up, its reason is in m_error.
bool TBWEpubReader::OpenEpub(const QString& FileName, bool Prefer)
{
    Reset();
    if (!QFileInfo(FileName).isFile())
        return Fail(QStringLiteral("The file does not exist."));
    PreferSimplified = Prefer;
    if (!Zip.Open(FileName))
        return Fail(QStringLiteral("The file is not a readable zip archive (%1).").arg(Zip.ErrorText()));
    ParseEpub();
    return true;
}

bool TBWEpubReader::ReadMemberAt(int Index)
{
    // A member the zip layer refuses (too large, damaged) counts as missing.
    return Index >= 0 && Zip.ReadMember(Index, Buffer, EpubMaxMemberSize);
}

// An empty member also gives false, but with m_readError empty, since the read itself went well.
// The size is compared again after a failure only to choose the fitting message.
bool TBWEpubReader::ReadMemberText(const QString& Path, QString& Text)
{
    Text.clear();
    Buffer.clear();
    m_readError.clear();
    const int index = Zip.FindMember(Path, Qt::CaseSensitive);
    if (!ReadMemberAt(index)) {
        if (index < 0)
            m_readError = QStringLiteral("The file is missing from the book.");
        else if (Zip.MemberSize(index) > EpubMaxMemberSize)
            m_readError = QStringLiteral("The file is larger than 64 MB.");
        else
            m_readError = QStringLiteral("The file cannot be read (%1).").arg(Zip.ErrorText());
        return false;
    }
    Text = DecodeMember(Buffer);
    return !Text.isEmpty();
}

QString TBWEpubReader::MemberPath(const QString& Name) const
{
    // Cleaning resolves steps upwards, as the archive's names hold none: "OEBPS/" with
    // "../Text/a.xhtml" gives "Text/a.xhtml".
    return QDir::cleanPath(BaseFolder + Name);
}

void TBWEpubReader::ReadEpubMember(const QString& Name, QString& Text)
{
    ReadMemberText(MemberPath(Name), Text);
}

QString TBWEpubReader::ManifestHref(const QString& Href) const
{
    const QString decoded = EpubMemberPath(QString(), Href);
    const QString written = QDir::cleanPath(Href);
    if (decoded == written)
        return decoded;
    const auto isMember = [this](const QString& Name) {
        return Zip.FindMember(MemberPath(Name), Qt::CaseSensitive) >= 0;
    };
    // The href as written wins only when the archive holds a member of that name and none of the
    // decoded name. When both or neither exist, the decoded form is used.
    return !isMember(decoded) && isMember(written) ? written : decoded;
}

bool TBWEpubReader::CheckMimetype()
{
    IsEpub = false;
    // Cleared first, so that a missing member cannot be judged by the bytes of an earlier read.
    Buffer.clear();
    // Exactly these bytes: no trimming, case-sensitive.
    if (ReadMemberAt(Zip.FindMember(QStringLiteral("mimetype"), Qt::CaseSensitive)))
        IsEpub = Buffer == EpubMimetype.toLatin1();
    return IsEpub || Fail(QStringLiteral("It is not an ePub book: the \"mimetype\" member is missing "
                                         "or does not say \"%1\".").arg(EpubMimetype));
}

bool TBWEpubReader::FindPackagePath(QString& Path)
{
    QString text;
    QDomDocument dom;
    Path.clear();
    // Only the first rootfile is used. A missing element anywhere on the way ends in an empty
    // path, which then fails below.
    if (ReadMemberText(ContainerPath, text) && LoadXml(text, dom))
        Path = dom.documentElement().firstChildElement(QStringLiteral("rootfiles"))
                   .firstChildElement(QStringLiteral("rootfile")).attribute(QStringLiteral("full-path"));
    return !Path.isEmpty() || Fail(QStringLiteral("The book has no readable container file (%1).").arg(ContainerPath));
}

// Makes one entry per itemref, in reading order, holding only its id. ReadManifest finds the files
// by these ids, so it has to run afterwards.
bool TBWEpubReader::ReadSpine(const QDomElement& Package)
{
    const QDomElement spine = Package.firstChildElement(QStringLiteral("spine"));
    for (QDomElement e = spine.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString idref = e.attribute(QStringLiteral("idref"));
        if (e.tagName() != QLatin1String("itemref") || idref.isEmpty())
            continue;
        auto info = std::make_unique<TBWEpubFileInfo>();
        info->IdRef = idref;
        // Only an explicit "no" makes an entry non-linear; a missing attribute leaves it linear.
        info->Linear = e.attribute(QStringLiteral("linear")).toLower() != QLatin1String("no");
        Files.push_back(std::move(info));
    }
    return !Files.empty();
}

bool TBWEpubReader::ReadManifest(const QDomElement& Package)
{
    bool given = false;
    const QDomElement manifest = Package.firstChildElement(QStringLiteral("manifest"));
    for (QDomElement e = manifest.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString href = e.attribute(QStringLiteral("href"));
        const QString id = e.attribute(QStringLiteral("id"));
        if (e.tagName() != QLatin1String("item"))
            continue;
        // Stands before the extension test, so the navigation document is noted whatever its name
        // looks like. The first one found is kept.
        if (IsNavItem(e) && m_navPath.isEmpty())
            m_navPath = EpubMemberPath(BaseFolder, href);
        if (href.size() < MinHrefLength || !HasContentExtension(href))
            continue;
        // The first spine entry of this id still without a file.
        for (auto& info : Files) {
            // When an id occurs twice in the spine, one manifest item fills only the first of the
            // two entries; the other waits for a further item with that id.
            if (info->IdRef == id && info->Href.isEmpty()) {
                info->Href = ManifestHref(href);
                given = true;
                break;
            }
        }
    }
    // One entry with a file is enough. The entries without one stay in Files with an empty Href,
    // so later steps have to test for that.
    return given;
}

void TBWEpubReader::ReadMetaData(const QDomElement& Package)
{
    const QDomElement metadata = Package.firstChildElement(QStringLiteral("metadata"));
    // Pairs each tag name with the member it fills, so a further field needs only one more line
    // here.
    const std::pair<const char*, QString TBWEpubMetaData::*> fields[] = {
        {"dc:title", &TBWEpubMetaData::Title},         {"dc:creator", &TBWEpubMetaData::Creator},
        {"dc:language", &TBWEpubMetaData::Language},   {"dc:rights", &TBWEpubMetaData::Rights},
        {"dc:publisher", &TBWEpubMetaData::Publisher}, {"dc:identifier", &TBWEpubMetaData::Identifier}};
    for (QDomElement e = metadata.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        for (const auto& [name, field] : fields) {
            if (e.tagName() == QLatin1String(name))
                MetaData.*field = e.text();   // a later element replaces an earlier one
        }
    }
    const QString language = MetaData.Language.toLower();
    // Only these two language codes settle the script. Others, such as "zh-CN" or a missing
    // language, leave it undetermined, and VoteScript decides if a table of contents is found.
    Script = language == QLatin1String("zh-hans")   ? esSimplified
             : language == QLatin1String("zh-hant") ? esTraditional
                                                    : esUndetermined;
}

// Each step needs what the one before it found, and the first failure ends the parse with its
// reason in m_error. A missing table of contents is no failure, as ReadTableOfContents reports
// nothing back.
bool TBWEpubReader::ParseEpub()
{
    BaseFolder.clear();
    Files.clear();
    MetaData = TBWEpubMetaData();
    m_navPath.clear();
    m_error.clear();
    if (Zip.MemberNames().isEmpty())
        return Fail(QStringLiteral("The archive has no members."));
    QString packagePath;
    if (!CheckMimetype() || !FindPackagePath(packagePath))
        return false;
    // The folder keeps its slash, so names can be appended directly: "OEBPS/content.opf" gives
    // "OEBPS/". A package at the top of the archive leaves it empty.
    const int slash = packagePath.lastIndexOf(QLatin1Char('/'));
    if (slash > 0)
        BaseFolder = packagePath.left(slash + 1);
    QString text;
    QDomDocument dom;
    if (!ReadMemberText(packagePath, text) || !LoadXml(text, dom))
        return Fail(QStringLiteral("The package document \"%1\" is missing or unreadable.").arg(packagePath));
    const QDomElement package = dom.documentElement();
    if (!ReadSpine(package) || !ReadManifest(package))
        return Fail(QStringLiteral("No entry of the book's spine names a content file."));
    ReadMetaData(package);
    ReadTableOfContents();
    return true;
}

void TBWEpubReader::ReadTableOfContents()
{
    // Without a table of contents the sizes stay 0 and the titles empty. An
    // EPUB 3 book may have its navigation document alone.
    if (!ReadNcxTitles() && !ReadNavTitles())
        return;
    // The order matters: the vote counts the characters of the titles just read, and the
    // romanization needs the script that the vote settles.
    ReadSizes();
    VoteScript();
    RomanizeTitles();
}

bool TBWEpubReader::ReadNcxTitles()
{
    QString text;
    QDomDocument dom;
    // From here on the result is true, even if no title is found, and the navigation document is
    // then not tried.
    if (!ReadMemberText(BaseFolder + TocName, text) || !LoadXml(text, dom))
        return false;
    // A top-level entry with a label names the spine entry of its id, else
    // the file its content points at (many books number the two apart). The
    // table of contents lies in the package's folder.
    const QString& tocFolder = BaseFolder;
    const QDomElement navMap = dom.documentElement().firstChildElement(QStringLiteral("navMap"));
    QList<TEpubTocEntry> byFile;
    for (QDomElement point = navMap.firstChildElement(QStringLiteral("navPoint")); !point.isNull();
         point = point.nextSiblingElement(QStringLiteral("navPoint"))) {
        const QDomElement label = LabelOf(point);
        if (label.isNull())
            continue;
        const QString id = point.attribute(QStringLiteral("id"));
        const auto named =
            std::find_if(Files.begin(), Files.end(), [&id](const auto& info) { return info->IdRef == id; });
        const QString src = point.firstChildElement(QStringLiteral("content")).attribute(QStringLiteral("src"));
        if (named != Files.end())
            (*named)->Title = label.text();
        else if (!src.isEmpty())
            byFile.append({EpubMemberPath(tocFolder, src), label.text()});
    }
    // Matched by path only after the whole navMap has been read, so a title found by id always
    // comes first and is not replaced by one found by path.
    TitleFilesByPath(byFile);
    return true;
}

bool TBWEpubReader::ReadNavTitles()
{
    QString text;
    QList<TEpubTocEntry> entries;
    // Its links are written relative to its own folder.
    if (m_navPath.isEmpty() || !ReadMemberText(m_navPath, text)
        || !ReadEpubNavEntries(text, EpubFolderOf(m_navPath), entries))
        return false;
    TitleFilesByPath(entries);
    return true;
}

void TBWEpubReader::TitleFilesByPath(const QList<TEpubTocEntry>& Entries)
{
    // Each entry titles the first file still without a title that it
    // points at.
    for (const TEpubTocEntry& entry : Entries) {
        // Requiring an empty title keeps the first label when several entries point at the same
        // file, such as a chapter and its sections; the later labels are dropped unless the spine
        // lists that file again.
        const auto target = std::find_if(Files.begin(), Files.end(), [&](const auto& info) {
            return info->Title.isEmpty() && !info->Href.isEmpty() && MemberPath(info->Href) == entry.Path;
        });
        if (target != Files.end())
            (*target)->Title = entry.Label;
    }
}

void TBWEpubReader::ReadSizes()
{
    for (auto& info : Files) {
        if (info->Href.isEmpty())
            continue;
        const int index = Zip.FindMember(MemberPath(info->Href), Qt::CaseSensitive);
        // A negative size from the archive is stored as 0. An entry whose member is not found
        // keeps the size it had.
        if (index >= 0)
            info->Size = qMax<qint64>(Zip.MemberSize(index), 0);
    }
}

// Leaves a script settled by the metadata alone. Otherwise the side with more characters of its
// own wins, first in the titles and, if those are few and tied, in the members' text.
void TBWEpubReader::VoteScript()
{
    if (Script == esSimplified || Script == esTraditional)
        return;
    int chinese = 0, simplified = 0, traditional = 0, other = 0, spaces = 0;
    CountCharTypes(MetaData.Title, chinese, simplified, traditional, other, spaces, true);
    for (const auto& info : Files)
        CountCharTypes(info->Title, chinese, simplified, traditional, other, spaces, false);
    if (simplified == traditional && chinese < VoteTitleLimit) {
        // Members in the archive's own order, as many as the spine has
        // entries but never beyond the archive's last member.
        const int count = qMin(FileCount(), int(Zip.MemberNames().size()));
        for (int i = 0; i < count; ++i) {
            if (ReadMemberAt(i))
                CountCharTypes(DecodeMember(Buffer), chinese, simplified, traditional, other, spaces, false);
            // Ends as soon as one side leads, so often a single member is enough, or when plenty
            // of Chinese has shown no difference.
            if (simplified != traditional || chinese > VoteMemberLimit)
                break;
        }
    }
    // Counts of 3 simplified and 5 traditional give traditional. A tie, also one of 0 to 0, falls
    // to the preference passed to OpenEpub.
    if (simplified != traditional)
        Script = traditional > simplified ? esTraditional : esSimplified;
    else
        Script = PreferSimplified ? esSimplified : esTraditional;
}

void TBWEpubReader::RomanizeTitles()
{
    // All the Chinese titles at once: one scratch document for the book.
    QStringList titles;
    // Holds at each index the place for the result of the title at the same index. The pointers
    // lead into MetaData and the entries of Files, so neither may be replaced before the results
    // are stored.
    QList<QString*> targets;
    const auto collect = [&](const QString& Title, QString& Romanized) {
        if (HasCjkIdeograph(Title)) {
            titles.append(Title);
            targets.append(&Romanized);
        }
    };
    collect(MetaData.Title, MetaData.RomanizedTitle);
    for (auto& info : Files)
        collect(info->Title, info->RomanizedTitle);
    const QStringList romanized = RomanizeTexts(titles, Script, wdIgnoreAuto);
    // QList::value gives an empty string past the end, so a result list that is too short leaves
    // empty titles instead of reading out of range.
    for (int i = 0; i < targets.size(); ++i)
        *targets[i] = CapitalizeWords(romanized.value(i), false);
}

TBWEpubReader* GetEpubReader()
{
    if (!epubReader)
        epubReader = new TBWEpubReader;
    return epubReader;
}

void FreeEpubReader()
{
    // Deleting null is allowed, so this may be called without a reader or twice. Clearing the
    // pointer lets GetEpubReader make a new one; pointers it handed out before are no longer
    // valid.
    delete epubReader;
    epubReader = nullptr;
}
