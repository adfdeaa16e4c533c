// The Character Editor and the Pinyin Editor.
#include "dictionary/dialogs/ChinWordForm.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cstring>

#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "dictionary/dialogs/ComboCellDelegate.h"
#include "dictionary/dialogs/SchemeBox.h"
#include "foundation/desktop/MainFormServices.h"
#include "foundation/ui/FormTranslation.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmChinWord.h"

namespace {

// Runs one reusable dialog in two modes, over the characters of a word or over its syllables. The
// entry functions at the end open it on a copy of the caller's record, run it modally and copy the
// working record back on acceptance. While it is open, the cell editor's callbacks and the popup
// commands change WorkChars or WorkReadings, and the row is redrawn from that record, so the grid
// is just a view. Opening has a fixed order: Mode first, then fonts, then columns, then the row,
// because each step uses what the one before it set.
TSingleForm<TfrmChinWord> ChinWordFormInstance;

// Column widths of the two modes: a 24-point character, a syllable of
// seven letters in 14 points.
constexpr int CharColumnWidth = 48;
constexpr int ReadingColumnWidth = 96;

// The candidates of a slot the editor offers: its first Count items in
// character mode, all of them in reading mode; never beyond its places
// or past the first 0.
QList<quint16> SlotItems(const TCharCandidates& Slot, bool UseCount)
{
    // Count is clamped to the array, so a negative one gives an empty list and one too large stops
    // at MaxCandidates. A 0 still ends the list early: with Count 3 and items a, b, 0 the result
    // is a, b.
    const int limit = UseCount ? qBound(0, int(Slot.Count), MaxCandidates) : MaxCandidates;
    QList<quint16> items;
    for (int i = 0; i < limit && Slot.Items[i] != 0; ++i)
        items.append(Slot.Items[i]);
    return items;
}

// Compares the raw bytes of the whole array, so a difference in a position beyond Count also
// counts as a change.
bool SameSyllables(const TParsedSyllables& a, const TParsedSyllables& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(TParsedSyllables)) == 0;
}

}  // namespace

// The widget pointers are copied out of m_ui once setupUi has created the widgets. FormCreate
// works through these members, so it has to come last.
TfrmChinWord::TfrmChinWord(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmChinWord>())
{
    m_ui->setupUi(this);
    sgEditGrid = m_ui->sgEditGrid;
    lblWarning = m_ui->lblWarning;
    pnlPreview = m_ui->pnlPreview;
    hvPreview = m_ui->hvPreview;
    pnlBottom = m_ui->pnlBottom;
    lblRomScheme = m_ui->lblRomScheme;
    cboRomScheme = m_ui->cboRomScheme;
    btnApply = m_ui->btnApply;
    btnCancel = m_ui->btnCancel;
    FormCreate();
}

// Defined here because the header merely forward-declares Ui::TfrmChinWord, and unique_ptr needs
// the complete type to delete it.
TfrmChinWord::~TfrmChinWord() = default;

