#pragma once
// A PDF document written page by page: every page is drawn through the
// canvas it hands out, and the navigation the drawing cannot express
// (outline entries, named destinations, link annotations, the author) is
// recorded beside the pages and added in one pass when the file is saved.
//
// Pages are drawn at 1152 pixels per inch: 12 pixels per 96-dpi layout
// unit and 16 per point, so that layout positions and font sizes in whole
// points become whole pixels and no text position is rounded on its way
// into the PDF.
#include <QBuffer>
#include <QList>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;
class QPdfWriter;
class TCanvas;
class TPdfCanvas;

constexpr int PdfPixelsPerInch = 1152;

// A rectangle on a page, in points from the page's bottom-left corner.
struct TPdfRect {
    double Left = 0;
    double Bottom = 0;
    double Right = 0;
    double Top = 0;
};

class TBWPdfDocument {
public:
    // One outline entry, named destination or link of a page; y and
    // rectangles in points from the page bottom.
    struct TOutlineEntry {
        QString Title;
        int Level = 0;
        double Y = 0;
    };
    struct TDestination {
        QString Name;
        double Y = 0;
    };
    struct TLink {
        TPdfRect Rect;
        QString Destination;
    };
    struct TPageRecord {
        QList<TOutlineEntry> Outlines;
        QList<TDestination> Destinations;
        QList<TLink> Links;
    };

    TBWPdfDocument();
    ~TBWPdfDocument();
    TBWPdfDocument(const TBWPdfDocument&) = delete;
    TBWPdfDocument& operator=(const TBWPdfDocument&) = delete;

    // Document information; set before the first page.
    void SetTitle(const QString& Title);
    void SetCreator(const QString& Creator);
    void SetAuthor(const QString& Author) { m_author = Author; }
    // Link annotations get a visible one-point border.
    void SetLinkBorder(bool Value) { m_linkBorder = Value; }
    bool LinkBorder() const { return m_linkBorder; }

    // Starts a page of Size (as given: portrait) turned when Landscape,
    // and gives the canvas to draw it on, valid until the next page or
    // the save.
    TCanvas& AddPage(const QPageSize& Size, bool Landscape);
    int PageCount() const { return int(m_pages.size()); }
    // The size of the current page in points, oriented.
    QSizeF PageSizePoints() const { return m_pageSize; }

    // Navigation of the current page (ignored before the first page).
    void AddOutline(const QString& Title, int Level, double Y);
    void AddDestination(const QString& Name, double Y);
    void AddLink(const TPdfRect& Rect, const QString& Destination);
    const QList<TPageRecord>& Pages() const { return m_pages; }

    // Finishes the pages, adds the navigation and the author, and writes
    // the file atomically: FileName is replaced only by a whole file.
    // False, with the reason in Error, otherwise (a document without
    // pages is never saved). No page can be added afterwards.
    bool SaveToFile(const QString& FileName, QString& Error);

private:
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<TPdfCanvas> m_canvas;
    QList<TPageRecord> m_pages;
    QSizeF m_pageSize;
    QString m_author;
    bool m_linkBorder = false;
    bool m_finished = false;
};
