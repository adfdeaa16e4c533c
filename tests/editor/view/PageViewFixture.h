#pragma once
// The editor window shown offscreen at a fixed size, with the painter's
// caret hand-over installed as the program installs it, over a document
// of plain words "w0" .. in paragraphs of 40.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>

#include "document/DocEditorServices.h"
#include "editor/view/PageView.h"
#include "editor/view/PageViewSizes.h"
#include "editor/window/EditorServices.h"
#include "tests/editor/EditorFixture.h"

// The main window, active or not.
class TMainFormWithActivity : public TRecordingMainForm {
public:
    bool MainFormActive() const override { return Active; }
    bool Active = false;
};

class PageViewWindowTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetMainFormServices(&m_mainWindow);
        InstallDocEditorServices();
    }

    void TearDown() override
    {
        SetDocEditorServices(nullptr);
        EditorTest::TearDown();
    }

    // The window at Width x Height with Words words (0: an empty document).
    TfrmDocViewer& Shown(int Words, int Width = 1000, int Height = 800)
    {
        TfrmDocViewer& editor = Editor();
        QList<int> ends;
        for (int i = 39; i < Words; i += 40)
            ends.append(i);
        for (int i = 0; i < Words; ++i)
            AddWord(QStringLiteral("w%1").arg(i));
        for (int i : ends)
            Doc().Words.GetItem(i)->SetEndParagraph(true);
        editor.show();
        editor.resize(Width, Height);
        Settle();
        editor.RefreshViews(-1, false, false);
        return editor;
    }

    void Resize(int Width, int Height)
    {
        Editor().resize(Width, Height);
        Settle();
    }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    TPageView& View() { return *Editor().lstPreview; }

    // The viewport painted, as the screen would show it.
    QImage Paint() { return View().viewport()->grab().toImage(); }

    // The row that shows word Word's line.
    int RowOfWord(int Word) { return Doc().GetLineOfWord(Word, Editor().SimpleView); }

    // The viewport point Dx pixels right of word Word's left edge, halfway
    // down its row; the view must have painted the word.
    QPoint PointAt(int Word, int Dx)
    {
        const QRect cell = View().PageCell(RowOfWord(Word));
        return QPoint(cell.left() + Doc().Words[Word]->Metrics(msDrawing).X + Dx, cell.center().y());
    }

    QPoint MiddleOf(int Word) { return PointAt(Word, Doc().Words[Word]->Metrics(msDrawing).Width / 2); }

    void Click(const QPoint& Place, Qt::MouseButton Button = Qt::LeftButton,
               Qt::KeyboardModifiers Modifiers = Qt::NoModifier, QEvent::Type Type = QEvent::MouseButtonPress)
    {
        QWidget* viewport = View().viewport();
        QMouseEvent event(Type, Place, viewport->mapToGlobal(Place), Button, Button, Modifiers);
        QApplication::sendEvent(viewport, &event);
    }

    TMainFormWithActivity m_mainWindow;
};
