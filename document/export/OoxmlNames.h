/*
 * Holds the fixed identifiers that a DOCX writer puts into its XML parts, as string literals that
 * live as long as the program. Consumers compare them character by character and do not fetch
 * them, so a changed letter, slash or year makes a different name. Being inline constexpr, each
 * has a single definition however many sources include the header.
 */
#pragma once
// The names of ECMA-376 (Office Open XML) that the DOCX package uses:
// namespace URIs, relationship types and content types.

namespace Ooxml {

// Namespaces by the prefix the parts declare them with.
inline constexpr const char* NsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// For attributes such as r:id inside a part, which point at an entry of that part's relationships.
// The entries themselves are elements in NsRelationships; the two are not interchangeable.
inline constexpr const char* NsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* NsMc = "http://schemas.openxmlformats.org/markup-compatibility/2006";
inline constexpr const char* NsM = "http://schemas.openxmlformats.org/officeDocument/2006/math";
inline constexpr const char* NsWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char* NsSl = "http://schemas.openxmlformats.org/schemaLibrary/2006/main";
// The older Office and VML namespaces are URNs rather than web addresses; they are just as opaque
// and must match exactly.
inline constexpr const char* NsO = "urn:schemas-microsoft-com:office:office";
inline constexpr const char* NsV = "urn:schemas-microsoft-com:vml";
inline constexpr const char* NsW10 = "urn:schemas-microsoft-com:office:word";
// Microsoft extensions beyond the base standard. A part that uses such a prefix normally lists it
// in mc:Ignorable, from NsMc, so that readers without the extension can skip it; a listed prefix
// must also be declared.
inline constexpr const char* NsW14 = "http://schemas.microsoft.com/office/word/2010/wordml";
inline constexpr const char* NsWp14 = "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing";
inline constexpr const char* NsWpc = "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas";
inline constexpr const char* NsWpg = "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup";
inline constexpr const char* NsWpi = "http://schemas.microsoft.com/office/word/2010/wordprocessingInk";
inline constexpr const char* NsWne = "http://schemas.microsoft.com/office/word/2006/wordml";
inline constexpr const char* NsWps = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
inline constexpr const char* NsExtended = "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
inline constexpr const char* NsVt = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
inline constexpr const char* NsCp = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
inline constexpr const char* NsDc = "http://purl.org/dc/elements/1.1/";
inline constexpr const char* NsDcterms = "http://purl.org/dc/terms/";
inline constexpr const char* NsDcmitype = "http://purl.org/dc/dcmitype/";
// Needed for xsi:type, which marks the dcterms dates of the core properties as W3CDTF.
inline constexpr const char* NsXsi = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* NsContentTypes = "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr const char* NsRelationships = "http://schemas.openxmlformats.org/package/2006/relationships";

// Relationship types.
inline constexpr const char* RelStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
// Most of these types are NsR plus a slash and a name, here "/settings".
inline constexpr const char* RelSettings = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
inline constexpr const char* RelExtendedProperties =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
// This one lies under package/2006, not officeDocument/2006, so it cannot be built from NsR.
inline constexpr const char* RelCoreProperties =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr const char* RelOfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";

// Content types.
inline constexpr const char* CtRelationships = "application/vnd.openxmlformats-package.relationships+xml";
inline constexpr const char* CtXml = "application/xml";
// The main part's type also tells a plain document from a template or a macro-enabled file.
inline constexpr const char* CtDocumentMain =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr const char* CtStyles = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
inline constexpr const char* CtSettings = "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
inline constexpr const char* CtCoreProperties = "application/vnd.openxmlformats-package.core-properties+xml";
inline constexpr const char* CtExtendedProperties = "application/vnd.openxmlformats-officedocument.extended-properties+xml";

} // namespace Ooxml
