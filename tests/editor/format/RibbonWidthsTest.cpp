// The editor's ribbon at its default width and wider: on every page each
// control is as wide as its caption or contents need, the groups that do
// not fit folding into compact buttons; the "Paragraph" group's drop-down
// holds its controls whole, and folding disables its style list until the
// ribbon is next updated.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "tests/editor/format/FormatFixture.h"

namespace {

class RibbonWidthsTest : public FormatWindowTest {
protected:
    void ShowAt(int Width)
    {
        Editor().resize(Width, 600);
        Editor().show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // The visible controls under Area narrower than their text or
    // contents need, and the full groups narrower than their items.
    static QStringList Clipped(QWidget* Area)
    {
        QStringList clipped;
        for (QWidget* widget : Area->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            int needed = 0;
            const auto* button = qobject_cast<QToolButton*>(widget);
            if ((button && button->toolButtonStyle() != Qt::ToolButtonIconOnly) || qobject_cast<QLabel*>(widget))
                needed = widget->sizeHint().width();
            else if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget))
                needed = widget->minimumSizeHint().width();
            else if (auto* group = qobject_cast<TRibbonGroup*>(widget))
                needed = group->IsCompact() ? group->CompactWidth() : group->FullWidth();
            if (widget->width() < needed) {
                clipped.append(QStringLiteral("%1 \"%2\" %3 < %4")
                                   .arg(widget->objectName(), button ? button->text() : QString())
                                   .arg(widget->width())
                                   .arg(needed));
            }
        }
        return clipped;
    }

    TRibbonGroup* Paragraph() { return Widget<TRibbonGroup>(QStringLiteral("tlbParagraphFormat")); }
};

TEST_F(RibbonWidthsTest, EveryCaptionShowsWholeAtTheDefaultWidthAndWider)
{
    for (const int width : {800, 1024, 1600}) {
        ShowAt(width);
        for (int page = 0; page < Editor().tbcMain->PageCount(); ++page) {
            Editor().tbcMain->SetCurrentPage(page);
            QApplication::processEvents();
            EXPECT_EQ(Clipped(Editor().tbcMain->Page(page)), QStringList()) << width << " px, page " << page;
        }
        // Wide, nothing folds.
        if (width == 1600)
            for (const TRibbonGroup* group : Editor().tbcMain->Groups())
                EXPECT_FALSE(group->IsCompact()) << group->objectName().toStdString();
    }
}

TEST_F(RibbonWidthsTest, TheCompactParagraphGroupDropsDownWholeAndItsStyleListWaitsForTheNextUpdate)
{
    Select(0, 1);
    ShowAt(800);
    Editor().tbcMain->SetCurrentPage(0);
    Paragraph()->SetCompact(false);
    Paragraph()->SetCompact(true);
    EXPECT_FALSE(Editor().cboParStyle->isEnabled());
    Editor().UpdateRibbon();
    EXPECT_TRUE(Editor().cboParStyle->isEnabled());

    QStringList clipped{QStringLiteral("not shown")};
    QTimer::singleShot(0, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isAncestorOf(Editor().cboParStyle));
        EXPECT_TRUE(Widget<QToolButton>(QStringLiteral("btnAlignJustify"))->isVisible());
        clipped = Clipped(menu);
        menu->close();
    });
    QTest::mouseClick(Paragraph()->CompactButton(), Qt::LeftButton);
    EXPECT_EQ(clipped, QStringList());
}

}  // namespace
