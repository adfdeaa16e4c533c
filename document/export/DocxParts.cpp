// The fixed parts of the DOCX package, its styles and its settings.
#include "document/export/DocxParts.h"

#include "document/export/DocxProperties.h"
#include "document/export/DocxRunStyles.h"
#include "document/export/OoxmlNames.h"

namespace {

using TNamespaces = QList<QPair<QString, QString>>;

// Converts the Latin-1 constants into the string pairs StartDocxPart takes. An empty Prefix stays
// an empty string, which is the case that function tests for to write a plain xmlns.
QPair<QString, QString> Ns(const char* Prefix, const char* Uri)
{
    return {QString::fromLatin1(Prefix), QString::fromLatin1(Uri)};
}

// The creation date of every export is fixed, so that two exports of one
// document give the same package.
const QString FixedDate = QStringLiteral("2014-11-05T08:15:00Z");

// Target is resolved against the folder of the part that owns the relationships, so the document's
// entries say "styles.xml" while those of the package say "word/document.xml". Id has to be unique
// only within one relationships part; rId2 occurs in both.
void WriteRelationship(QXmlStreamWriter& Xml, const char* Id, const char* Type, const char* Target)
{
    Xml.writeEmptyElement(QStringLiteral("Relationship"));
    Xml.writeAttribute(QStringLiteral("Id"), QString::fromLatin1(Id));
    Xml.writeAttribute(QStringLiteral("Type"), QString::fromLatin1(Type));
    Xml.writeAttribute(QStringLiteral("Target"), QString::fromLatin1(Target));
}

// Part is an absolute name with a leading slash, unlike the relative targets of WriteRelationship.
void WriteOverride(QXmlStreamWriter& Xml, const char* Part, const char* Type)
{
    Xml.writeEmptyElement(QStringLiteral("Override"));
    Xml.writeAttribute(QStringLiteral("PartName"), QString::fromLatin1(Part));
    Xml.writeAttribute(QStringLiteral("ContentType"), QString::fromLatin1(Type));
}

// The element needs its xsi:type, so the root must declare both the xsi and the dcterms prefix, as
// DocxCoreProperties does.
void WriteDate(QXmlStreamWriter& Xml, const QString& Element)
{
    Xml.writeStartElement(Element);
    Xml.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("dcterms:W3CDTF"));
    Xml.writeCharacters(FixedDate);
    Xml.writeEndElement();
}

} // namespace

// Leaves the root's start tag open: the caller may still add attributes to the root until it
// writes the first child, and ends the part with writeEndDocument, which closes the root.
void StartDocxPart(QXmlStreamWriter& Xml, const QString& Root, const TNamespaces& Namespaces)
{
    Xml.writeStartDocument(QStringLiteral("1.0"), true);
    Xml.writeStartElement(Root);
    // The declarations go out as ordinary attributes, and the writers put prefixes such as "w:"
    // into the element names by hand. Nothing checks them against this list, so a prefix used in a
    // part must be among the pairs its caller passes.
    for (const auto& [prefix, uri] : Namespaces)
        Xml.writeAttribute(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix, uri);
}

QByteArray DocxContentTypes()
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    StartDocxPart(xml, QStringLiteral("Types"), {Ns("", Ooxml::NsContentTypes)});
    // The defaults go by file extension and cover the relationships parts and plain XML. The
    // overrides below give the five named parts their own types, so a new part needs an override
    // here as well as a relationship.
    for (const auto& [extension, type] : {std::pair{"rels", Ooxml::CtRelationships}, std::pair{"xml", Ooxml::CtXml}}) {
        xml.writeEmptyElement(QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QString::fromLatin1(extension));
        xml.writeAttribute(QStringLiteral("ContentType"), QString::fromLatin1(type));
    }
    WriteOverride(xml, "/word/document.xml", Ooxml::CtDocumentMain);
    WriteOverride(xml, "/word/styles.xml", Ooxml::CtStyles);
    WriteOverride(xml, "/word/settings.xml", Ooxml::CtSettings);
    WriteOverride(xml, "/docProps/core.xml", Ooxml::CtCoreProperties);
    WriteOverride(xml, "/docProps/app.xml", Ooxml::CtExtendedProperties);
    xml.writeEndDocument();
    return data;
}

QByteArray DocxAppProperties()
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    // The part consists of its root element alone; no property is written into it.
    StartDocxPart(xml, QStringLiteral("Properties"), {Ns("", Ooxml::NsExtended), Ns("vt", Ooxml::NsVt)});
    xml.writeEndDocument();
    return data;
}

