#pragma once
// Small ePub books written from strings through the zip layer: "mimetype"
// first and stored, the container, an OPF 2.0 package, a "toc.ncx" whose
// navPoint ids are the spine idrefs (or ids of their own), an EPUB 3
// navigation document when asked, and XHTML chapters. Switches make the damaged and foreign books the reader must
// refuse.
#include <QFile>
#include <QList>
#include <QString>
#include <QUrl>

#include "platform/files/ZipArchive.h"

struct TEpubChapter {
    QString Id;
    QString Href;            // relative to the package's folder, as a URL: the member is named by its
                             // decoded form
    QString Title;           // its table-of-contents entry; empty: none
    QString Body;            // the XHTML body's inner markup
    bool Linear = true;
    QString LinearText;      // the "linear" attribute as written; empty: by Linear
    bool InManifest = true;  // false: the spine names an item the manifest lacks
    QString NavId;           // of its table-of-contents entry; empty: Id
    bool NamedAsWritten = false;   // the member is named by Href as written (a "%" left unencoded)
};

class EpubBuilder {
public:
    QString Title = QStringLiteral("静夜思");
    QString Creator = QStringLiteral("李白");
    QString Language = QStringLiteral("zh-Hans");
    QString Folder = QStringLiteral("OEBPS/");   // the package's folder, with "/"; empty: root
    QList<TEpubChapter> Chapters;
    QByteArray Mimetype = "application/epub+zip";
    bool WithMimetype = true;
    bool WithContainer = true;
    bool WithPackage = true;
    bool WithToc = true;
    QString ExtraMetadata;           // more elements inside <metadata>
    QString NavHref;                 // an EPUB 3 navigation document there; empty: none
    QList<TZipMember> ExtraMembers;  // written after the book's own

    // Adds a linear chapter "chN" (N from 1) with a title and a body.
    EpubBuilder& Add(const QString& Title, const QString& Body)
    {
        const QString id = QStringLiteral("ch%1").arg(Chapters.size() + 1);
        Chapters.append({id, id + QStringLiteral(".xhtml"), Title, Body});
        return *this;
    }

