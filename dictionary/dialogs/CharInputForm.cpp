// The character picker: building the form, opening and closing, the set
// and scheme boxes, hints, copying and help. The three pages are handled
// in CharInputPages.cpp.
#include "dictionary/dialogs/CharInputForm.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include "dictionary/chardata/CharReadings.h"
#include "dictionary/chardata/PickerLists.h"
#include "dictionary/dialogs/SchemeBox.h"
#include "foundation/ui/FormTranslation.h"
#include "foundation/ui/HintWindow.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmCharInput.h"

namespace {

// One form serves all callers, which is why the page and stroke choices survive from one use to
// the next.
TSingleForm<TfrmCharInput> CharInputFormInstance;

// Character cells: a square for an 18-point character.
constexpr int CharCellSize = 40;
constexpr int CharFontSize = 18;

// The character sets of the set box's items.
constexpr TCharacterSet BoxCharSets[] = {1, 2, 4};

// The cell tests from here to OneCharacter are handed to the grid wrappers in SetUpGrids, one for
// each grid.
bool AnyText(const QString& Text)
{
    return !Text.isEmpty();
}

// Radical forms and the characters filed under them: one character that
// is no stroke count (the placeholder form has two).
bool OneNonDigit(const QString& Text)
{
    // "12" fails by its length and "7" by being a digit, so stroke counts of one or two digits are
    // both kept out.
    return Text.size() == 1 && !(Text[0] >= u'0' && Text[0] <= u'9');
}

// Unlike OneNonDigit this lets a digit through; it is used for the stroke count page, where one
// count applies to the whole list.
bool OneCharacter(const QString& Text)
{
    return Text.size() == 1;
}

QString Readings(QChar Ch, TRomanizationScheme Scheme, TCharacterSet CharSet)
{
    QString text;
    CharReadingsText(Ch, Scheme, CharSet, text);
    return text;
}

}  // namespace

// The widgets are copied into public members so that the handlers and PickCharacter reach them
// without the Ui class. This must be finished before FormCreate, which uses nearly all of them.
TfrmCharInput::TfrmCharInput(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmCharInput>())
{
    m_ui->setupUi(this);
    tbcCharInput = m_ui->tbcCharInput;
    sgRomSyllables = m_ui->sgRomSyllables;
    splRomanization = m_ui->splRomanization;
    sgRomChars = m_ui->sgRomChars;
    lblSimplified = m_ui->lblSimplified;
    lblTraditional = m_ui->lblTraditional;
    cboRadStrokes = m_ui->cboRadStrokes;
    sgRadicalList = m_ui->sgRadicalList;
    cboFurtherStrokes = m_ui->cboFurtherStrokes;
    sgRadChars = m_ui->sgRadChars;
    cboTotalStrokes = m_ui->cboTotalStrokes;
    sgStrokeChars = m_ui->sgStrokeChars;
    cboRomCharSet = m_ui->cboRomCharSet;
    cboRomScheme = m_ui->cboRomScheme;
    btnRomHelp = m_ui->btnRomHelp;
    btnRadHelp = m_ui->btnRadHelp;
    btnStrokeHelp = m_ui->btnStrokeHelp;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    FormCreate();
}

// Defined here because the header only declares Ui::TfrmCharInput, and the unique_ptr needs the
// complete type to delete it.
TfrmCharInput::~TfrmCharInput() = default;

