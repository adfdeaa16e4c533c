// Options > General: a double click on a cell of the font grid opens Font
// Details on that cell's field (a size cell on the size, a face cell on
// the name), so that Ctrl+A, the text and Enter set what the cell shows;
// and a face the system does not have is refused with a message.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "foundation/ui/ChooseFontForm.h"
#include "tests/shell/options/OptionsFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ScriptedMessageBox.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using F = TfrmOptions;

class FontDetailsFieldTest : public OptionsDialogTest {
protected:
    // The user's double click on a cell of the shown grid: the press and
    // release of its first click, then the double click itself.
    static void DoubleClickCell(TfrmOptions* Options, int Row, int Column)
    {
        QTableWidget* grid = Options->grdFontOptions;
        const QPoint centre = grid->visualRect(grid->model()->index(Row, Column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    }

    // Answers Font Details with Ctrl+A, Text and Enter in the control that
    // has the focus, which is recorded.
    void TypeIntoFocus(const QString& Text)
    {
        AnswerNextDialog<TfrmChooseFont>([this, Text](TfrmChooseFont* details) {
            // An editable box has the focus for its line edit.
            QWidget* focus = QApplication::focusWidget();
            Focused = focus == details->cboFontSize   ? u"size"_s
                      : focus == details->cboFontName ? u"name"_s
                                                      : u"other"_s;
            if (!focus)
                return;
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focus, Text);
            QTest::keyClick(focus, Qt::Key_Return);
            StillOpen = details->isVisible();
            if (StillOpen)
                details->reject();
        });
    }

    QString Focused;
    bool StillOpen = false;
};

}  // namespace

TEST_F(FontDetailsFieldTest, TheCellClickedIsTheFieldEdited)
{
    // Sizes stay apart, so that a size typed shows only where it belongs.
    SeedSettings({"[Other]", "AutoApplySizeAndColor=0"});
    Start();
    const struct {
        int Column;
        QString Typed;
        const char* Field;
    } cells[] = {
        {F::colSize, u"16"_s, "size"},
        {F::colNormal, u"Times New Roman"_s, "name"},
        {F::colBold, u"Times New Roman"_s, "name"},
        {F::colItalic, u"Times New Roman"_s, "name"},
    };
    Show(0, [&](TfrmOptions* options) {
        for (int row = F::rowChinese; row <= F::rowDefinitions; ++row) {
            for (const auto& cell : cells) {
                SCOPED_TRACE(testing::Message() << "row " << row << ", column " << cell.Column);
                const TBWFontArray before = options->Fonts[row];
                Focused.clear();
                TypeIntoFocus(cell.Typed);
                DoubleClickCell(options, row, cell.Column);
                EXPECT_EQ(Focused, QString::fromLatin1(cell.Field));
                EXPECT_FALSE(StillOpen);
                TBWFontArray expected = before;
                if (cell.Column == F::colSize)
                    expected[0].Size = 16;
                else
                    expected[cell.Column - F::colNormal].Name = cell.Typed;
                for (int variant = 0; variant < 3; ++variant) {
                    EXPECT_EQ(options->Fonts[row][variant].Name, expected[variant].Name) << variant;
                    EXPECT_EQ(options->Fonts[row][variant].Size, expected[variant].Size) << variant;
                }
            }
        }
    });
}

TEST_F(FontDetailsFieldTest, AFaceTheSystemDoesNotHaveIsRefused)
{
    Start();
    TScopedMessageBoxScript boxes({idOk});
    Show(0, [&](TfrmOptions* options) {
        const TBWFont before = options->Fonts[F::rowDefinitions][0];
        TypeIntoFocus(u"NoSuchFontXYZ"_s);
        DoubleClickCell(options, F::rowDefinitions, F::colNormal);
        EXPECT_EQ(Focused, u"name"_s);
        // Enter brought the message, and Font Details stayed open.
        EXPECT_TRUE(StillOpen);
        EXPECT_EQ(options->Fonts[F::rowDefinitions][0].Name, before.Name);
    });
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Text, u"The font \"NoSuchFontXYZ\" is not installed on this computer."_s);
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Error"_s);
}
