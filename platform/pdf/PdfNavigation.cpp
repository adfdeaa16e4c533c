/*
 * Adds destinations, an outline, links and an author to a finished PDF held in memory.
 * AddPdfNavigation parses the bytes, checks that there is one record per page, lets the text maps
 * be mended, runs the four Add and Set steps on the same QPDF object and writes the result to
 * memory. Page p of the PDF and record p of the navigation belong together throughout, which is
 * why the page count is checked before any step runs. Links name their targets as strings, and the
 * name tree written from the same records resolves them.
 */
#include "platform/pdf/PdfNavigation.h"

#include <QSet>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

#include "platform/pdf/PdfTextMaps.h"

namespace {

using TPages = std::vector<QPDFObjectHandle>;
constexpr int MaxOutlineLevel = 5;

QPDFObjectHandle Text(const QString& Value)
{
    // toStdString gives UTF-8, which is the form newUnicodeString expects.
    return QPDFObjectHandle::newUnicodeString(Value.toStdString());
}

QPDFObjectHandle Number(double Value)
{
    // At most two decimals, trailing zeros trimmed: 72.0 is written as 72 and 12.5 as 12.5.
    return QPDFObjectHandle::newReal(Value, 2, true);
}

// [page /XYZ 0 y null]: the top of the view at y, left and zoom kept.
QPDFObjectHandle Destination(const QPDFObjectHandle& Page, double Y)
{
    return QPDFObjectHandle::newArray(
        {Page, QPDFObjectHandle::newName("/XYZ"), QPDFObjectHandle::newInteger(0), Number(Y), QPDFObjectHandle::newNull()});
}

// The /Dests name tree; a name given twice keeps its first place.
void AddDestinations(QPDF& Pdf, const TPages& Pages, const TPdfNavigation& Navigation)
{
    QPDFNameTreeObjectHelper tree = QPDFNameTreeObjectHelper::newEmpty(Pdf);
    // Inserting a name again would replace its value in the tree, so the names already written are
    // tracked here to let the first one win.
    QSet<QString> written;
    for (size_t p = 0; p < Pages.size(); ++p)
        for (const auto& dest : Navigation.Pages[int(p)].Destinations) {
            if (written.contains(dest.Name))
                continue;
            written.insert(dest.Name);
            tree.insert(dest.Name.toStdString(), Destination(Pages[p], dest.Y));
        }
    // Without destinations the document catalog stays untouched.
    if (written.isEmpty())
        return;
    QPDFObjectHandle root = Pdf.getRoot();
    // An existing /Names dictionary is kept, since it may hold other trees; only its /Dests entry
    // is replaced.
    if (!root.getKey("/Names").isDictionary())
        root.replaceKey("/Names", Pdf.makeIndirectObject(QPDFObjectHandle::newDictionary()));
    root.getKey("/Names").replaceKey("/Dests", tree.getObjectHandle());
}

// One outline entry with the place of its parent among the entries (-1 for
// the top level) and its children.
struct TOutlineItem {
    // An indirect object, so that parent, sibling and child entries can refer to one another in
    // circles.
    QPDFObjectHandle Dict;
    int Level = 0;
    // Parent and Children are positions in the item list, not pointers, because the list still
    // grows while they are recorded.
    int Parent = -1;
    std::vector<int> Children;
    // Entries below this one at any depth, not just its direct children.
    int Descendants = 0;
};

// Links the children of one node: /Parent, /First, /Last, /Prev, /Next.
void LinkChildren(QPDFObjectHandle Parent, const std::vector<int>& Children, std::vector<TOutlineItem>& Items)
{
    if (Children.empty())
        return;
    Parent.replaceKey("/First", Items[Children.front()].Dict);
    Parent.replaceKey("/Last", Items[Children.back()].Dict);
    for (size_t i = 0; i < Children.size(); ++i) {
        // The handle shares its object with the item, so keys set through this copy reach the
        // entry itself.
        QPDFObjectHandle item = Items[Children[i]].Dict;
        item.replaceKey("/Parent", Parent);
        // The first child gets no /Prev and the last no /Next; a missing key marks the end of the
        // chain.
        if (i > 0)
            item.replaceKey("/Prev", Items[Children[i - 1]].Dict);
        if (i + 1 < Children.size())
            item.replaceKey("/Next", Items[Children[i + 1]].Dict);
    }
}

// The outline tree, every entry open. An entry nests under the nearest
// earlier entry of a lower level, so a level that jumps (0, then 3) still
// has a parent.
void AddOutlines(QPDF& Pdf, const TPages& Pages, const TPdfNavigation& Navigation)
{
    std::vector<TOutlineItem> items;
    // The open list is the path from a top-level entry down to the latest one, with levels
    // strictly rising along it.
    std::vector<int> top, open;
    for (size_t p = 0; p < Pages.size(); ++p)
        for (const auto& entry : Navigation.Pages[int(p)].Outlines) {
            TOutlineItem item;
            // Levels outside 0 to 5 are clamped: -2 becomes 0 and 9 becomes 5.
            item.Level = qBound(0, entry.Level, MaxOutlineLevel);
            item.Dict = Pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            item.Dict.replaceKey("/Title", Text(entry.Title));
            item.Dict.replaceKey("/Dest", Destination(Pages[p], entry.Y));
            // Entries at the same or a deeper level cannot be the parent. With levels 0, 3, 1 the
            // second nests under the first; the third removes the second from the path and nests
            // under the first too.
            while (!open.empty() && items[open.back()].Level >= item.Level)
                open.pop_back();
            item.Parent = open.empty() ? -1 : open.back();
            // The position the item takes when it is appended below; nothing may be added to the
            // list in between.
            const int index = int(items.size());
            (item.Parent < 0 ? top : items[item.Parent].Children).push_back(index);
            // Each ancestor up to the top counts the new entry. For levels 0, 1, 2 the first ends
            // with 2 descendants, the second with 1 and the third with 0.
            for (int up = item.Parent; up >= 0; up = items[up].Parent)
                ++items[up].Descendants;
            items.push_back(item);
            open.push_back(index);
        }
    if (items.empty())
        return;
    QPDFObjectHandle outlines = Pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    // A positive count means open. With every entry open, all of them are visible, so the root
    // counts the whole list.
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(qint64(items.size())));
    // Linking waits until all entries exist, because /Last and /Next point forward.
    LinkChildren(outlines, top, items);
    for (TOutlineItem& item : items) {
        LinkChildren(item.Dict, item.Children, items);
        if (item.Descendants > 0)
            item.Dict.replaceKey("/Count", QPDFObjectHandle::newInteger(item.Descendants));
    }
    Pdf.getRoot().replaceKey("/Outlines", outlines);
}

