// The editor's status bar: panel 0 counts the words (or shows a temporary
// message), panel 1 the checked or unchecked words; a click on panel 1
// goes to the next unchecked word.
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/window/StatusTexts.h"

namespace {

// The list keeps its counts as the document changes: a caret move in a
// book counts nothing.
TStatusCounts CountDocumentWords(const TBWDocument& Doc)
{
    TStatusCounts counts;
    counts.WordCount = Doc.Words.Count();
    counts.CheckedCount = Doc.Words.CheckedCount();
    return counts;
}

QLabel* MakePanel(QStatusBar* bar, const char* name, QObject* clicks)
{
    auto* panel = new QLabel(bar);
    panel->setObjectName(QLatin1String(name));
    panel->setTextFormat(Qt::PlainText);
    panel->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(panel);
    panel->installEventFilter(clicks);
    return panel;
}

}  // namespace

void TfrmDocViewer::SetUpStatusBar()
{
    stbDocumentPanel0 = MakePanel(stbDocument, "stbDocumentPanel0", this);
    stbDocumentPanel1 = MakePanel(stbDocument, "stbDocumentPanel1", this);
    stbDocumentPanel1->setCursor(Qt::PointingHandCursor);
    tmStatBar = new QTimer(this);
    tmStatBar->setObjectName(QStringLiteral("tmStatBar"));
    tmStatBar->setSingleShot(true);
    connect(tmStatBar, &QTimer::timeout, this, &TfrmDocViewer::tmStatBarTimer);
}

void TfrmDocViewer::RefreshStatusbar()
{
    TStatusCounts counts = CountDocumentWords(*GetCurrentDocument());
    counts.VisibleGridRows = GridVisibleRowCount();
    counts.GridShown = DocGridPanelHeight() > pnlDocGrid->minimumHeight();
    stbDocumentPanel0->setText(StatusWordsText(counts));
    stbDocumentPanel1->setText(StatusCheckedText(counts));
}

void TfrmDocViewer::ShowStatusMessage(const QString& Text, int Milliseconds)
{
    tmStatBar->stop();
    stbDocumentPanel0->setText(QLatin1Char(' ') + Text.trimmed());
    if (Milliseconds > 0 && !Text.isEmpty())
        tmStatBar->start(Milliseconds);
}

void TfrmDocViewer::tmStatBarTimer()
{
    tmStatBar->stop();
    stbDocumentPanel0->clear();
}

void TfrmDocViewer::stbDocumentPanelClick(int Panel)
{
    if (Panel == 1)
        actSelectNextUncheckedExecute();
}

bool TfrmDocViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == stbDocumentPanel1)
        stbDocumentPanelClick(1);
    return QMainWindow::eventFilter(watched, event);
}