// The order matters: boxes get their items first, then the grid wrappers are made, then the
// handlers are connected, and only then are lists filled, since filling needs both the box choices
// and the wrappers.
void TfrmCharInput::FormCreate()
{
    TranslateForm(this);
    InstallHintWindowFont();
    // Shared ownership keeps the timer alive as long as Clock or a copy of it exists;
    // std::function also needs a callable that can be copied.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    Clock = [timer] { return timer->elapsed(); };
    Chosen = u' ';
    SearchText.clear();
    {
        const QSignalBlocker schemes(cboRomScheme), sets(cboRomCharSet), radicals(cboRadStrokes),
            further(cboFurtherStrokes), total(cboTotalStrokes);
        FillSchemeNames(cboRomScheme, TonedSchemes());
        cboRomScheme->setCurrentIndex(0);
        Scheme = m_schemeBoxScheme = rsPinyinMarks;
        cboRomCharSet->addItems({_("Simplified"), _("Traditional"), _("All")});
        cboRomCharSet->setCurrentIndex(0);
        CharSet = 1;
        cboRadStrokes->addItem(_("Any"));
        // With "Any" at index 0, an item's index equals its stroke count: "17" is at index 17.
        for (int strokes = 1; strokes <= 17; ++strokes)
            cboRadStrokes->addItem(QString::number(strokes));
        // Here the count starts at 0, so the index is one more than the count: "0" is at index 1.
        // cboFurtherStrokesChange subtracts that one again.
        cboFurtherStrokes->addItem(_("Any"));
        for (int strokes = 0; strokes <= 30; ++strokes)
            cboFurtherStrokes->addItem(QString::number(strokes));
        // This box has no "Any": index 0 is one stroke, and cboTotalStrokesChange adds 1.
        for (int strokes = 1; strokes <= 48; ++strokes)
            cboTotalStrokes->addItem(QString::number(strokes));
        for (QComboBox* box : {cboRadStrokes, cboFurtherStrokes, cboTotalStrokes})
            box->setCurrentIndex(0);
    }
    SetUpGrids();
    ConnectHandlers();
    UpdateCharSetLabels();
    // The handlers are called directly to fill the radical and stroke lists for the first time.
    // The syllable list stays unfilled until OpenPicker.
    cboRadStrokesChange();
    cboTotalStrokesChange();
}

void TfrmCharInput::SetUpGrids()
{
    // The wrappers are what the list-filling functions write to, so no list can be filled before
    // this point.
    m_romSyllables = std::make_unique<TTablePickerGrid>(sgRomSyllables, AnyText);
    m_romChars = std::make_unique<TTablePickerGrid>(sgRomChars, AnyText);
    m_radicalList = std::make_unique<TTablePickerGrid>(sgRadicalList, OneNonDigit);
    m_radChars = std::make_unique<TTablePickerGrid>(sgRadChars, OneNonDigit);
    m_strokeChars = std::make_unique<TTablePickerGrid>(sgStrokeChars, OneCharacter);
    const QFont charFont(QStringLiteral("SimSun"), CharFontSize);
    for (QTableWidget* grid : {sgRomSyllables, sgRomChars, sgRadicalList, sgRadChars, sgStrokeChars}) {
        grid->horizontalHeader()->setVisible(false);
        grid->verticalHeader()->setVisible(false);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        // Tab then leaves the grid for the next control instead of stepping through its cells.
        grid->setTabKeyNavigation(false);
        // Key presses arrive at the grid itself; eventFilter uses them for type-ahead and for
        // grids without characters.
        grid->installEventFilter(this);
        // The syllable list shows romanized text, so it keeps the form's font and gets its own row
        // height further down.
        if (grid == sgRomSyllables)
            continue;
        grid->setFont(charFont);
        grid->verticalHeader()->setMinimumSectionSize(CharCellSize);
        grid->verticalHeader()->setDefaultSectionSize(CharCellSize);
        grid->horizontalHeader()->setMinimumSectionSize(CharCellSize / 2);
        grid->horizontalHeader()->setDefaultSectionSize(CharCellSize);
        for (int col = 0; col < grid->columnCount(); ++col)
            grid->setColumnWidth(col, CharCellSize);
    }
    sgRomSyllables->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The hidden columns still carry data: SelectedSyllableId reads the ID, and TypeAhead searches
    // the other column when the visible text has tone marks.
    sgRomSyllables->setColumnHidden(colSyllableID, true);
    sgRomSyllables->setColumnHidden(colSearchSyllable, true);
    sgRomSyllables->horizontalHeader()->setStretchLastSection(true);
    sgRomSyllables->horizontalHeader()->setSectionResizeMode(colRomanization, QHeaderView::Stretch);
    sgRomSyllables->verticalHeader()->setDefaultSectionSize(sgRomSyllables->fontMetrics().height() + 6);
    // The radical list is as wide as its three columns; the characters
    // take the rest.
    sgRadicalList->setFixedWidth(sgRadicalList->columnCount() * CharCellSize
                                 + sgRadicalList->verticalScrollBar()->sizeHint().width()
                                 + 2 * sgRadicalList->frameWidth());
    m_ui->layRadicals->setStretch(1, 1);
    splRomanization->setStretchFactor(1, 1);
    // Starts with 110 pixels for the syllables and nine character columns, 9 * 40 = 360 pixels;
    // the stretch factor above gives extra width to the characters.
    splRomanization->setSizes({110, 9 * CharCellSize});
    pmCharsGrid = new QMenu(this);
    pmiCopyChar = pmCharsGrid->addAction(_("Copy"));
    for (QTableWidget* grid : {sgRomChars, sgRadChars, sgStrokeChars}) {
        // Tooltip events go to the viewport, not to the grid, so it needs a filter of its own
        // besides the one installed for keys.
        grid->viewport()->installEventFilter(this);   // hints
        // Without this policy the grid would not emit the signal that opens the Copy menu.
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
    }
}

