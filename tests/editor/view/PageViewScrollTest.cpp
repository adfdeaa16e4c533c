// The page view's scrolling with real events: pages that Paste Special
// adds are in the scroll range at once, and a wheel scroll leaves nothing
// on the screen that a fresh paint would not show (no caret bar where the
// caret stood before).
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "dictionary/chardata/CharDataModule.h"
#include "editor/dialogs/DocPasteForm.h"
#include "tests/editor/view/PageViewFixture.h"
#include "tests/support/CapturingClipboard.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/DialogAnswer.h"

namespace {

class PageViewScrollTest : public PageViewWindowTest {
protected:
    void SetUp() override
    {
        PageViewWindowTest::SetUp();
        // The import of pasted text reads the character data.
        FreeCharData();
        QString error;
        ASSERT_TRUE(WriteCharDataFixture(SharedFolder, SampleCharDataSources(), error)) << error.toStdString();
        // A bar that does not blink between the two pictures compared.
        m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }

    void TearDown() override
    {
        QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
        FreeDocPasteForm();
        PageViewWindowTest::TearDown();
        FreeCharData();
    }

    // The editor shown and active with Words words.
    void ShownActive(int Words)
    {
        Shown(Words);
        Editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    }

    // Notches of the mouse wheel over the page, downwards when positive.
    void Wheel(int Notches)
    {
        QWidget* viewport = View().viewport();
        const QPoint at = viewport->rect().center();
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120 * Notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
        Settle();
    }

    // What the screen shows of the viewport, and what a fresh paint of it
    // draws.
    QImage OnScreen()
    {
        QWidget* viewport = View().viewport();
        const QPoint origin = viewport->mapTo(&Editor(), QPoint(0, 0));
        return Editor()
            .screen()
            ->grabWindow(Editor().winId(), origin.x(), origin.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage Fresh() { return Paint().convertToFormat(QImage::Format_RGB32); }

    TScopedCapturingClipboard Board;
    int m_flashTime = 0;
};

TEST_F(PageViewScrollTest, PagesAddedByPasteSpecialCanBeScrolledTo)
{
    ShownActive(30);
    ASSERT_EQ(Doc().GetPageCount(), 1);
    View().setFocus();
    QTest::keyClick(View().viewport(), Qt::Key_End, Qt::ControlModifier);
    QString text;
    for (int i = 0; i < 40; ++i)
        text += u"aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp\r\n"_s;
    Board.Board.PlacedText = text;
    AnswerNextDialog<TfrmDocPaste>([](TfrmDocPaste* form) { form->btnOK->click(); });
    Trigger("pmiPasteSpecial");
    Settle();
    ASSERT_GT(Doc().GetPageCount(), 1);
    ASSERT_EQ(View().RowCount(), Doc().Rows.size());
    EXPECT_EQ(View().verticalScrollBar()->maximum(), View().TotalHeight() - View().viewport()->height());
    // The wheel reaches the last row of the last page.
    for (int i = 0; i < 1000 && View().verticalScrollBar()->value() < View().verticalScrollBar()->maximum(); ++i)
        Wheel(1);
    EXPECT_EQ(View().RowAt(View().viewport()->height() - 1), View().RowCount() - 1);
}

TEST_F(PageViewScrollTest, AWheelScrollLeavesNoCaretBarBehind)
{
    ShownActive(300);
    // The caret after the last word of a line in view, put there by a
    // click right of it.
    const int row = RowOfWord(150);
    const int word = Doc().Lines[Doc().Rows[row].Line].LastWord;
    View().ScrollToRow(row);
    Settle();
    Click(PointAt(word, Doc().Words[word]->Metrics(msDrawing).Width + 20));
    Settle();
    ASSERT_EQ(Doc().GetCaretMode(), 2);
    ASSERT_TRUE(View().CaretBarShown());
    for (const bool mainActive : {false, true}) {
        // The main window activated behind the editor's back: it is not told.
        m_mainWindow.Active = mainActive;
        for (const int notches : {1, 1, -1, 3, -2, -2}) {
            const QRect bar = View().VisibleCaretBar();
            Wheel(notches);
            const QImage screen = OnScreen();
            const QImage fresh = Fresh();
            ASSERT_EQ(screen.size(), fresh.size());
            if (!bar.isNull())
                EXPECT_EQ(screen.copy(bar), fresh.copy(bar)) << "where the bar stood, " << notches << " notches";
            EXPECT_EQ(screen, fresh) << mainActive << ", " << notches << " notches";
        }
    }
}

}  // namespace
