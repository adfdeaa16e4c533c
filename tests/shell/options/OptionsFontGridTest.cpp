// The General page's font grid: what it shows, which cells can be
// selected, and the fonts edited through the Font Details dialog, which
// each test answers as the user would (a new size, then OK).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "tests/shell/options/OptionsFixture.h"

namespace {

using F = TfrmOptions;

// Only the sizes differ between the three fonts; everything else stays as a new TBWFont has it.
// Index 0 is normal, 1 bold and 2 italic, the order in which the grid's face columns follow each
// other.
TBWFontArray Triple(float normal, float bold, float italic)
{
    TBWFontArray fonts;
    fonts[0].Size = normal;
    fonts[1].Size = bold;
    fonts[2].Size = italic;
    return fonts;
}

}  // namespace

// A test opens the dialog without running it, makes a cell current, queues the answer to Font
// Details and then triggers the edit. The edit changes the form's working fonts, which Sizes()
// flattens for comparison.
class OptionsFontGridTest : public OptionsDialogTest {
protected:
    // Answers the Font Details dialog, once it runs, with size and OK.
    void AnswerFontDetails(const QString& size)
    {
        // This must be queued before the edit is triggered: Font Details runs its own event loop,
        // and the zero timer fires inside it.
        QTimer::singleShot(0, form, [this, size] {
            QWidget* dialog = QApplication::activeModalWidget();
            // With another window or none on top, the counter stays as it was, so a caller that
            // checks it fails too.
            if (!dialog || dialog->objectName() != QLatin1String("TfrmChooseFont")) {
                ADD_FAILURE() << "the Font Details dialog is not open";
                return;
            }
            QWidget* sizeBox = dialog->findChild<QWidget*>(QStringLiteral("cboFontSize"));
            if (auto* combo = qobject_cast<QComboBox*>(sizeBox))
                combo->setCurrentText(size);
            else if (auto* edit = qobject_cast<QLineEdit*>(sizeBox))
                edit->setText(size);
            else
                ADD_FAILURE() << "no size box";
            // OK is clicked even when no size box was found, as otherwise the modal dialog would
            // stay open and the test would hang.
            dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            ++FontDialogsAnswered;
        });
    }

    // The sizes of the nine working fonts, row by row.
    QList<float> Sizes() const
    {
        // A font's index is row * 3 + variant, so the Romanization row's bold font is 1 * 3 + 1 =
        // 4.
        QList<float> sizes;
        for (const TBWFontArray& triple : form->Fonts)
            for (const TBWFont& font : triple)
                sizes.append(font.Size);
        return sizes;
    }

    int FontDialogsAnswered = 0;
};

TEST(OptionsFontSizeText, OneSizeOrAllThree)
{
    EXPECT_EQ(TfrmOptions::FontSizeText(Triple(14, 14, 14)), "14");
    // Equal outer sizes are not enough for the short form: one differing size brings out all
    // three.
    EXPECT_EQ(TfrmOptions::FontSizeText(Triple(14, 16, 14)), "14;16;14");
    EXPECT_EQ(TfrmOptions::FontSizeText(Triple(10.5, 10.5, 10.5)), "10.5");
    EXPECT_EQ(TfrmOptions::FontSizeText(Triple(8, 8, 9)), "8;8;9");
}

TEST_F(OptionsFontGridTest, TheGridShowsEachFaceInItsOwnFont)
{
    QStringList settings = StyleSection("Current Style", "");
    // Bold alone gets another size, so that the size cell has to show "20;22;20" instead of a
    // single number.
    settings.replaceInStrings("ChineseFontBold=\"MingLiu\", 20, Bold", "ChineseFontBold=\"MingLiu\", 22, Bold");
    Open(settings);
    QTableWidget* grid = form->grdFontOptions;
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 5);
    QStringList labels;
    for (int row = 0; row < 3; ++row)
        labels.append(grid->item(row, F::colLabel)->text());
    EXPECT_EQ(labels, QStringList({"Chinese", "Romanization", "Definitions"}));
    EXPECT_EQ(grid->item(F::rowChinese, F::colSize)->text(), "20;22;20");
    EXPECT_EQ(grid->item(F::rowRomanization, F::colSize)->text(), "9");
    EXPECT_EQ(grid->item(F::rowChinese, F::colBold)->text(), "MingLiu");
    EXPECT_EQ(grid->item(F::rowRomanization, F::colItalic)->data(F::FontHtmlRole).toString(),
              "<i><Font Name=\"Arial\" Color=\"#ff0000\">Arial</Font></i>");
    EXPECT_EQ(grid->item(F::rowDefinitions, F::colBold)->data(F::FontHtmlRole).toString(),
              "<b><Font Name=\"Arial\" Color=\"#000000\">Arial</Font></b>");

    // The label column cannot be selected.
    EXPECT_FALSE(grid->item(F::rowChinese, F::colLabel)->flags() & Qt::ItemIsSelectable);
    // Starting from the bold cell of another row shows both halves of the rule: a move to a label
    // takes over its row but keeps the column.
    grid->setCurrentCell(F::rowRomanization, F::colBold);
    grid->setCurrentCell(F::rowDefinitions, F::colLabel);
    EXPECT_EQ(grid->currentRow(), F::rowDefinitions);
    EXPECT_EQ(grid->currentColumn(), F::colBold);
}