void AddLinks(QPDF& Pdf, const TPages& Pages, const TPdfNavigation& Navigation)
{
    // The width is written even when it is 0, as a viewer draws a border of width 1 when /Border
    // is absent.
    const int borderWidth = Navigation.LinkBorder ? 1 : 0;
    for (size_t p = 0; p < Pages.size(); ++p) {
        const auto& links = Navigation.Pages[int(p)].Links;
        if (links.isEmpty())
            continue;
        QPDFObjectHandle page = Pages[p];
        // Annotations the page already has are kept and the links are appended after them.
        if (!page.getKey("/Annots").isArray())
            page.replaceKey("/Annots", QPDFObjectHandle::newArray());
        QPDFObjectHandle annots = page.getKey("/Annots");
        for (const auto& link : links) {
            QPDFObjectHandle annot = QPDFObjectHandle::newDictionary();
            annot.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
            annot.replaceKey("/Subtype", QPDFObjectHandle::newName("/Link"));
            // PDF order: lower left corner, then upper right.
            annot.replaceKey("/Rect", QPDFObjectHandle::newArray({Number(link.Rect.Left), Number(link.Rect.Bottom),
                                                                  Number(link.Rect.Right), Number(link.Rect.Top)}));
            annot.replaceKey("/Border", QPDFObjectHandle::newArray({QPDFObjectHandle::newInteger(0),
                                                                    QPDFObjectHandle::newInteger(0),
                                                                    QPDFObjectHandle::newInteger(borderWidth)}));
            // A string rather than an array makes this a named destination, looked up in the
            // /Dests tree. Nothing here checks that the name exists.
            annot.replaceKey("/Dest", Text(link.Destination));
            annots.appendItem(Pdf.makeIndirectObject(annot));
        }
    }
}

void SetAuthor(QPDF& Pdf, const QString& Author)
{
    if (Author.isEmpty())
        return;
    QPDFObjectHandle trailer = Pdf.getTrailer();
    // Other document information, if there is any, stays as it is.
    if (!trailer.getKey("/Info").isDictionary())
        trailer.replaceKey("/Info", Pdf.makeIndirectObject(QPDFObjectHandle::newDictionary()));
    trailer.getKey("/Info").replaceKey("/Author", Text(Author));
}

} // namespace

bool AddPdfNavigation(const QByteArray& Pdf, const TPdfNavigation& Navigation, QByteArray& Output, QString& Error)
{
    // qpdf reports unreadable input and failed writes by throwing; the handler turns that into
    // Error and false.
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // The name only labels qpdf's messages. The bytes are not copied, so Pdf must stay alive
        // as long as the QPDF object.
        pdf.processMemoryFile("export.pdf", Pdf.constData(), size_t(Pdf.size()));
        const TPages pages = pdf.getAllPages();
        if (pages.size() != size_t(Navigation.Pages.size())) {
            Error = QStringLiteral("the PDF has %1 pages, %2 were drawn").arg(pages.size()).arg(Navigation.Pages.size());
            return false;
        }
        MendRadicalTextMaps(pdf, Navigation.Glyphs);
        AddDestinations(pdf, pages, Navigation);
        AddOutlines(pdf, pages, Navigation);
        AddLinks(pdf, pages, Navigation);
        SetAuthor(pdf, Navigation.Author);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // The file identifier is derived from the content instead of the time, so equal input
        // gives equal output. It must be set before write.
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        // Copies the bytes out of qpdf's buffer. Output is assigned only here, so a failure leaves
        // it as the caller passed it.
        Output = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
        return true;
    } catch (const std::exception& e) {
        Error = QString::fromLocal8Bit(e.what());
        return false;
    }
}
