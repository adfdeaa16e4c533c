/*
 * Lets the user choose a document's scripts, romanizations and definition languages in a grid, and
 * hands the choice back through the caller's variables. Fill loads the opening values into a model
 * and builds one grid row for each model row, so a grid row number is also a model row number.
 * Clicks, the Space key and the row buttons change the model alone, and Refresh then redraws the
 * icons, captions and OK button from it. The caller's values change only after the dialog is
 * accepted.
 */
#include "editor/dialogs/BWDocLanguages.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

#include "dictionary/DictionaryClass.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmBWDocLangs.h"

namespace {

TSingleForm<TfrmBWDocLangs> DocLanguagesFormInstance;

constexpr int IconSize = 16;

enum TGlyph { glKey, glBook, glAbsent, glPresent, glAdding, glRemoving };

// The grid's small pictures, drawn once: the key, the dictionary's book
// and the four states (an empty ring, a check, a plus, a cross).
QIcon GlyphIcon(TGlyph Glyph)
{
    // A new pixmap's contents are undefined, so it is cleared to transparent before anything is
    // drawn. The coordinates below are fitted to the 16 by 16 square and would have to change
    // along with IconSize.
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (Glyph) {
    case glKey:
        p.setPen(QPen(QColor(0x9a, 0x6a, 0x00), 1.5));
        p.setBrush(QColor(0xf2, 0xc1, 0x2e));
        p.drawEllipse(QRectF(1.5, 4.5, 7, 7));
        p.drawLine(QPointF(8.5, 8), QPointF(15, 8));
        p.drawLine(QPointF(13, 8), QPointF(13, 11));
        p.drawLine(QPointF(11, 8), QPointF(11, 10));
        break;
    case glBook:
        p.setPen(QPen(QColor(0x1f, 0x4e, 0x9a), 1));
        p.setBrush(QColor(0x5b, 0x8d, 0xd6));
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(5.5, 5), QPointF(10.5, 5));
        break;
    case glAbsent:
        p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1.5));
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        break;
    case glPresent: {
        p.setPen(QPen(QColor(0x2e, 0x8b, 0x3a), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath check;
        check.moveTo(3, 8.5);
        check.lineTo(6.5, 12);
        check.lineTo(13, 4);
        p.drawPath(check);
        break;
    }
    case glAdding:
        p.setPen(QPen(QColor(0x2e, 0x8b, 0x3a), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        break;
    case glRemoving:
        p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    return QIcon(pixmap);
}

// A state other than the three named ones gets the empty ring.
TGlyph StateGlyph(int State)
{
    switch (State) {
    case dlsPresent:
        return glPresent;
    case dlsAdding:
        return glAdding;
    case dlsRemoving:
        return glRemoving;
    default:
        return glAbsent;
    }
}

// The names of the dictionary's definition languages, in its order.
QStringList DictionaryLanguageNames()
{
    QStringList names;
    // Only the part before the first "=" counts as the name, without surrounding spaces: "English
    // = x" gives "English". A line with no "=" is taken whole.
    for (const QString& line : GetDictionary()->Languages)
        names.append(line.section(QLatin1Char('='), 0, 0).trimmed());
    return names;
}

QTableWidgetItem* NewItem(const QString& Text = QString())
{
    auto* item = new QTableWidgetItem(Text);
    // Enabled alone means that a cell can be current and clicked, but not selected or edited in
    // place; changes go through the model.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

TfrmBWDocLangs::TfrmBWDocLangs(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmBWDocLangs>())
{
    m_ui->setupUi(this);
    grdDocLangs = m_ui->grdDocLangs;
    chkSaveSettingsForNewDocs = m_ui->chkSaveSettingsForNewDocs;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    grdDocLangs->setColumnCount(5);
    // The header's "<BR>" shows as a line break.
    grdDocLangs->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Description"),
                                            QStringLiteral("Brushwell\nDictionary"),
                                            QStringLiteral("Current\nDocument"), QString()});
    grdDocLangs->setIconSize(QSize(IconSize, IconSize));
    grdDocLangs->setShowGrid(false);
    // The keyboard works the cells as clicks do: the arrows move to a cell
    // and Space chooses the key or toggles the language there; Tab goes on
    // to the next control.
    grdDocLangs->setTabKeyNavigation(false);
    // The shortcut works only while the grid itself has the focus, so Space still presses a
    // focused row button or the check box in the usual way.
    new QShortcut(QKeySequence(Qt::Key_Space), grdDocLangs, this, [this] {
        const QModelIndex current = grdDocLangs->currentIndex();
        if (current.isValid())
            grdDocLangsClickCell(current.row(), current.column());
    }, Qt::WidgetShortcut);
    grdDocLangs->setAlternatingRowColors(true);
    auto* reset = new QPushButton(QStringLiteral("&Reset All"), grdDocLangs->horizontalHeader());
    reset->setObjectName(QStringLiteral("btnResetAll"));
    // In the grid's header: Tab comes to it right after the grid.
    setTabOrder(grdDocLangs, reset);
    connect(reset, &QPushButton::clicked, this, &TfrmBWDocLangs::ResetAll);
    // The button is a child of the header and belongs to no layout, so it has to be placed by hand
    // whenever the header's geometry or a section's width changes. It keeps 2 pixels free on each
    // side: a section 90 wide gives a button 86 wide.
    connect(grdDocLangs->horizontalHeader(), &QHeaderView::geometriesChanged, reset, [this, reset] {
        QHeaderView* header = grdDocLangs->horizontalHeader();
        reset->setGeometry(header->sectionViewportPosition(colButton) + 2, 2, header->sectionSize(colButton) - 4,
                           header->height() - 4);
    });
    connect(grdDocLangs->horizontalHeader(), &QHeaderView::sectionResized, reset, [this, reset] {
        QHeaderView* header = grdDocLangs->horizontalHeader();
        reset->setGeometry(header->sectionViewportPosition(colButton) + 2, 2, header->sectionSize(colButton) - 4,
                           header->height() - 4);
    });
    connect(grdDocLangs, &QTableWidget::cellClicked, this, &TfrmBWDocLangs::grdDocLangsClickCell);
    connect(chkSaveSettingsForNewDocs, &QCheckBox::clicked, this, &TfrmBWDocLangs::chkSaveSettingsForNewDocsClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmBWDocLangs::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmBWDocLangs::~TfrmBWDocLangs() = default;

// Runs at every showing and rebuilds the whole grid, as the number of rows can differ from one
// document to the next. The cells and buttons must all be in place before Refresh, which uses them
// without checking for null.
void TfrmBWDocLangs::Fill(const TDocLangValues& Opening)
{
    chkSaveSettingsForNewDocs->setChecked(GetOptions()->SaveLanguagesForNewDocs);
    // A language added comes in with the user's own scheme of it, as the
    // Options chose it last.
    const TBWOptions& options = *GetOptions();
    m_model.Fill(Opening, DictionaryLanguageNames(), options.LastMandRomScheme, options.LastCantRomScheme);
    const QStringList dictionary = DictionaryLanguageNames();
    grdDocLangs->clearContents();
    grdDocLangs->setRowCount(m_model.RowCount());
    for (int row = 0; row < m_model.RowCount(); ++row) {
        grdDocLangs->setItem(row, colKey, NewItem());
        grdDocLangs->setItem(row, colDescription, NewItem(m_model.Row(row).Name));
        // The scripts and romanizations, and the dictionary's languages,
        // are the dictionary's; a language only the document has is not.
        const bool known = row < dlrFirstLanguage || dictionary.contains(m_model.Row(row).Name);
        QTableWidgetItem* dict = NewItem();
        if (known)
            dict->setIcon(GlyphIcon(glBook));
        grdDocLangs->setItem(row, colDictionary, dict);
        grdDocLangs->setItem(row, colDocument, NewItem());
        auto* button = new QPushButton(grdDocLangs);
        button->setObjectName(QStringLiteral("btnRow%1").arg(row + 1));
        // The row is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(button, &QPushButton::clicked, this, [this, row] { ToggleRow(row); });
        grdDocLangs->setCellWidget(row, colButton, button);
    }
    Refresh();
    SizeOnce();
}

// Brings the whole grid in line with the model, not just the row that was touched, since one
// change may affect others: a newly chosen key, for example, has to clear the icon of the old one.
void TfrmBWDocLangs::Refresh()
{
    const QIcon key = GlyphIcon(glKey);
    const int scriptKey = m_model.ScriptKeyRow();
    const int romKey = m_model.RomanizationKeyRow();
    for (int row = 0; row < m_model.RowCount(); ++row) {
        const int state = m_model.Row(row).State;
        QTableWidgetItem* keyItem = grdDocLangs->item(row, colKey);
        keyItem->setIcon(row == scriptKey || row == romKey ? key : QIcon());
        // The key mark and the state are also stored as plain data, so they can be read from the
        // items without comparing icons.
        keyItem->setData(Qt::UserRole, row == scriptKey || row == romKey);
        QTableWidgetItem* stateItem = grdDocLangs->item(row, colDocument);
        stateItem->setIcon(GlyphIcon(StateGlyph(state)));
        stateItem->setData(Qt::UserRole, state);
        qobject_cast<QPushButton*>(grdDocLangs->cellWidget(row, colButton))->setText(m_model.ButtonCaption(row));
    }
    btnOK->setEnabled(m_model.OkEnabled());
}

// Sizes the columns, rows and window to their contents at the first filling only; later fillings
// leave the sizes as they are, including any the user has set.
void TfrmBWDocLangs::SizeOnce()
{
    if (m_sized)
        return;
    m_sized = true;
    QHeaderView* header = grdDocLangs->horizontalHeader();
    grdDocLangs->resizeColumnsToContents();
    header->setSectionResizeMode(colDescription, QHeaderView::Stretch);
    // The button column gets at least 90 pixels: a content width of 70 becomes 90, while 120
    // stays. The description column stretches over what is left.
    header->resizeSection(colButton, std::max(header->sectionSize(colButton), 90));
    grdDocLangs->resizeRowsToContents();
    header->setMinimumHeight(header->sizeHint().height());
    resize(std::max(width(), 560), std::max(height(), 460));
}

void TfrmBWDocLangs::grdDocLangsClickCell(int Row, int Column)
{
    // A key click redraws only if the model accepted the row as a key. Clicks in the description
    // and dictionary columns do nothing.
    if (Column == colKey && m_model.ChooseKey(Row))
        Refresh();
    else if (Column == colDocument)
        ToggleRow(Row);
}

void TfrmBWDocLangs::ToggleRow(int ModelRow)
{
    m_model.Toggle(ModelRow);
    Refresh();
}

void TfrmBWDocLangs::ResetAll()
{
    m_model.Reset();
    Refresh();
}

void TfrmBWDocLangs::chkSaveSettingsForNewDocsClick()
{
    // Stored at the click itself, so the choice stays even if the dialog is cancelled afterwards.
    // The clicked signal comes only from the user, so setting the box in Fill doesn't write the
    // option back.
    GetOptions()->SetSaveLanguagesForNewDocs(chkSaveSettingsForNewDocs->isChecked());
}

void TfrmBWDocLangs::btnOKClick()
{
    // Declining the question doesn't lead back to the grid: it closes the dialog as cancelled and
    // the changes are dropped.
    if (ShowMessageBox(this, QStringLiteral("Press <OK> to apply changes"), QStringLiteral("Confirm Changes"),
                       mbOkCancel | mbIconQuestion) == idOk)
        accept();
    else
        reject();
}

TfrmBWDocLangs* GetDocLanguagesForm()
{
    return DocLanguagesFormInstance.Get();
}

void FreeDocLanguagesForm()
{
    DocLanguagesFormInstance.Free();
}

// The arguments carry the opening values in and the result out. On false they are all untouched,
// so the caller needs no copy to restore.
bool ShowDocLanguagesDialog(quint8& MainScript, quint8& SubScript, quint8& Romanization1, TDocLangNames& Languages,
                            quint8& Romanization2)
{
    TfrmBWDocLangs* form = GetDocLanguagesForm();
    // The values are listed in the order of the structure's fields, where Romanization2 comes
    // before Languages, unlike in the parameters. The scripts and romanizations share one type, so
    // the compiler wouldn't notice two of them swapped.
    form->Fill({MainScript, SubScript, Romanization1, Romanization2, Languages});
    if (form->exec() != QDialog::Accepted)
        return false;
    const TDocLangValues result = form->Model().Result();
    MainScript = result.MainScript;
    SubScript = result.SubScript;
    Romanization1 = result.Romanization1;
    Romanization2 = result.Romanization2;
    Languages = result.Languages;
    return true;
}