    static QString ChapterPage(const QString& Title, const QString& Body)
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                              "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
                              "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head><title>%1</title></head>\n"
                              "<body>%2</body>\n</html>\n")
            .arg(Title.isEmpty() ? QStringLiteral("-") : Title, Body);
    }

    QString PackagePath() const { return Folder + QStringLiteral("content.opf"); }

    QString Container() const
    {
        return QStringLiteral("<?xml version=\"1.0\"?>\n<container version=\"1.0\" "
                              "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n<rootfiles>\n"
                              "<rootfile full-path=\"%1\" media-type=\"application/oebps-package+xml\"/>\n"
                              "</rootfiles>\n</container>\n")
            .arg(PackagePath());
    }

    QString Package() const
    {
        QString manifest = QStringLiteral("<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n");
        if (!NavHref.isEmpty())
            manifest += QStringLiteral("<item id=\"nav\" href=\"%1\" media-type=\"application/xhtml+xml\" "
                                       "properties=\"nav\"/>\n")
                            .arg(NavHref);
        QString spine;
        for (const TEpubChapter& c : Chapters) {
            if (c.InManifest)
                manifest += QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n")
                                .arg(c.Id, c.Href);
            const QString linear = !c.LinearText.isEmpty() ? c.LinearText : c.Linear ? QString() : QStringLiteral("no");
            spine += linear.isEmpty() ? QStringLiteral("<itemref idref=\"%1\"/>\n").arg(c.Id)
                                      : QStringLiteral("<itemref idref=\"%1\" linear=\"%2\"/>\n").arg(c.Id, linear);
        }
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"uid\">\n"
                              "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                              "xmlns:opf=\"http://www.idpf.org/2007/opf\">\n"
                              "<dc:title>%1</dc:title>\n<dc:creator opf:role=\"aut\">%2</dc:creator>\n"
                              "<dc:language>%3</dc:language>\n"
                              "<dc:identifier id=\"uid\">urn:uuid:5b1e6a1c-3f4e-4c8e-9a57-2f1d0c7e9b11</dc:identifier>\n"
                              "%4</metadata>\n<manifest>\n%5</manifest>\n<spine toc=\"ncx\">\n%6</spine>\n</package>\n")
            .arg(Title, Creator, Language, ExtraMetadata, manifest, spine);
    }

    QString Toc() const
    {
        QString points;
        int order = 0;
        for (const TEpubChapter& c : Chapters) {
            if (c.Title.isEmpty())
                continue;
            ++order;
            points += QStringLiteral("<navPoint id=\"%1\" playOrder=\"%2\"><navLabel><text>%3</text></navLabel>"
                                     "<content src=\"%4\"/></navPoint>\n")
                          .arg(c.NavId.isEmpty() ? c.Id : c.NavId).arg(order).arg(c.Title, c.Href);
        }
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">\n"
                              "<head><meta name=\"dtb:uid\" content=\"urn:uuid:5b1e6a1c-3f4e-4c8e-9a57-2f1d0c7e9b11\"/>"
                              "<meta name=\"dtb:depth\" content=\"1\"/><meta name=\"dtb:totalPageCount\" content=\"0\"/>"
                              "<meta name=\"dtb:maxPageNumber\" content=\"0\"/></head>\n"
                              "<docTitle><text>%1</text></docTitle>\n<navMap>\n%2</navMap>\n</ncx>\n")
            .arg(Title, points);
    }

    // The navigation document: landmarks that title nothing, then the
    // table of contents with a top-level entry (and a nested one) per
    // titled chapter, linked relative to the document's own folder.
    QString Nav() const
    {
        const QString up = QStringLiteral("../").repeated(NavHref.count(u'/'));
        QString items;
        QString first;
        for (const TEpubChapter& c : Chapters) {
            if (c.Title.isEmpty())
                continue;
            const QString link = up + c.Href;
            if (first.isEmpty())
                first = link;
            items += QStringLiteral("<li><a href=\"%1\">\n  %2\n</a><ol><li><a href=\"%1#part\">Nested</a></li></ol></li>\n")
                         .arg(link, c.Title);
        }
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
                              "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
                              "<head><title>Contents</title></head>\n<body>\n"
                              "<nav epub:type=\"landmarks\"><ol><li><a epub:type=\"bodymatter\" href=\"%1\">Start</a>"
                              "</li></ol></nav>\n<nav epub:type=\"toc\" id=\"toc\"><h1>Contents</h1>\n<ol>\n%2</ol></nav>\n"
                              "</body>\n</html>\n")
            .arg(first, items);
    }

    QList<TZipMember> Members() const
    {
        QList<TZipMember> members;
        if (WithMimetype)
            members.append({QStringLiteral("mimetype"), Mimetype, true});
        if (WithContainer)
            members.append({QStringLiteral("META-INF/container.xml"), Container().toUtf8()});
        if (WithPackage)
            members.append({PackagePath(), Package().toUtf8()});
        if (WithToc)
            members.append({Folder + QStringLiteral("toc.ncx"), Toc().toUtf8()});
        if (!NavHref.isEmpty())
            members.append({Folder + NavHref, Nav().toUtf8()});
        for (const TEpubChapter& c : Chapters) {
            const QString name = c.NamedAsWritten ? c.Href : QUrl::fromPercentEncoding(c.Href.toUtf8());
            members.append({Folder + name, ChapterPage(c.Title, c.Body).toUtf8()});
        }
        members += ExtraMembers;
        return members;
    }

    // Writes the book; CutTo > 0 keeps only that many bytes of it (a
    // download broken off).
    bool Write(const QString& FileName, qint64 CutTo = 0) const
    {
        QString error;
        if (!WriteZipArchive(FileName, Members(), error))
            return false;
        return CutTo <= 0 || QFile::resize(FileName, CutTo);
    }
};