TEST_F(OptionsFontGridTest, DoubleClickEnterAndTheMenuEditTheFontOfTheCell)
{
    const struct {
        const char* how;
        int row;
        int column;
        // A size cell edits the row's normal font, hence 0 for the first case; Definitions italic
        // is 2 * 3 + 2 = 8.
        int edited;   // index into the nine fonts; -1 none
        const char* sizeText;
        std::function<void(TfrmOptions*)> act;
    } cases[] = {
        {"double click on a size", F::rowChinese, F::colSize, 0, "30;20;20",
         [](TfrmOptions* f) { Q_EMIT f->grdFontOptions->cellDoubleClicked(F::rowChinese, F::colSize); }},
        {"Enter", F::rowRomanization, F::colBold, 4, "9;30;9",
         [](TfrmOptions* f) { QTest::keyClick(f->grdFontOptions, Qt::Key_Return); }},
        {"Amend Font Details", F::rowDefinitions, F::colItalic, 8, "8;8;30",
         [](TfrmOptions* f) { f->pmiChangeFont->trigger(); }},
        {"double click on a label", F::rowChinese, F::colLabel, -1, "20",
         [](TfrmOptions* f) { Q_EMIT f->grdFontOptions->cellDoubleClicked(F::rowChinese, F::colLabel); }},
    };
    QStringList settings = NamedStyle(1, "Alpha");
    // With the sizes kept apart, exactly one of the nine may change in each case.
    settings += {"[Other]", "AutoApplySizeAndColor=0"};
    Open(settings);
    for (const auto& c : cases) {
        // Loading again and choosing Alpha drops the previous case's edit: the last case expects
        // "20" in the row that the first one set to 30.
        form->LoadForm(0);
        form->cboStyleNames->setCurrentText("Alpha");
        // Disabled by hand after the style is chosen, so that only the edit itself can account for
        // an enabled button.
        form->btnOK->setEnabled(false);
        const QList<float> before = Sizes();
        // Enter and the menu act on the current cell. A label cannot be current, so that case
        // stands on the size cell, and its signal names the label.
        form->grdFontOptions->setCurrentCell(c.row, c.column > F::colLabel ? c.column : F::colSize);
        FontDialogsAnswered = 0;
        // Without a dialog the queued answer would fire later, outside this case, and report a
        // failure.
        if (c.edited >= 0)
            AnswerFontDetails("30");
        c.act(form);
        QList<float> expected = before;
        if (c.edited >= 0)
            expected[c.edited] = 30;
        EXPECT_EQ(Sizes(), expected) << c.how;
        EXPECT_EQ(FontDialogsAnswered, c.edited >= 0 ? 1 : 0) << c.how;
        EXPECT_EQ(form->btnOK->isEnabled(), c.edited >= 0) << c.how;
        // An edit leaves no style name selected, as the fonts no longer match Alpha; the label
        // case keeps the selection.
        EXPECT_EQ(form->cboStyleNames->currentIndex() < 0, c.edited >= 0) << c.how;
        EXPECT_EQ(form->grdFontOptions->item(c.row, F::colSize)->text(), c.sizeText) << c.how;
    }
}

// With "Apply same size and color" the edited size goes to the row's three
// fonts; the settings change only with OK.
TEST_F(OptionsFontGridTest, TheSameSizeGoesToTheWholeRow)
{
    Open({"[Other]", "AutoApplySizeAndColor=1"});
    // A copy taken before the edit, to compare with the settings once the dialog is cancelled.
    const TBWFontArray stored = GetOptions()->ChineseFonts;
    form->grdFontOptions->setCurrentCell(F::rowChinese, F::colItalic);
    AnswerFontDetails("20");
    form->pmiChangeFont->trigger();
    ASSERT_EQ(FontDialogsAnswered, 1);
    for (const TBWFont& font : form->Fonts[F::rowChinese])
        EXPECT_EQ(font.Size, 20);
    EXPECT_EQ(form->grdFontOptions->item(F::rowChinese, F::colSize)->text(), "20");

    form->btnCancel->click();
    EXPECT_EQ(GetOptions()->ChineseFonts, stored);
    // The cancelled edit is discarded by loading again, and the same steps then end with OK. Each
    // queued answer serves one dialog, so a new one is needed.
    form->LoadForm(0);
    form->grdFontOptions->setCurrentCell(F::rowChinese, F::colItalic);
    AnswerFontDetails("20");
    form->pmiChangeFont->trigger();
    form->btnOK->click();
    for (const TBWFont& font : GetOptions()->ChineseFonts)
        EXPECT_EQ(font.Size, 20);
}