QByteArray DocxCoreProperties()
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    StartDocxPart(xml, QStringLiteral("cp:coreProperties"),
                  {Ns("xsi", Ooxml::NsXsi), Ns("dcmitype", Ooxml::NsDcmitype), Ns("dcterms", Ooxml::NsDcterms),
                   Ns("dc", Ooxml::NsDc), Ns("cp", Ooxml::NsCp)});
    xml.writeTextElement(QStringLiteral("dc:creator"), QStringLiteral("Brushwell"));
    xml.writeTextElement(QStringLiteral("cp:lastModifiedBy"), QStringLiteral("Brushwell"));
    xml.writeTextElement(QStringLiteral("cp:revision"), QStringLiteral("1"));
    // Both dates are the same constant, as a clock value would make two exports of one document
    // differ.
    WriteDate(xml, QStringLiteral("dcterms:created"));
    WriteDate(xml, QStringLiteral("dcterms:modified"));
    xml.writeEndDocument();
    return data;
}

QByteArray DocxSettings(bool MirrorMargins)
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    StartDocxPart(xml, QStringLiteral("w:settings"),
                  {Ns("mc", Ooxml::NsMc), Ns("sl", Ooxml::NsSl), Ns("w14", Ooxml::NsW14), Ns("w", Ooxml::NsW),
                   Ns("w10", Ooxml::NsW10), Ns("v", Ooxml::NsV), Ns("m", Ooxml::NsM), Ns("r", Ooxml::NsR),
                   Ns("o", Ooxml::NsO)});
    // Must come before any child, while the start tag of the root is still open. The value names a
    // prefix, so w14 has to stay among the declarations above even though no w14 element is
    // written here.
    xml.writeAttribute(QStringLiteral("mc:Ignorable"), QStringLiteral("w14"));
    // The element works by its presence alone, so without mirrored margins nothing is written.
    if (MirrorMargins)
        xml.writeEmptyElement(QStringLiteral("w:mirrorMargins"));
    xml.writeEndDocument();
    return data;
}

QByteArray DocxStyles(const QList<TBWParStyle>& Styles, const QStringList& UsedNames, const TDocxRunStyles& RunStyles)
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    StartDocxPart(xml, QStringLiteral("w:styles"),
                  {Ns("mc", Ooxml::NsMc), Ns("w14", Ooxml::NsW14), Ns("w", Ooxml::NsW), Ns("r", Ooxml::NsR)});
    xml.writeAttribute(QStringLiteral("mc:Ignorable"), QStringLiteral("w14"));
    // Keeps the order of Styles, not that of UsedNames. The name comparison is exact, case
    // included.
    for (const TBWParStyle& style : Styles) {
        if (!UsedNames.contains(style.StyleName))
            continue;
        xml.writeStartElement(QStringLiteral("w:style"));
        xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
        // The style's name serves as its id too, so a paragraph must refer to the style by exactly
        // this text.
        xml.writeAttribute(QStringLiteral("w:styleId"), style.StyleName);
        xml.writeEmptyElement(QStringLiteral("w:name"));
        xml.writeAttribute(QStringLiteral("w:val"), style.StyleName);
        xml.writeStartElement(QStringLiteral("w:pPr"));
        // Writes only the children of w:pPr, so the element is opened before the call and closed
        // after it.
        WriteDocxParProps(style, xml);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // Writes only formats that have been given a style name, so Settle must have run on RunStyles
    // before this call; otherwise no character style appears in the part.
    RunStyles.Write(xml);
    xml.writeEndDocument();
    return data;
}

QByteArray DocxDocumentRels()
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    StartDocxPart(xml, QStringLiteral("Relationships"), {Ns("", Ooxml::NsRelationships)});
    // Targets are relative to the word folder, where the document part lies.
    WriteRelationship(xml, "rId2", Ooxml::RelStyles, "styles.xml");
    WriteRelationship(xml, "rId4", Ooxml::RelSettings, "settings.xml");
    xml.writeEndDocument();
    return data;
}

QByteArray DocxPackageRels()
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    StartDocxPart(xml, QStringLiteral("Relationships"), {Ns("", Ooxml::NsRelationships)});
    // Targets are relative to the root of the package. The main document is found through its
    // relationship type, so neither the order of the entries nor their numbers matter.
    WriteRelationship(xml, "rId3", Ooxml::RelExtendedProperties, "docProps/app.xml");
    WriteRelationship(xml, "rId2", Ooxml::RelCoreProperties, "docProps/core.xml");
    WriteRelationship(xml, "rId1", Ooxml::RelOfficeDocument, "word/document.xml");
    xml.writeEndDocument();
    return data;
}
