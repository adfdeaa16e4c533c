/*
 * Turns the PDF's object graph into plain values that a test can compare. ReadPdf fetches the page
 * objects once, and DestOf looks page references up in that list to give page numbers from 0.
 * Missing or wrongly typed entries mostly become defaults (empty text, 0 or -1) rather than
 * errors. An exception ends the reading and fills Error, so test Error before relying on the other
 * fields.
 */
#pragma once
// Reads a PDF back with libqpdf, as a viewer would find it: page sizes,
// document information, the outline tree, the named destinations and the
// link annotations.
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>

struct TReadDest {
    int Page = -1;   // from 0; -1 when the array names no page of the PDF
    double Y = 0;
    // Y is compared exactly, with no tolerance.
    bool operator==(const TReadDest&) const = default;
};

struct TReadOutline {
    QString Title;
    int Level = 0;   // depth in the tree, 0 at the top
    TReadDest Dest;
};

struct TReadLink {
    int Page = -1;
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
    QString Dest;
    // Stays -1 when /Border is absent or has fewer than three entries; fractions are cut off.
    int Border = -1;   // the border width of /Border
};

struct TReadPdf {
    QString Error;   // empty when the file was read
    QList<QSizeF> PageSizes;
    QString Title, Author, Creator;
    // The number as stored in the file, not the size of Outlines, so a test can compare the two.
    int OutlineCount = 0;   // /Count of /Outlines
    QList<TReadOutline> Outlines;   // depth first
    QMap<QString, TReadDest> Dests;
    QList<TReadLink> Links;
};

namespace PdfReadBack {

inline QString TextOf(QPDFObjectHandle Object)
{
    return Object.isString() ? QString::fromStdString(Object.getUTF8Value()) : QString();
}

inline double NumberOf(QPDFObjectHandle Object)
{
    return Object.isNumber() ? Object.getNumericValue() : 0;
}

// Expects the form [page /XYZ left top zoom]: with a top of 700, Y becomes 700, measured in PDF
// coordinates from below. The kind of destination is not checked. Anything but an array of at
// least four entries gives the default.
inline TReadDest DestOf(QPDFObjectHandle Array, std::vector<QPDFObjectHandle>& Pages)
{
    TReadDest dest;
    if (!Array.isArray() || Array.getArrayNItems() < 4)
        return dest;
    for (size_t p = 0; p < Pages.size(); ++p)
        if (Pages[p].getObjGen() == Array.getArrayItem(0).getObjGen())
            dest.Page = int(p);
    dest.Y = NumberOf(Array.getArrayItem(3));
    return dest;
}

inline void ReadOutlines(QPDFObjectHandle First, int Level, std::vector<QPDFObjectHandle>& Pages,
                         QList<TReadOutline>& Out)
{
    // A missing /Next reads as null, which ends the loop. Children are appended right after their
    // parent: A with child B, followed by C, gives levels 0, 1, 0.
    for (QPDFObjectHandle item = First; item.isDictionary(); item = item.getKey("/Next")) {
        Out.append({TextOf(item.getKey("/Title")), Level, DestOf(item.getKey("/Dest"), Pages)});
        ReadOutlines(item.getKey("/First"), Level + 1, Pages, Out);
    }
}

} // namespace PdfReadBack

inline TReadPdf ReadPdf(const QString& FileName)
{
    using namespace PdfReadBack;
    TReadPdf result;
    try {
        QPDF pdf;
        pdf.processFile(FileName.toLocal8Bit().constData());
        std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
        for (size_t p = 0; p < pages.size(); ++p) {
            // Only the page's own /MediaBox is looked at; without a valid one qpdf returns a zero
            // rectangle and the size is 0 by 0.
            const QPDFObjectHandle::Rectangle box = pages[p].getKey("/MediaBox").getArrayAsRectangle();
            result.PageSizes.append(QSizeF(box.urx - box.llx, box.ury - box.lly));
            QPDFObjectHandle annots = pages[p].getKey("/Annots");
            for (int i = 0; annots.isArray() && i < annots.getArrayNItems(); ++i) {
                QPDFObjectHandle annot = annots.getArrayItem(i);
                const QPDFObjectHandle::Rectangle rect = annot.getKey("/Rect").getArrayAsRectangle();
                QPDFObjectHandle border = annot.getKey("/Border");
                if (!border.isArray() || border.getArrayNItems() < 3)
                    border = QPDFObjectHandle::newNull();
                // Entries are made whatever the annotation's subtype. Dest is filled only from a
                // string /Dest and is otherwise empty.
                result.Links.append({int(p), rect.llx, rect.lly, rect.urx, rect.ury, TextOf(annot.getKey("/Dest")),
                                     border.isArray() ? int(NumberOf(border.getArrayItem(2))) : -1});
            }
        }
        QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
        if (!info.isDictionary())
            info = QPDFObjectHandle::newDictionary();
        result.Title = TextOf(info.getKey("/Title"));
        result.Author = TextOf(info.getKey("/Author"));
        result.Creator = TextOf(info.getKey("/Creator"));
        QPDFObjectHandle outlines = pdf.getRoot().getKey("/Outlines");
        if (outlines.isDictionary()) {
            result.OutlineCount = int(NumberOf(outlines.getKey("/Count")));
            ReadOutlines(outlines.getKey("/First"), 0, pages, result.Outlines);
        }
        QPDFObjectHandle names = pdf.getRoot().getKey("/Names");
        QPDFObjectHandle dests = names.isDictionary() ? names.getKey("/Dests") : QPDFObjectHandle::newNull();
        // The helper flattens the name tree, however deeply it is split, into one map.
        if (dests.isDictionary())
            for (const auto& [name, dest] : QPDFNameTreeObjectHelper(dests, pdf).getAsMap())
                result.Dests.insert(QString::fromStdString(name), DestOf(dest, pages));
    } catch (const std::exception& e) {
        // What was read before the exception stays in the result.
        result.Error = QString::fromLocal8Bit(e.what());
    }
    return result;
}