// Connected after the boxes have been filled. From here on, code that changes a box or a current
// cell blocks the signal and calls the handler itself when it wants the effect.
void TfrmCharInput::ConnectHandlers()
{
    connect(cboRomCharSet, &QComboBox::currentIndexChanged, this, &TfrmCharInput::cboRomCharSetChange);
    connect(cboRomScheme, &QComboBox::currentIndexChanged, this, &TfrmCharInput::cboRomSchemeChange);
    connect(cboRadStrokes, &QComboBox::currentIndexChanged, this, &TfrmCharInput::cboRadStrokesChange);
    connect(cboFurtherStrokes, &QComboBox::currentIndexChanged, this, &TfrmCharInput::cboFurtherStrokesChange);
    connect(cboTotalStrokes, &QComboBox::currentIndexChanged, this, &TfrmCharInput::cboTotalStrokesChange);
    connect(tbcCharInput, &QTabWidget::currentChanged, this, &TfrmCharInput::tbcCharInputChange);
    // Only the new row is taken from the signal. It is -1 when the list has no current cell, which
    // the handler ignores.
    connect(sgRomSyllables, &QTableWidget::currentCellChanged, this,
            [this](int row) { sgRomSyllablesSelectCell(row); });
    connect(sgRadicalList, &QTableWidget::currentCellChanged, this, &TfrmCharInput::sgRadicalListSelectCell);
    // The three character grids share their handlers; each lambda captures its grid so that the
    // handler can tell which page it came from.
    for (QTableWidget* grid : {sgRomChars, sgRadChars, sgStrokeChars}) {
        connect(grid, &QTableWidget::currentCellChanged, this,
                [this, grid](int row, int col) { CharCellSelected(grid, row, col); });
        connect(grid, &QTableWidget::cellDoubleClicked, this,
                [this, grid](int row, int col) { CharCellDoubleClicked(grid, row, col); });
        // For a scrolling widget the point is relative to the viewport, so the viewport has to do
        // the mapping.
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& point) { pmCharsGrid->popup(grid->viewport()->mapToGlobal(point)); });
    }
    connect(pmiCopyChar, &QAction::triggered, this, &TfrmCharInput::pmiCopyCharClick);
    connect(btnRomHelp, &QPushButton::clicked, this, [this] { HelpClick(QStringLiteral("Character_Input_Romanization")); });
    connect(btnRadHelp, &QPushButton::clicked, this, [this] { HelpClick(QStringLiteral("Character_Input_Radicals")); });
    connect(btnStrokeHelp, &QPushButton::clicked, this,
            [this] { HelpClick(QStringLiteral("Character_Input_Stroke_Count")); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmCharInput::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCharInput::reject);
}

