// The font grid of the General page: three rows (Chinese, romanization,
// definitions), the sizes and the nine faces each written in its own font;
// a double click, Enter or "Amend Font Details" opens the Font Details
// dialog on the working font of the cell.
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include "foundation/fonts/ColorNames.h"
#include "foundation/fonts/FontText.h"
#include "foundation/ui/ChooseFontForm.h"
#include "platform/text/Translation.h"
#include "shell/options/FontCellDelegate.h"
#include "shell/options/OptionsForm.h"

namespace {

constexpr int FontRows = 3;
constexpr const char* RowLabels[FontRows] = {"Chinese", "Romanization", "Definitions"};

QTableWidgetItem* SetCell(QTableWidget* grid, int row, int column, const QString& text, Qt::ItemFlags flags)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(flags);
    grid->setItem(row, column, item);
    return item;
}

}  // namespace

void TfrmOptions::SetUpFontGrid()
{
    grdFontOptions->setColumnCount(colItalic + 1);
    grdFontOptions->setRowCount(FontRows);
    for (int column = colNormal; column <= colItalic; ++column)
        grdFontOptions->setItemDelegateForColumn(column, new TFontCellDelegate(FontHtmlRole, grdFontOptions));
    QHeaderView* header = grdFontOptions->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = colNormal; column <= colItalic; ++column)
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    grdFontOptions->installEventFilter(this);
    connect(grdFontOptions, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int previousColumn) {
                bool canSelect = true;
                grdFontOptionsBeforeSelect(row, column, canSelect);
                if (!canSelect)
                    grdFontOptions->setCurrentCell(row, previousColumn > colLabel ? previousColumn : colSize);
            });
}

QString TfrmOptions::FontSizeText(const TBWFontArray& Fonts)
{
    const TBWFont& normal = Fonts[0];
    if (Fonts[1].Size == normal.Size && Fonts[2].Size == normal.Size)
        return QString::asprintf("%g", double(normal.Size));
    return QString::asprintf("%g;%g;%g", double(normal.Size), double(Fonts[1].Size), double(Fonts[2].Size));
}

void TfrmOptions::FillFontGrid()
{
    const Qt::ItemFlags selectable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    grdFontOptions->setRowCount(FontRows);
    for (int row = 0; row < FontRows; ++row) {
        QTableWidgetItem* label = SetCell(grdFontOptions, row, colLabel, _(RowLabels[row]), Qt::ItemIsEnabled);
        label->setBackground(palette().button());
        SetCell(grdFontOptions, row, colSize, FontSizeText(Fonts[row]), selectable)->setTextAlignment(Qt::AlignCenter);
        for (int variant = 0; variant < 3; ++variant) {
            const TBWFont& font = Fonts[row][variant];
            QString html;
            FontHtmlTag(font.Name, font, true, false, 0, html);
            SetCell(grdFontOptions, row, colNormal + variant, font.Name, selectable)->setData(FontHtmlRole, html);
        }
    }
    SizeFontGrid();
}

void TfrmOptions::SizeFontGrid()
{
    grdFontOptions->resizeColumnToContents(colLabel);
    grdFontOptions->resizeColumnToContents(colSize);
    grdFontOptions->resizeRowsToContents();
    // The three font columns share the width evenly: the grid is at least
    // as wide as that needs for the widest face name.
    const QAbstractItemView* view = grdFontOptions;   // QTableView hides the hint
    int widest = 0;
    for (int column = colNormal; column <= colItalic; ++column)
        widest = qMax(widest, view->sizeHintForColumn(column));
    grdFontOptions->setMinimumWidth(grdFontOptions->columnWidth(colLabel) + grdFontOptions->columnWidth(colSize)
                                    + 3 * widest + 2 * grdFontOptions->frameWidth());
    // The grid is as high as its rows: no empty space below them. The
    // header's height as the view will give it, also before the first show.
    const QHeaderView* header = grdFontOptions->horizontalHeader();
    const int headerHeight = qMax(header->minimumHeight(), header->sizeHint().height());
    grdFontOptions->setFixedHeight(headerHeight + grdFontOptions->verticalHeader()->length()
                                   + 2 * grdFontOptions->frameWidth());
}

void TfrmOptions::grdFontOptionsBeforeSelect(int /*Row*/, int Column, bool& CanSelect)
{
    CanSelect = Column != colLabel;
}

void TfrmOptions::grdFontOptionsCellDblClick(int Row, int Column)
{
    EditFontAt(Row, Column);
}

bool TfrmOptions::grdFontOptionsKeyPress(int Key)
{
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return false;
    EditFontAt(grdFontOptions->currentRow(), grdFontOptions->currentColumn());
    return true;
}

void TfrmOptions::pmiChangeFontClick()
{
    EditFontAt(grdFontOptions->currentRow(), grdFontOptions->currentColumn());
}

void TfrmOptions::EditFontAt(int Row, int Column)
{
    // A size cell edits the normal font's size: Font Details opens on it.
    const TFontDetailsField field = Column == colSize ? fdFontSize : fdFontName;
    if (Column == colSize)
        Column = colNormal;
    if (Row < 0 || Row >= FontRows || Column < colNormal || Column > colItalic)
        return;
    TBWFontArray& triple = Fonts[Row];
    const int variant = Column - colNormal;
    TBWFont& font = triple[variant];
    // The working font is also the base: whatever the dialog leaves unset
    // previews as it stands.
    const TBWFont base = font;
    const quint8 scriptKind = Row == rowChinese ? (chkSimpChars->isChecked() ? 1 : 2) : 0;
    const TRomanizationScheme scheme = Row == rowRomanization && IsValidScheme(SelectedScheme()) ? SelectedScheme() : rsNone;
    if (!EditFont(font, base, scriptKind, scheme, field))
        return;
    if (chkAutoApplySizeAndColor->isChecked()) {
        if (variant != 0)
            CopyFontAttributes(font, triple[0]);
        ApplySameSizeAndColor(triple);
    }
    FillFontGrid();
    DropStyleSelection();
    EnableOKButton();
}

void TfrmOptions::ApplySameSizeAndColor(TBWFontArray& Triple)
{
    CopyFontAttributes(Triple[0], Triple[1]);
    CopyFontAttributes(Triple[0], Triple[2]);
}
