// The commands of the "View" page: the zoom percentages of the zoom
// button's popup, the fit modes, Zoom In and Zoom Out, and the switch
// between print view and simple view. Each goes through ViewChanged, so
// the line at the top of the view stays there.
#include <QAction>
#include <QMenu>
#include <algorithm>

#include "document/BWDocuments.h"
#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/view/PageViewSizes.h"

namespace {

// Zoom In and Zoom Out step by this many percent.
constexpr int ZoomStep = 5;

// The percentage a zoom item carries; 0 for the other items.
int ItemZoom(const QAction* Item)
{
    return Item->property("Tag").toInt();
}

}  // namespace

void TfrmDocViewer::ZoomClick(QAction* Item)
{
    SetZoomMode(zmFixed);
    GetCurrentDocument()->SetPreviewZoom(ItemZoom(Item));
    ViewChanged();
}

void TfrmDocViewer::ZoomToWidth()
{
    SetZoomMode(zmPageWidth);
    ViewChanged();
}

void TfrmDocViewer::pmiZoomPageClick()
{
    SetZoomMode(zmWholePage);
    ViewChanged();
}

void TfrmDocViewer::btnZoomInClick()
{
    SetZoomMode(zmFixed);
    TBWDocument* doc = GetCurrentDocument();
    if (doc->PreviewZoom < MaxPreviewZoom)
        doc->SetPreviewZoom(std::min(doc->PreviewZoom + ZoomStep, MaxPreviewZoom));
    ViewChanged();
}

void TfrmDocViewer::btnZoomOutClick()
{
    SetZoomMode(zmFixed);
    TBWDocument* doc = GetCurrentDocument();
    if (doc->PreviewZoom > MinPreviewZoom)
        doc->SetPreviewZoom(std::max(doc->PreviewZoom - ZoomStep, MinPreviewZoom));
    ViewChanged();
}

void TfrmDocViewer::TogglePrintView()
{
    TBWDocument& doc = *GetCurrentDocument();
    if (!SimpleView && (doc.ShowLineNumbers || doc.ShowWordNumbers || doc.ShowCharNumbers)) {
        // The numbers the draft view takes off go in an undo step of their
        // own: outside the history, Undo then Redo brought them back once
        // the print view was shown again.
        TEditScope edit(doc);
        SetSimpleView(true);
    } else {
        SetSimpleView(!SimpleView);
    }
    // The whole document is laid out again by the refresh.
    GetCurrentDocument()->SetLayoutDirty(true);
    ViewChanged();
}

void TfrmDocViewer::pmZoomPopup()
{
    pmiZoomWidth->setEnabled(!SimpleView);
    pmiZoomPage->setEnabled(!SimpleView);
    const int zoom = GetCurrentDocument()->PreviewZoom;
    for (QAction* item : pmZoom->actions())
        if (ItemZoom(item) > 0)
            item->setChecked(ItemZoom(item) == zoom);
}