// Brings the boxes and lists in line with the request without running the change handlers, so each
// list is filled from the final scheme and set rather than from a half-changed state.
void TfrmCharInput::OpenPicker(TCharacterSet CharSet_, TRomanizationScheme Scheme_)
{
    // The index follows the order of BoxCharSets: set 2 is item 1, set 4 is item 2, and any other
    // value is item 0.
    SetCharSetBox(CharSet_ == 2 ? 1 : CharSet_ == 4 ? 2 : 0);
    // A scheme of neither language would list no syllables: Pinyin stands in.
    Scheme = m_schemeBoxScheme = IsValidScheme(Scheme_) ? Scheme_ : rsPinyinMarks;
    {
        // An event here would run cboRomSchemeChange, which fills the syllables and may move the
        // set box.
        const QSignalBlocker blocker(cboRomScheme);
        SelectSchemeName(cboRomScheme, Scheme);
    }
    // Remembered for cboRomSchemeChange: after a visit to a Cantonese scheme, it decides which set
    // a Mandarin scheme comes back to.
    TraditionalMandarin = IsMandarinScheme(Scheme) && CharSet_ == 2;
    // Scheme is known now, so the rule for Cantonese is applied with it: item 0 moves to item 1.
    SetCharSetBox(cboRomCharSet->currentIndex());
    // ID 0 asks for the first row. This also fills the characters of that syllable, so only the
    // other two pages need the refresh below.
    FillSyllables(0);
    if (tbcCharInput->currentIndex() != pgRomanization)
        RefreshCurrentPage();
}

// Sets the box without its change event and takes its set: a Cantonese
// scheme has no simplified list, so "Simplified" becomes "Traditional".
void TfrmCharInput::SetCharSetBox(int Index)
{
    if (IsCantoneseScheme(Scheme) && Index == 0)
        Index = 1;
    {
        const QSignalBlocker blocker(cboRomCharSet);
        // The bound keeps the index within BoxCharSets, even for -1 from a box without a
        // selection.
        cboRomCharSet->setCurrentIndex(qBound(0, Index, 2));
    }
    CharSet = BoxCharSets[cboRomCharSet->currentIndex()];
    UpdateCharSetLabels();
}

// The labels belong to the paired layout that CellHint also relies on, with simplified forms in
// column 0 and traditional ones after it. Call this whenever Scheme or CharSet changes.
void TfrmCharInput::UpdateCharSetLabels()
{
    const bool pairs = IsMandarinScheme(Scheme) && CharSet == 4;
    lblSimplified->setVisible(pairs);
    lblTraditional->setVisible(pairs);
}

void TfrmCharInput::cboRomCharSetChange()
{
    // Sent through SetCharSetBox again so that "Simplified" chosen under a Cantonese scheme turns
    // into "Traditional" at once.
    SetCharSetBox(cboRomCharSet->currentIndex());
    RefreshCurrentPage();
}

void TfrmCharInput::cboRomSchemeChange()
{
    // Found by its name, so the handler does not depend on the order of the box items. An unknown
    // name leaves scheme, set and lists untouched.
    const TRomanizationScheme scheme = RomanizationSchemeFromName(cboRomScheme->currentText());
    if (!IsValidScheme(scheme))
        return;
    // Kept before the field is overwritten below, as both the set and the remembered syllable
    // depend on the language left behind.
    const TRomanizationScheme old = m_schemeBoxScheme;
    int setIndex = cboRomCharSet->currentIndex();
    // A Cantonese scheme may have forced the set away from "Simplified", so the set the picker was
    // opened with is restored. Between schemes of one language the box stays where it is.
    if (IsMandarinScheme(scheme) && IsCantoneseScheme(old))
        setIndex = TraditionalMandarin ? 1 : 0;
    Scheme = m_schemeBoxScheme = scheme;
    SetCharSetBox(setIndex);
    // The same syllable stays selected in another scheme of its language.
    const quint16 remembered =
        IsSameLanguageScheme(old, scheme) && sgRomSyllables->currentRow() >= 0 ? SelectedSyllableId() : 0;
    // The remembered ID had to be read before this call replaces the rows. With 0, or an ID
    // missing from the new list, the first row is selected.
    FillSyllables(remembered);
    if (tbcCharInput->currentIndex() != pgRomanization)
        RefreshCurrentPage();
}

