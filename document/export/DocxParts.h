#pragma once
// The fixed parts of the DOCX package and the parts built from the
// document's settings rather than its words.
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QXmlStreamWriter>

#include "foundation/DocumentRecords.h"

class TDocxRunStyles;

// Starts a part: the declaration (version 1.0, UTF-8, standalone) and the
// root element with the namespace declarations given as prefix, URI pairs
// (an empty prefix declares the default namespace).
void StartDocxPart(QXmlStreamWriter& Xml, const QString& Root, const QList<QPair<QString, QString>>& Namespaces);

QByteArray DocxContentTypes();
QByteArray DocxAppProperties();
QByteArray DocxCoreProperties();
QByteArray DocxSettings(bool MirrorMargins);
// One paragraph style for each style of Styles whose name is in UsedNames,
// then the character styles of the runs.
QByteArray DocxStyles(const QList<TBWParStyle>& Styles, const QStringList& UsedNames, const TDocxRunStyles& RunStyles);
QByteArray DocxDocumentRels();
QByteArray DocxPackageRels();