void TfrmChinWord::FormCreate()
{
    TranslateForm(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Saved before SetFonts first replaces the grid's font; reading mode, which passes no header
    // face, gives it to the column headers.
    m_designFont = sgEditGrid->font();
    sgEditGrid->verticalHeader()->setVisible(false);
    sgEditGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgEditGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // No scroll bars are needed, as ShowColumns sizes the grid to its row and its visible columns.
    sgEditGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgEditGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgEditGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Tab goes on to the dialog's buttons; Left and Right move between
    // the positions. From position to position, Tab kept the focus here.
    sgEditGrid->setTabKeyNavigation(false);
    for (int col = 0; col < MaxWordChars; ++col) {
        // ShowColumns sets the captions through horizontalHeaderItem without testing for null, so
        // every column needs its item from the start.
        sgEditGrid->setHorizontalHeaderItem(col, new QTableWidgetItem());   // col01..col10
    }
    // The grid is the delegate's parent and so its owner; setItemDelegate does not take ownership.
    // The callbacks capture this form, which outlives its grid's delegate.
    cboEditor = new TComboCellDelegate(sgEditGrid);
    cboEditor->BeforeEdit = [this](int column, QComboBox* editor) { sgEditGridBeforeEdit(column, editor); };
    cboEditor->AfterEdit = [this](int column, int picked, const QString& text) {
        sgEditGridEdit(column, picked, text);
    };
    sgEditGrid->setItemDelegate(cboEditor);
    hvPreview->setFont(QFont(QStringLiteral("Arial"), 14));
    lblWarning->setStyleSheet(QStringLiteral("color: #a00000"));
    CreatePopupMenu();
    connect(cboRomScheme, &QComboBox::currentIndexChanged, this, &TfrmChinWord::cboRomSchemeChange);
    connect(btnApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmChinWord::CreatePopupMenu()
{
    popEditGrid = new QMenu(this);
    pmiInitCap = popEditGrid->addAction(_("Initial Capital"));
    pmiInitCap->setCheckable(true);
    pmiSeparator = popEditGrid->addMenu(_("Separator"));
    pmiSepDefault = pmiSeparator->addAction(_("Default"));
    pmiSepHyphen = pmiSeparator->addAction(_("Always Followed by Hyphen (-)"));
    pmiSepSpace = pmiSeparator->addAction(_("Always Followed by Space"));
    // The three separators are not in an exclusive group. Qt toggles a checkable item when it is
    // clicked, and popEditGridPopup sets all the check marks afresh from the record before the
    // menu shows.
    for (QAction* item : {pmiSepDefault, pmiSepHyphen, pmiSepSpace})
        item->setCheckable(true);
    pmiResetAll = popEditGrid->addAction(_("Reset All"));
    connect(popEditGrid, &QMenu::aboutToShow, this, &TfrmChinWord::popEditGridPopup);
    connect(pmiInitCap, &QAction::triggered, this, &TfrmChinWord::pmiInitCapClick);
    connect(pmiSepDefault, &QAction::triggered, this, &TfrmChinWord::pmiSepDefaultClick);
    connect(pmiSepHyphen, &QAction::triggered, this, &TfrmChinWord::pmiSepHyphenClick);
    connect(pmiSepSpace, &QAction::triggered, this, &TfrmChinWord::pmiSepSpaceClick);
    connect(pmiResetAll, &QAction::triggered, this, &TfrmChinWord::pmiResetAllClick);
    connect(sgEditGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (Mode != emReadings)
            return;
        // The popup commands act on the current cell, so a right click first moves it to the
        // column under the pointer. A click outside the cells leaves the selection as it was.
        const QModelIndex index = sgEditGrid->indexAt(point);
        if (index.isValid())
            sgEditGrid->setCurrentCell(0, index.column());
        popEditGrid->popup(sgEditGrid->viewport()->mapToGlobal(point));
    });
}

void TfrmChinWord::SetFonts(const QString& CellFace, int CellSize, const QString& HeaderFace, int HeaderSize,
                            int RowHeight, int ItemHeight, int MaxLength)
{
    const QFont cellFont(CellFace, CellSize);
    const QFont headerFont = HeaderFace.isEmpty() ? m_designFont : QFont(HeaderFace, HeaderSize);
    sgEditGrid->setFont(cellFont);
    sgEditGrid->horizontalHeader()->setFont(headerFont);
    // The style's least row height grows with the font; the row keeps its
    // own.
    sgEditGrid->verticalHeader()->setMinimumSectionSize(RowHeight);
    sgEditGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    sgEditGrid->verticalHeader()->resizeSection(0, RowHeight);
    // The delegate reads these three when it creates an editor, so they take effect from the next
    // edit on.
    cboEditor->EditorFont = cellFont;
    cboEditor->ItemHeight = ItemHeight;
    cboEditor->MaxLength = MaxLength;
    // Relies on Mode being set already; both Open methods assign it before they call SetFonts.
    const int columnWidth = Mode == emCharacters ? CharColumnWidth : ReadingColumnWidth;
    for (int col = 0; col < MaxWordChars; ++col)
        sgEditGrid->setColumnWidth(col, columnWidth);
}

void TfrmChinWord::OpenCharacters(const TWordCharCandidates& Candidates, const TWordCharCandidates& Header,
                                  bool Traditional)
{
    Mode = emCharacters;
    WorkChars = Candidates;
    // The form is reused, so spellings left from an earlier word would otherwise reappear in red
    // at the same positions.
    m_unknownTexts.fill(QString());
    setWindowTitle(_("Character Editor"));
    const QString simplifiedFace = QStringLiteral("SimSun"), traditionalFace = QStringLiteral("PMingLiU");
    // The header gets the face of the other script: with Traditional set, the cells use PMingLiU
    // and the captions SimSun. The final 1 limits the editor to a single character.
    SetFonts(Traditional ? traditionalFace : simplifiedFace, 24, Traditional ? simplifiedFace : traditionalFace, 24,
             CharRowHeight, CharItemHeight, 1);
    pnlPreview->setVisible(false);
    lblRomScheme->setVisible(false);
    cboRomScheme->setVisible(false);
    ShowColumns(Header);
    RefreshCharacterRow();
    // OK stays disabled until an edit starts or a popup command really changes something.
    btnApply->setEnabled(false);
}

void TfrmChinWord::OpenReadings(const TWordCharCandidates& Characters, TRomanizationScheme Scheme_,
                                const TWordReadingCandidates& Readings)
{
    Mode = emReadings;
    WorkReadings = Readings;
    // Has to precede FillSchemeBox, which both filters the list by this scheme and selects it, and
    // RefreshReadingRow, which spells the syllables in it.
    Scheme = Scheme_;
    m_unknownTexts.fill(QString());
    // Pinyin is Mandarin's; Cantonese readings are romanizations, as the
    // main window's commands call them.
    setWindowTitle(IsCantoneseScheme(Scheme) ? _("Romanization Editor") : _("Pinyin Editor"));
    SetFonts(QStringLiteral("Arial"), 14, QString(), 0, ReadingRowHeight, ReadingItemHeight, 0);
    pnlPreview->setVisible(true);
    lblRomScheme->setVisible(true);
    cboRomScheme->setVisible(true);
    FillSchemeBox();
    ShowColumns(Characters);
    RefreshReadingRow();
    btnApply->setEnabled(false);
}

void TfrmChinWord::FillSchemeBox()
{
    // Filling the box changes its current index. Unblocked, that would run cboRomSchemeChange,
    // which would replace Scheme with whatever name became current before the right one is
    // selected.
    const QSignalBlocker blocker(cboRomScheme);
    QList<TRomanizationScheme> schemes;
    for (TRomanizationScheme scheme : TonedSchemes()) {
        // Schemes of one language are offered together, so a switch changes the spelling while the
        // stored syllable ids stay valid.
        if (IsSameLanguageScheme(scheme, Scheme))
            schemes.append(scheme);
    }
    FillSchemeNames(cboRomScheme, schemes);
    SelectSchemeName(cboRomScheme, Scheme);
}

// Count is the number of non-null captions, but the other methods use it as the range 0 to Count -
// 1. The word's characters must therefore fill Header from the front without gaps.
void TfrmChinWord::ShowColumns(const TWordCharCandidates& Header)
{
    Count = 0;
    for (int col = 0; col < MaxWordChars; ++col) {
        const bool used = !Header.Chars[col].isNull();
        sgEditGrid->horizontalHeaderItem(col)->setText(used ? QString(Header.Chars[col]) : QString());
        sgEditGrid->setColumnHidden(col, !used);
        if (used)
            ++Count;
    }
    lblWarning->clear();
    lblWarning->setVisible(false);
    // The grid shows its one row whole, and the window its columns.
    QHeaderView* header = sgEditGrid->horizontalHeader();
    // Uses the row height and column widths that SetFonts has set. Three characters, for example,
    // need 3 * 48 = 144 pixels plus the frame on both sides.
    sgEditGrid->setFixedHeight(header->sizeHint().height() + sgEditGrid->rowHeight(0) + 2 * sgEditGrid->frameWidth());
    int width = 2 * sgEditGrid->frameWidth();
    for (int col = 0; col < MaxWordChars; ++col)
        width += sgEditGrid->isColumnHidden(col) ? 0 : sgEditGrid->columnWidth(col);
    sgEditGrid->setMinimumWidth(width);
    // Gives the popup commands a valid position at once, instead of the column left current by the
    // previous word.
    if (Count > 0)
        sgEditGrid->setCurrentCell(0, 0);
}

// Creates the cell's item on first use. The text matters beyond display, since the delegate starts
// its editor with it. The default brush removes the red of an earlier unknown spelling.
void TfrmChinWord::SetCellText(int Position, const QString& Text, bool Unknown)
{
    QTableWidgetItem* item = sgEditGrid->item(0, Position);
    if (!item) {
        item = new QTableWidgetItem();
        sgEditGrid->setItem(0, Position, item);
    }
    item->setText(Text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(Unknown ? QBrush(QColor(0xa0, 0, 0)) : QBrush());
}

void TfrmChinWord::RefreshCharacterRow()
{
    for (int i = 0; i < MaxWordChars; ++i)
        SetCellText(i, WorkChars.Chars[i].isNull() ? QString() : QString(WorkChars.Chars[i]));
}

// A position without a syllable id shows its unknown spelling in red, or nothing. Others show the
// spelling in the current scheme with capital and separator applied: xiao3 with Capital set and a
// hyphen reads "Xiao3-" unless it is the last position. The preview is then rendered from the same
// syllables.
void TfrmChinWord::RefreshReadingRow()
{
    QString text;
    for (int i = 0; i < MaxWordChars; ++i) {
        const TParsedSyllable& syllable = WorkReadings.Syllables[i];
        if (i >= Count || syllable.SyllableId == 0) {
            SetCellText(i, m_unknownTexts[i], !m_unknownTexts[i].isEmpty());
            continue;
        }
        SyllableText(syllable.SyllableId, Scheme, text);
        if (syllable.Capital && !text.isEmpty())
            text[0] = text[0].toUpper();
        // A separator stands between syllables only: none after the last.
        if (i + 1 < Count && (syllable.Separator == u'-' || syllable.Separator == u'_'))
            text += syllable.Separator;
        SetCellText(i, text);
    }
    RenderParsedSyllables(WorkReadings.Syllables, Scheme, Count, text);
    text.remove(QChar(0x1F));
    hvPreview->setText(text.toHtmlEscaped());
}

// The order must be that of SlotItems with the same flag, because sgEditGridEdit uses the picked
// list index to look up the syllable id. Leaving out or sorting texts here would make it store the
// wrong syllable.
QStringList TfrmChinWord::CandidateTexts(int Position) const
{
    QStringList texts;
    if (Position < 0 || Position >= MaxWordChars)
        return texts;
    if (Mode == emCharacters) {
        for (quint16 code : SlotItems(WorkChars.Slots[Position], true))
            texts.append(QString(QChar(code)));
        return texts;
    }
    QString text;
    for (quint16 id : SlotItems(WorkReadings.Slots[Position], false)) {
        SyllableText(id, Scheme, text);
        texts.append(text);
    }
    return texts;
}

// Returns -1 when no cell is current or the current column lies beyond the word; callers test for
// this before they index the record.
int TfrmChinWord::SelectedPosition() const
{
    const int position = sgEditGrid->currentColumn();
    return position >= 0 && position < Count ? position : -1;
}

void TfrmChinWord::sgEditGridBeforeEdit(int Position, QComboBox* Editor)
{
    Editor->addItems(CandidateTexts(Position));
    // Enabled when the edit starts, not when it ends: a disabled button could not be clicked to
    // finish the edit. It stays enabled even if the edit changes nothing.
    btnApply->setEnabled(true);
}

void TfrmChinWord::sgEditGridEdit(int Position, int PickedIndex, const QString& Text)
{
    if (Position < 0 || Position >= Count)
        return;
    if (Mode == emCharacters) {
        // Clearing the text returns the position to its first candidate, or to a null character
        // and a blank cell if the slot has none. A typed character is taken without being looked
        // up among the candidates.
        WorkChars.Chars[Position] = Text.isEmpty() ? QChar(WorkChars.Slots[Position].Items[0]) : Text[0];
        RefreshCharacterRow();
        return;
    }
    TParsedSyllable& syllable = WorkReadings.Syllables[Position];
    const QList<quint16> candidates = SlotItems(WorkReadings.Slots[Position], false);
    QString typed = Text;
    m_unknownTexts[Position].clear();
    // A picked candidate replaces just the syllable id; Capital and Separator keep their values.
    if (PickedIndex >= 0 && PickedIndex < candidates.size()) {
        syllable.SyllableId = candidates[PickedIndex];
    } else {
        // The editor starts with the cell's text, which may end in a separator. "xiao3-" is looked
        // up as "xiao3"; one trailing mark is removed, not several.
        if (!typed.isEmpty() && (typed.back() == u' ' || typed.back() == u'-' || typed.back() == u'_'))
            typed.chop(1);
        // Empty text clears the reading without a warning. Other text is tried as typed first and
        // then in lower case, so "Xiao3" can still be found as "xiao3".
        syllable.SyllableId = typed.isEmpty() ? 0 : SyllableIdFromText(typed, Scheme);
        if (syllable.SyllableId == 0 && !typed.isEmpty())
            syllable.SyllableId = SyllableIdFromText(typed.toLower(), Scheme);
        // A syllable typed with its capital ("Xiao3", a name's) has an
        // initial capital, as the popup's Initial Capital gives it; typed
        // in lower case, none (capitals throughout say nothing of it).
        const bool capital = !typed.isEmpty() && typed[0].isUpper();
        // "Xiao3" sets the capital and "xiao3" clears it, while "XIAO3" leaves it alone, as does
        // "A1", which equals its own upper case. The comparison with the present Capital matters
        // because SetInitialCapital also overwrites the separator before this syllable, which an
        // unchanged capital should not do.
        if (syllable.SyllableId != 0 && typed != typed.toUpper() && bool(syllable.Capital) != capital)
            SetInitialCapital(Position, capital);
        if (!typed.isEmpty() && syllable.SyllableId == 0)
            m_unknownTexts[Position] = typed;
    }
    QString schemeName;
    RomanizationSchemeName(Scheme, schemeName);
    const bool unknown = !m_unknownTexts[Position].isEmpty();
    // Both values go into one arg call, which replaces the two places in a single pass, so a typed
    // "%2" is not itself replaced. The warning concerns the position just edited; unknown
    // spellings elsewhere merely stay red.
    lblWarning->setText(unknown ? _("\"%1\" is not a syllable in %2; the position has no reading until you "
                                    "type or choose one.")
                                      .arg(m_unknownTexts[Position], schemeName)
                                : QString());
    lblWarning->setVisible(unknown);
    RefreshReadingRow();
}

// Changes the spelling shown and how later typing is read, not the record, so OK is not enabled.
// Unknown spellings are not tried again in the new scheme.
void TfrmChinWord::cboRomSchemeChange()
{
    const TRomanizationScheme scheme = RomanizationSchemeFromName(cboRomScheme->currentText());
    if (scheme == rsUnknownName)
        return;
    Scheme = scheme;
    RefreshReadingRow();
}

// The pointer leads into WorkReadings itself, so writing through it changes the working record.
TParsedSyllable* TfrmChinWord::SelectedSyllable()
{
    const int position = SelectedPosition();
    return position < 0 ? nullptr : &WorkReadings.Syllables[position];
}

void TfrmChinWord::popEditGridPopup()
{
    const int position = SelectedPosition();
    const TParsedSyllable* syllable = SelectedSyllable();
    pmiInitCap->setEnabled(syllable);
    pmiInitCap->setChecked(syllable && syllable->Capital);
    // The last position has no syllable after it to be separated from. A plain space, which
    // SetInitialCapital leaves when it removes a capital, is shown as Default.
    pmiSeparator->setEnabled(syllable && position < Count - 1);
    const QChar separator = syllable ? syllable->Separator : QChar();
    pmiSepHyphen->setChecked(separator == u'-');
    pmiSepSpace->setChecked(separator == u'_');
    pmiSepDefault->setChecked(separator != u'-' && separator != u'_');
}

// Before is a copy the command took ahead of its change. If the command had no effect, as when the
// separator already set is chosen again, OK keeps its state.
void TfrmChinWord::AfterSyllableChange(const TParsedSyllables& Before)
{
    if (SameSyllables(Before, WorkReadings.Syllables))
        return;
    RefreshReadingRow();
    btnApply->setEnabled(true);
}

void TfrmChinWord::pmiInitCapClick()
{
    const int position = SelectedPosition();
    if (position < 0)
        return;
    const TParsedSyllables before = WorkReadings.Syllables;
    // Toggles the value in the record; the check mark of the menu item is not consulted.
    SetInitialCapital(position, !WorkReadings.Syllables[position].Capital);
    AfterSyllableChange(before);
}

void TfrmChinWord::SetInitialCapital(int Position, bool Capital)
{
    WorkReadings.Syllables[Position].Capital = Capital ? 1 : 0;
    // A capitalised syllable starts a new word.
    if (Position > 0)
        WorkReadings.Syllables[Position - 1].Separator = Capital ? QChar(u'_') : QChar(u' ');
}

void TfrmChinWord::pmiSepDefaultClick()
{
    const int position = SelectedPosition();
    if (position < 0 || position >= Count - 1)
        return;
    const TParsedSyllables before = WorkReadings.Syllables;
    // A null separator is the default, and then nothing is touched. Otherwise the next syllable
    // loses its capital too, undoing the pair that SetInitialCapital sets.
    if (!WorkReadings.Syllables[position].Separator.isNull()) {
        WorkReadings.Syllables[position].Separator = QChar();
        WorkReadings.Syllables[position + 1].Capital = 0;
    }
    AfterSyllableChange(before);
}

// Unlike the Default command, this leaves the next syllable's capital as it is.
void TfrmChinWord::SetSelectedSeparator(QChar Separator)
{
    const int position = SelectedPosition();
    if (position < 0 || position >= Count - 1)
        return;
    const TParsedSyllables before = WorkReadings.Syllables;
    WorkReadings.Syllables[position].Separator = Separator;
    AfterSyllableChange(before);
}

void TfrmChinWord::pmiSepHyphenClick()
{
    SetSelectedSeparator(u'-');
}

void TfrmChinWord::pmiSepSpaceClick()
{
    SetSelectedSeparator(u'_');
}

void TfrmChinWord::pmiResetAllClick()
{
    const TParsedSyllables before = WorkReadings.Syllables;
    // Covers all positions, including those beyond Count. The syllable ids remain, so the chosen
    // readings survive the reset.
    for (TParsedSyllable& syllable : WorkReadings.Syllables) {
        syllable.Separator = QChar();
        syllable.Capital = 0;
    }
    AfterSyllableChange(before);
}

void TfrmChinWord::showEvent(QShowEvent* event)
{
    // The window fits its contents in height and is centred on the main
    // window.
    adjustSize();
    setMaximumHeight(sizeHint().height());
    const QRect bounds = MainFormServices().MainFormBounds();
    // Needs the final size, hence after adjustSize. A 400 by 200 window over an 800 by 600 main
    // window at 0,0 moves to (399,299) - (199,99) = (200,200).
    move(bounds.center() - rect().center());
    QDialog::showEvent(event);
}

// Blanks the cells but not the working records, which the entry functions still read after exec
// has returned and the form is hidden.
void TfrmChinWord::hideEvent(QHideEvent* event)
{
    for (int col = 0; col < MaxWordChars; ++col)
        SetCellText(col, QString());
    QDialog::hideEvent(event);
}

TfrmChinWord* GetChinWordForm()
{
    return ChinWordFormInstance.Get();
}

// Pointers obtained earlier from GetChinWordForm are invalid after this.
void FreeChinWordForm()
{
    ChinWordFormInstance.Free();
}

bool EditWordCharacters(TWordCharCandidates& Candidates, const TWordCharCandidates& Header, bool Traditional)
{
    TfrmChinWord* form = GetChinWordForm();
    form->OpenCharacters(Candidates, Header, Traditional);
    if (form->exec() != QDialog::Accepted)
        return false;
    Candidates = form->WorkChars;
    return true;
}

bool EditWordReadings(const TWordCharCandidates& Characters, TRomanizationScheme Scheme, bool,
                      TWordReadingCandidates& Readings)
{
    TfrmChinWord* form = GetChinWordForm();
    form->OpenReadings(Characters, Scheme, Readings);
    if (form->exec() != QDialog::Accepted)
        return false;
    // Positions whose spelling was not recognised come back with syllable id 0. A scheme chosen in
    // the dialog is not reported to the caller.
    Readings = form->WorkReadings;
    return true;
}