// An empty result means that no hint is shown, as for blank cells and those that cannot be
// selected, such as stroke counts.
QString TfrmCharInput::CellHint(const QTableWidget* Grid, int Row, int Col) const
{
    const QTableWidgetItem* item = Grid->item(Row, Col);
    if (!item || !(item->flags() & Qt::ItemIsSelectable) || item->text().isEmpty())
        return {};
    const QChar ch = item->text()[0];
    // One reading is enough here: outside the combined Mandarin set, a character is read in the
    // chosen set alone.
    if (!IsMandarinScheme(Scheme) || CharSet != 4)
        return Readings(ch, Scheme, CharSet);
    // All characters of a Mandarin scheme: the syllable's list shows the
    // simplified form in column 0 and traditional forms after it; the
    // other lists give both readings where they differ.
    if (Grid == sgRomChars)
        return Readings(ch, Scheme, Col == 0 ? 1 : 2);
    const QString simplified = Readings(ch, Scheme, 1);
    const QString traditional = Readings(ch, Scheme, 2);
    if (simplified.isEmpty())
        return traditional;
    // A difference in case alone does not count: "X" and "x" give one line, while "x" and "y" give
    // "x" with "(y)" on the line below.
    if (traditional.isEmpty() || traditional.compare(simplified, Qt::CaseInsensitive) == 0)
        return simplified;
    return simplified + u'\n' + u'(' + traditional + u')';
}

// The focus is moved before closing because the form is kept and shown again, and the next use
// then starts at the page's main control. Whether a character was picked is checked by
// PickCharacter.
void TfrmCharInput::btnOKClick()
{
    switch (tbcCharInput->currentIndex()) {
    case pgRomanization: sgRomSyllables->setFocus(); break;
    case pgRadicals: sgRadicalList->setFocus(); break;
    default: cboTotalStrokes->setFocus(); break;
    }
    accept();
}

void TfrmCharInput::reject()
{
    // Clears the choice that moving through the lists has made, so Chosen does not outlast a
    // cancelled dialog.
    Chosen = u' ';
    if (tbcCharInput->currentIndex() == pgRomanization)
        sgRomSyllables->setFocus();
    QDialog::reject();
}

void TfrmCharInput::pmiCopyCharClick()
{
    // Copies the current choice, not the cell the menu was opened over; a space means there is
    // none.
    if (Chosen > u' ')
        Clipboard().SetText(QString(Chosen));
}

void TfrmCharInput::HelpClick(const QString& Topic)
{
    OpenHelpTopic(Topic, this);
}

void TfrmCharInput::showEvent(QShowEvent* event)
{
    // The width at the first showing becomes the upper limit. Doing this again later would lock in
    // whatever narrower width the user had left.
    if (!m_shown) {
        m_shown = true;
        setMaximumWidth(width());
    }
    QDialog::showEvent(event);
}

TfrmCharInput* GetCharInputForm()
{
    return CharInputFormInstance.Get();
}

void FreeCharInputForm()
{
    CharInputFormInstance.Free();
}

bool PickCharacter(QChar& Ch, TCharacterSet CharSet, TRomanizationScheme Scheme, TPickedReading* Reading)
{
    // Set first, so every way out with false leaves a space. Reading is not touched in that case.
    Ch = u' ';
    TfrmCharInput* form = GetCharInputForm();
    form->OpenPicker(CharSet, Scheme);
    // OK without a character picked (a list left empty) picks nothing.
    if (form->exec() != QDialog::Accepted || form->Chosen <= u' ')
        return false;
    // The form outlives its closing, so its choice, page and selected row can still be read here.
    Ch = form->Chosen;
    if (Reading) {
        // Only the Romanization page picks under a syllable.
        const bool bySyllable = form->tbcCharInput->currentIndex() == TfrmCharInput::pgRomanization;
        // The page in view at OK decides: a syllable left selected on the Romanization page does
        // not count for a character picked on another one. Scheme is filled in either way.
        Reading->SyllableId = bySyllable ? form->SelectedSyllableId() : 0;
        Reading->Scheme = form->Scheme;
    }
    return true;
}
