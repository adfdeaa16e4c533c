// The Dictionary Editor: creation, menus, layout and opening.
#include "dictionary/dialogs/DictionaryEditor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/EntryDefsGrid.h"
#include "foundation/settings/Options.h"
#include "foundation/ui/FormTranslation.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmDictionary.h"

namespace {

// One editor serves all openings. What OpenEntry does not set again, such as a scheme picked in
// the Preferences menu, carries over to the next entry.
TSingleForm<TfrmDictionary> DictionaryEditorInstance;

// The least height of the definitions panel while it is shown.
constexpr int MinDefsPanelHeight = 288;

// The schemes of the Preferences menu, in its order.
constexpr TRomanizationScheme MandarinSchemes[] = {rsPinyinMarks, rsPinyinDigits};
// Both arrays run in step with mmiPrefMand and mmiPrefCant: the same index picks the action and
// its scheme in CreateMenus and UpdateMenuChecks. Reordering only one side would make a menu item
// choose and tick the wrong scheme.
constexpr TRomanizationScheme CantoneseSchemes[] = {rsYaleMarks, rsYaleDigits, rsSidneyLau, rsJyutping};

// The scheme the settings last chose for the language, when the menu
// offers it; else current.
template <std::size_t N>
TRomanizationScheme OfferedScheme(const TRomanizationScheme (&offered)[N], quint8 chosen,
                                  TRomanizationScheme current)
{
    return std::find(std::begin(offered), std::end(offered), chosen) != std::end(offered) ? chosen : current;
}

}  // namespace

// The widget members are plain shortcuts to what setupUi creates, so they must be filled before
// FormCreate, which uses nearly all of them.
TfrmDictionary::TfrmDictionary(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmDictionary>())
{
    m_ui->setupUi(this);
    pnlSimplified = m_ui->pnlSimplified;
    pnlMandarin = m_ui->pnlMandarin;
    pnlTraditional = m_ui->pnlTraditional;
    pnlCantonese = m_ui->pnlCantonese;
    pnlWordOther = m_ui->pnlWordOther;
    pnlDefs = m_ui->pnlDefs;
    edtChinSimp = m_ui->edtChinSimp;
    edtChinTrad = m_ui->edtChinTrad;
    edtMand = m_ui->edtMand;
    edtCant = m_ui->edtCant;
    btnEditSimp = m_ui->btnEditSimp;
    btnEditTrad = m_ui->btnEditTrad;
    btnEditMand = m_ui->btnEditMand;
    btnEditCant = m_ui->btnEditCant;
    cboLevel = m_ui->cboLevel;
    edtFrequency = m_ui->edtFrequency;
    sgDefs = m_ui->sgDefs;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    btnDeleteEntry = m_ui->btnDeleteEntry;
    FormCreate();
}

// Kept in this file, where the Ui class held by m_ui is complete and can be deleted.
TfrmDictionary::~TfrmDictionary() = default;

// The order matters. The grid comes before CreateMenus, which asks it for the column menu, and the
// menus come before SetFormView, which sets their ticks. The level list is filled before its
// signal is connected, so filling it does not reach UpdateOkButton. The schemes are read before
// SetFormView so that the first ticks already match them.
void TfrmDictionary::FormCreate()
{
    TranslateForm(this);
    // This call replaces the whole set of window flags, so the title bar and the close button have
    // to be asked for again.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Grid = new TEntryDefsGrid(sgDefs, m_ui->btnDefAdd, m_ui->btnDefUp, m_ui->btnDefDown, m_ui->btnDefDel, this);
    // The grid knows nothing of this form's OK button; it reports through this callback, which
    // ends in the same check as the level and frequency boxes.
    Grid->UpdateOkButton = [this] { UpdateOkButton(); };
    FillLevelList();
    edtChinSimp->setMaxLength(MaxWordChars);
    edtChinTrad->setMaxLength(MaxWordChars);
    // Digits only, at most 11.
    edtFrequency->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,11}")), edtFrequency));
    const QFont simplified(QStringLiteral("SimSun"), 16), traditional(QStringLiteral("PMingLiU"), 16);
    edtChinSimp->setFont(simplified);
    edtChinTrad->setFont(traditional);
    edtMand->setFont(QFont(QStringLiteral("Arial"), 12));
    edtCant->setFont(QFont(QStringLiteral("Arial"), 12));
    btnDeleteEntry->setVisible(false);
    CreateMenus();
    CreatePopupMenus();

    // textChanged also fires when the program sets the text, which is why the code that fills
    // these boxes raises IgnoreChanges. textEdited, used for edtMand, fires only for the user's
    // own edits, so ShowDerivedForms can rewrite that box without looking like typing.
    connect(edtChinSimp, &QLineEdit::textChanged, this, &TfrmDictionary::edtChinSimpChange);
    connect(edtChinTrad, &QLineEdit::textChanged, this, &TfrmDictionary::edtChinTradChange);
    connect(edtMand, &QLineEdit::textEdited, this, &TfrmDictionary::edtMandEdited);
    connect(edtMand, &QLineEdit::editingFinished, this, &TfrmDictionary::edtMandExit);
    connect(btnEditSimp, &QPushButton::clicked, this, &TfrmDictionary::btnEditSimpClick);
    connect(btnEditTrad, &QPushButton::clicked, this, &TfrmDictionary::btnEditTradClick);
    connect(btnEditMand, &QPushButton::clicked, this, &TfrmDictionary::btnEditMandClick);
    connect(btnEditCant, &QPushButton::clicked, this, &TfrmDictionary::btnEditCantClick);
    connect(cboLevel, &QComboBox::currentIndexChanged, this, &TfrmDictionary::UpdateOkButton);
    connect(edtFrequency, &QLineEdit::textChanged, this, &TfrmDictionary::UpdateOkButton);
    connect(btnOK, &QPushButton::clicked, this, &TfrmDictionary::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A line edit handles a double click itself, so eventFilter has to see the event before the
    // box does.
    edtChinTrad->installEventFilter(this);
    FollowSettingsSchemes();
    SetFormView(View, ShowAllFields, false);
}

// The index in the box is the level itself, with "None" at 0, and OpenEntry relies on this when it
// selects an entry's level. Level 1 is Beginner, 2 and 3 are Intermediate, 4 to 10 are Advanced.
// The "%d" is replaced only after translation, so a translated text must keep it.
void TfrmDictionary::FillLevelList()
{
    cboLevel->addItem(_("None"));
    for (int level = 1; level <= 10; ++level) {
        const QString name = level == 1 ? _("%d: Beginner") : level <= 3 ? _("%d: Intermediate") : _("%d: Advanced");
        cboLevel->addItem(QString(name).replace(QStringLiteral("%d"), QString::number(level)));
    }
}

void TfrmDictionary::CreateMenus()
{
    mmDictEdit = new QMenuBar(this);
    layout()->setMenuBar(mmDictEdit);

    QMenu* view = mmDictEdit->addMenu(_("&View"));
    mmiViewMandSimp = view->addAction(_("&Mandarin (Simplified)"));
    mmiViewMandTrad = view->addAction(_("Mandarin (&Traditional)"));
    mmiViewCantonese = view->addAction(_("&Cantonese"));
    mmiViewAllFields = view->addAction(_("Show &All Header Fields"));
    mmiViewAllFields->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mmiViewAllFields->setShortcutContext(Qt::WindowShortcut);
    // The position in this list is passed on as the view number, so the list must stay in the
    // order of the view constants.
    const QList<QAction*> views{mmiViewMandSimp, mmiViewMandTrad, mmiViewCantonese};
    for (int i = 0; i < views.size(); ++i) {
        views[i]->setCheckable(true);
        connect(views[i], &QAction::triggered, this, [this, i] { mmiViewClick(i); });
    }
    mmiViewAllFields->setCheckable(true);
    connect(mmiViewAllFields, &QAction::triggered, this, &TfrmDictionary::mmiViewAllFieldsClick);
    mmiViewDefColumns = Grid->CreateColumnMenu(_("&Definition Info Columns"), this);
    view->addMenu(mmiViewDefColumns);

    QMenu* preferences = mmDictEdit->addMenu(_("&Preferences"));
    QMenu* mandarin = preferences->addMenu(_("&Mandarin"));
    mmiPrefMand[0] = mandarin->addAction(_("Pinyin With &Accents"));
    mmiPrefMand[1] = mandarin->addAction(_("Pinyin With &Tone Numbers"));
    QMenu* cantonese = preferences->addMenu(_("&Cantonese"));
    mmiPrefCant[0] = cantonese->addAction(_("Yale With &Accents"));
    mmiPrefCant[1] = cantonese->addAction(_("Yale With &Tone Numbers"));
    mmiPrefCant[2] = cantonese->addAction(_("&Sidney Lau"));
    mmiPrefCant[3] = cantonese->addAction(_("&JyutPing (LSHK)"));
    for (int i = 0; i < 2; ++i) {
        mmiPrefMand[i]->setCheckable(true);
        // The scheme is copied into the handler when it is made, so the handler does not depend on
        // the loop variable.
        connect(mmiPrefMand[i], &QAction::triggered, this, [this, s = MandarinSchemes[i]] { SchemeClick(s); });
    }
    for (int i = 0; i < 4; ++i) {
        mmiPrefCant[i]->setCheckable(true);
        connect(mmiPrefCant[i], &QAction::triggered, this, [this, s = CantoneseSchemes[i]] { SchemeClick(s); });
    }

    QMenu* segmentation = mmDictEdit->addMenu(_("&Segmentation"));
    const char* segNames[] = {"&Never", "&Rare", "N&ormal", "O&ften", "&Very Often", "Al&ways"};
    // CheckSegmentation addresses these actions through the seg...Item constants, so the order of
    // the names must agree with them.
    for (int i = 0; i < 6; ++i) {
        mmiSeg[i] = segmentation->addAction(_(segNames[i]));
        mmiSeg[i]->setCheckable(true);
    }
    segmentation->addSeparator();
    mmiSegCanSuffix = segmentation->addAction(_("&Can have verbal suffix"));
    mmiSegCanSuffix->setCheckable(true);
    // One connection to the menu serves all its items, the suffix item included; the signal passes
    // the chosen action along.
    connect(segmentation, &QMenu::triggered, this, &TfrmDictionary::SegmentationClick);

    QMenu* help = mmDictEdit->addMenu(_("&Help"));
    mmiHelp = help->addAction(_("Show &Help"));
    connect(mmiHelp, &QAction::triggered, this,
            [this] { OpenHelpTopic(QStringLiteral("Editing_an_Entry"), this); });
}

void TfrmDictionary::CreatePopupMenus()
{
    pmRomEdit = new QMenu(this);
    pmiPaste = pmRomEdit->addAction(_("&Paste"));
    pmiInitCap = pmRomEdit->addAction(_("&Initial Capital"));
    pmiInitCap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    pmiInitCap->setCheckable(true);
    pmiInsertHyphen = pmRomEdit->addAction(_("Insert &Hyphen"));
    pmiInsertHyphen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    pmiInsertSpace = pmRomEdit->addAction(_("Insert &Space"));
    pmiInsertSpace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The shortcuts work in the whole window, not only in the open menu.
    for (QAction* item : {pmiInitCap, pmiInsertHyphen, pmiInsertSpace}) {
        item->setShortcutContext(Qt::WindowShortcut);
        addAction(item);
    }
    connect(pmRomEdit, &QMenu::aboutToShow, this, &TfrmDictionary::pmRomEditPopup);
    connect(pmiPaste, &QAction::triggered, this, &TfrmDictionary::pmiPasteClick);
    connect(pmiInitCap, &QAction::triggered, this, &TfrmDictionary::pmiInitCapClick);
    connect(pmiInsertHyphen, &QAction::triggered, this, &TfrmDictionary::pmiInsertHyphenClick);
    connect(pmiInsertSpace, &QAction::triggered, this, &TfrmDictionary::pmiInsertSpaceClick);
    for (QLineEdit* box : {edtChinSimp, edtMand, edtChinTrad, edtCant}) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& point) {
            // PasteTarget is set before popup because aboutToShow runs pmRomEditPopup inside that
            // call. It names the clicked box only if that is the typed character box. The derived
            // character box and both reading boxes give null.
            PasteTarget = box == TypedBox() ? box : nullptr;
            pmRomEdit->popup(box->mapToGlobal(point));
        });
    }

    pmWordDetails = new QMenu(this);
    QMenu* flags = pmWordDetails->addMenu(_("Flags"));
    const char* flagNames[] = {"Amended by User",
                               "Imported",
                               "Simplified Chars Need to be Checked",
                               "Traditional Chars Need to be Checked",
                               "Mandarin Text Needs to be Checked",
                               "Cantonese Text Needs to be Checked",
                               "Mandarin Only",
                               "Cantonese Only"};
    // The position of a name is its bit in WordFlags: the third name has bit 2 and so the flag
    // value 4. A new name in the middle would shift the meaning of those after it.
    for (int bit = 0; bit < 8; ++bit) {
        pmiWordFlags[bit] = flags->addAction(_(flagNames[bit]));
        pmiWordFlags[bit]->setCheckable(true);
        const quint8 flag = quint8(1u << bit);
        connect(pmiWordFlags[bit], &QAction::triggered, this, [this, flag] { WordFlagClick(flag); });
    }
    // Shown, but the program sets these two.
    pmiWordFlags[0]->setEnabled(false);
    pmiWordFlags[1]->setEnabled(false);
    // The ticks are read from WordFlags each time the menu opens, so they are right for the
    // current entry and do not depend on how Qt toggled an item at the last click.
    connect(pmWordDetails, &QMenu::aboutToShow, this, [this] {
        for (int bit = 0; bit < 8; ++bit)
            pmiWordFlags[bit]->setChecked(WordFlags & (1u << bit));
    });
    m_ui->pnlHeader->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->pnlHeader, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        // This menu belongs to the header, so a box remembered from an earlier right click must
        // not remain the paste target.
        PasteTarget = nullptr;
        pmWordDetails->popup(m_ui->pnlHeader->mapToGlobal(point));
    });
}

// ---- layout ----------------------------------------------------------------

QList<QWidget*> TfrmDictionary::RowOrder() const
{
    // The layout itself is the record of the row order, so there is no second list to keep in
    // step. Hidden rows are still in the layout and are returned too. Items that are not one of
    // the four rows, such as pnlWordOther, are passed over.
    QList<QWidget*> rows;
    QLayout* lay = m_ui->pnlHeader->layout();
    for (int i = 0; i < lay->count(); ++i) {
        QWidget* widget = lay->itemAt(i)->widget();
        if (widget == pnlSimplified || widget == pnlMandarin || widget == pnlTraditional || widget == pnlCantonese)
            rows.append(widget);
    }
    return rows;
}

// Both the traditional Mandarin view and the Cantonese view type into the traditional box; only
// the simplified Mandarin view uses the other.
QLineEdit* TfrmDictionary::TypedBox() const
{
    return View == evMandarinSimplified ? edtChinSimp : edtChinTrad;
}

// The exact opposite of TypedBox. The two must change together, or ShowDerivedForms would
// overwrite what the user types.
QLineEdit* TfrmDictionary::DerivedBox() const
{
    return View == evMandarinSimplified ? edtChinTrad : edtChinSimp;
}

// A View_ outside the known range leaves the current view as it is, while the other two settings
// still apply. View and Forms.View are set together, so that the form and the working forms agree
// on the typed side. Rows, tab order, read-only state, size and menu ticks are then all derived
// from the new state.
void TfrmDictionary::SetFormView(int View_, bool ShowAllFields_, bool HideDefinitions)
{
    if (View_ >= evMandarinSimplified && View_ <= evCantonese) {
        View = quint8(View_);
        Forms.View = View;
    }
    ShowAllFields = ShowAllFields_;
    QList<QWidget*> order;
    switch (View) {
    case evMandarinSimplified: order = {pnlSimplified, pnlMandarin, pnlTraditional, pnlCantonese}; break;
    case evMandarinTraditional: order = {pnlTraditional, pnlMandarin, pnlSimplified, pnlCantonese}; break;
    default: order = {pnlTraditional, pnlCantonese, pnlMandarin, pnlSimplified}; break;
    }
    // The cast is unchecked, so pnlHeader must keep a QVBoxLayout. Taking a row out and inserting
    // it at i settles positions 0 to i, and whatever else is in the layout moves down behind them.
    // The first two rows always show: in the Cantonese view these are Traditional and Cantonese,
    // while Mandarin and Simplified wait for ShowAllFields.
    auto* lay = static_cast<QVBoxLayout*>(m_ui->pnlHeader->layout());
    for (int i = 0; i < order.size(); ++i) {
        lay->removeWidget(order[i]);
        lay->insertWidget(i, order[i]);
        order[i]->setVisible(i < 2 || ShowAllFields);
    }
    pnlWordOther->setVisible(ShowAllFields);
    // The tab order follows the rows.
    QList<QWidget*> chain;
    for (QWidget* row : order) {
        // The row's children include its edit button as well as its text box; those that take no
        // focus would only break the chain.
        for (QWidget* child : row->findChildren<QWidget*>()) {
            if (child->focusPolicy() != Qt::NoFocus)
                chain.append(child);
        }
    }
    // The definitions' buttons belong with the grid, before OK and Cancel.
    chain << cboLevel << edtFrequency << sgDefs << Grid->btnDefAdd << Grid->btnDefUp << Grid->btnDefDown
          << Grid->btnDefDel << btnOK << btnCancel;
    // setTabOrder links just two widgets, so the chain is tied pair by pair from the front: first
    // a to b, then b to c.
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
    // Only the typed character box is editable.
    edtChinSimp->setReadOnly(View != evMandarinSimplified);
    edtChinTrad->setReadOnly(View == evMandarinSimplified);

    pnlDefs->setVisible(!HideDefinitions);
    mmDictEdit->setVisible(!HideDefinitions);
    mmiViewDefColumns->menuAction()->setVisible(!HideDefinitions);
    if (HideDefinitions) {
        // With the definitions gone the window shrinks to the least height its remaining contents
        // need; the width stays as the user left it.
        resize(width(), minimumSizeHint().height());
    } else if (pnlDefs->height() < MinDefsPanelHeight && isVisible()) {
        // A panel 200 high makes the window 88 higher, which brings the panel to 288. Before the
        // window is shown its heights are not yet settled, so showEvent makes the same correction
        // then.
        resize(width(), height() + MinDefsPanelHeight - pnlDefs->height());
    }
    UpdateMenuChecks();
    QLineEdit* typed = TypedBox();
    typed->setFocus();
    typed->setCursorPosition(typed->text().size());
}

// The view and scheme actions are in no exclusive group, and Qt toggles a checkable action by
// itself when it is clicked. Choosing the item that is already ticked would therefore untick it.
// Setting all the ticks from the form's state after each click keeps exactly the current choice
// marked.
void TfrmDictionary::UpdateMenuChecks()
{
    mmiViewMandSimp->setChecked(View == evMandarinSimplified);
    mmiViewMandTrad->setChecked(View == evMandarinTraditional);
    mmiViewCantonese->setChecked(View == evCantonese);
    mmiViewAllFields->setChecked(ShowAllFields);
    for (int i = 0; i < 2; ++i)
        mmiPrefMand[i]->setChecked(MandarinScheme == MandarinSchemes[i]);
    for (int i = 0; i < 4; ++i)
        mmiPrefCant[i]->setChecked(CantoneseScheme == CantoneseSchemes[i]);
}

// isVisibleTo asks whether the panel itself was hidden, whatever the state of the window, so a
// form opened without definitions stays that way when the view changes.
void TfrmDictionary::mmiViewClick(int View_)
{
    // The working forms stay; another box becomes the typed one.
    SetFormView(View_, ShowAllFields, !pnlDefs->isVisibleTo(this));
}

void TfrmDictionary::mmiViewAllFieldsClick()
{
    // The new value comes from the field and not from the action's tick, which SetFormView then
    // brings into line.
    SetFormView(View, !ShowAllFields, !pnlDefs->isVisibleTo(this));
}

// The readings show in the schemes the settings chose last for each
// language, as the main window shows them: taken when the editor is made
// and whenever the settings chose another since; between, the Preferences
// menu's choice holds.
void TfrmDictionary::FollowSettingsSchemes()
{
    const TBWOptions* options = GetOptions();
    // The comparison is with the setting seen last, not with the scheme in use. If the settings
    // say digits and the user picks accents in the menu, the next opening finds the setting
    // unchanged and keeps the accents. The value is remembered even if the menu does not offer it,
    // so it is judged only once.
    if (options->LastMandRomScheme != m_settingsMandarin) {
        m_settingsMandarin = options->LastMandRomScheme;
        MandarinScheme = OfferedScheme(MandarinSchemes, m_settingsMandarin, MandarinScheme);
    }
    if (options->LastCantRomScheme != m_settingsCantonese) {
        m_settingsCantonese = options->LastCantRomScheme;
        CantoneseScheme = OfferedScheme(CantoneseSchemes, m_settingsCantonese, CantoneseScheme);
    }
}

// The readings are rendered again from the candidates in Forms, not converted from the text in the
// boxes, so switching back and forth between schemes loses nothing.
void TfrmDictionary::SchemeClick(TRomanizationScheme Scheme)
{
    if (IsMandarinScheme(Scheme))
        MandarinScheme = Scheme;
    else
        CantoneseScheme = Scheme;
    UpdateMenuChecks();
    ShowDerivedForms();
}

// The panel's visibility and height mean something only once the window is being shown, so the
// least height that SetFormView could not enforce earlier is applied here.
void TfrmDictionary::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (pnlDefs->isVisible() && pnlDefs->height() < MinDefsPanelHeight)
        resize(width(), height() + MinDefsPanelHeight - pnlDefs->height());
    TypedBox()->setFocus();
}

bool TfrmDictionary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtChinTrad && event->type() == QEvent::MouseButtonDblClick) {
        edtChinTradDblClick();
        // Returning true ends the event here, so the box does not also select a word.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- opening -----------------------------------------------------------------

void TfrmDictionary::CheckSegmentation(int Entry)
{
    for (QAction* item : mmiSeg)
        item->setChecked(false);
    mmiSegCanSuffix->setChecked(false);
    TDictionary* dict = GetDictionary();
    // OpenEntry passes -1 for a new entry, which starts as Normal without the suffix tick.
    if (!dict->IsValidEntry(Entry)) {
        mmiSeg[segNormalItem]->setChecked(true);
        return;
    }
    const quint8 type = dict->GetSegType(Entry), frequency = dict->GetSegFrequency(Entry);
    mmiSeg[segNeverItem]->setChecked(type == segNever);
    mmiSeg[segRareItem]->setChecked(frequency == sfRare);
    // Never and Always come from the type, while Rare, Often and Very Often come from the
    // frequency. Normal is what remains when neither says anything. An entry of type segCanSuffix
    // with frequency 0 thus shows both Normal and the suffix item ticked.
    mmiSeg[segNormalItem]->setChecked(frequency == 0 && type != segAlways && type != segNever);
    mmiSeg[segOftenItem]->setChecked(frequency == sfOften);
    mmiSeg[segVeryOftenItem]->setChecked(frequency == sfVeryOften);
    mmiSeg[segAlwaysItem]->setChecked(type == segAlways);
    mmiSegCanSuffix->setChecked(type == segCanSuffix);
}

void TfrmDictionary::OpenEntry(int Entry, int PasteFromEntry, const QString& DefinitionText, const QString& Reading,
                               const QString& Chinese, int View_)
{
    TDictionary* dict = GetDictionary();
    // Must come before SetFormView, whose menu ticks show the schemes in use.
    FollowSettingsSchemes();
    SetFormView(View_, false, false);
    SegmentationTouched = false;
    PasteTarget = nullptr;
    Forms.ClearAll();
    Grid->DefinitionCounter = dict->GetDefinitionCount(0);
    // A number that is zero, negative or no longer valid opens the editor for a new entry instead,
    // built from the given Chinese, Reading and DefinitionText.
    const bool existing = Entry > 0 && dict->IsValidEntry(Entry);
    CheckSegmentation(existing ? Entry : -1);
    const TScopedFlag guard(IgnoreChanges);   // the level and frequency boxes are set below
    if (existing) {
        EntryNumber = Entry;
        WordFlags = dict->GetWordFlags(Entry);
        // View is passed and not View_, because SetFormView has already replaced a value out of
        // range with the current view.
        LoadEntryFields(dict->GetSimplified(Entry), dict->GetTraditional(Entry), View, dict->GetCantonese(Entry),
                        dict->GetPinyin(Entry));
        const int level = dict->GetLevel(Entry);
        // The list has 11 items, so levels up to 10 select themselves; a higher stored value shows
        // as "None".
        cboLevel->setCurrentIndex(level < cboLevel->count() ? level : 0);
        edtFrequency->setText(QString::number(dict->GetFrequency(Entry)));
        dict->FillDefinitionGrid(Entry, PasteFromEntry, QString(), *Grid);
    } else {
        EntryNumber = -1;
        WordFlags = 0;
        cboLevel->setCurrentIndex(0);
        edtFrequency->setText(QStringLiteral("0"));
        // The given word goes to the side that the view types, and the reading to the view's
        // language. In the Cantonese view Chinese becomes the traditional form and Reading the
        // Cantonese, while the simplified form and the Pinyin stay empty.
        const bool simplified = View == evMandarinSimplified;
        LoadEntryFields(simplified ? Chinese : QString(), simplified ? QString() : Chinese, View,
                        View == evCantonese ? Reading : QString(), View == evCantonese ? QString() : Reading);
        dict->FillDefinitionGrid(-1, -1, DefinitionText, *Grid);
    }
    Grid->UpdateColumnLayout();
    // A new entry can take definitions only once it has characters; this reads CharCount, so it
    // must follow LoadEntryFields.
    sgDefs->setEnabled(existing || Forms.CharCount > 0);
    Grid->btnDefAdd->setEnabled(existing || Forms.CharCount > 0);
    Grid->btnDefUp->setEnabled(false);
    Grid->btnDefDown->setEnabled(false);
    Grid->btnDefDel->setEnabled(false);
    // Has to stay last. Setting the level and frequency above can call UpdateOkButton, which does
    // not look at IgnoreChanges and would enable OK. An existing entry starts with OK disabled
    // unless definitions are being pasted from another entry; a new one needs Chinese text.
    btnOK->setEnabled(existing ? PasteFromEntry > 0 : !Chinese.isEmpty());
}

// Returns true only if the dialog was accepted. Cancel and closing the window both end in a
// rejection and give false.
bool TfrmDictionary::EditEntry(int Entry, int PasteFromEntry, const QString& DefinitionText, const QString& Reading,
                               const QString& Chinese, int View_)
{
    OpenEntry(Entry, PasteFromEntry, DefinitionText, Reading, Chinese, View_);
    if (exec() != QDialog::Accepted)
        return false;
    return true;
}

// The readings arrive here with Cantonese first, but Forms.LoadEntry takes Pinyin first. Both are
// strings, so the compiler would not notice a swap.
void TfrmDictionary::LoadEntryFields(const QString& Simplified, const QString& Traditional, quint8 View_,
                                     const QString& Cantonese, const QString& Pinyin)
{
    const TScopedFlag guard(IgnoreChanges);
    if (View_ <= evCantonese) {
        View = View_;
        Forms.View = View_;
    }
    Forms.LoadEntry(Simplified, Traditional, Pinyin, Cantonese);
    // The box is picked by View and the text by Forms, so the two must hold the same view by now.
    // The text is cut to the same length the box allows for typing.
    TypedBox()->setText(Forms.TypedIsTraditional() ? Traditional.left(MaxWordChars)
                                                   : Simplified.left(MaxWordChars));
    ShowDerivedForms();
}

// Rewrites every box except the typed one from the candidates in Forms. The flag keeps these
// changes from being taken for the user's. The cursor returns to the start so that a long reading
// shows its beginning.
void TfrmDictionary::ShowDerivedForms()
{
    const TScopedFlag guard(IgnoreChanges);
    DerivedBox()->setText(Forms.Chars(Forms.DerivedCandidates()));
    edtMand->setText(Forms.Render(Forms.MandCandidates, MandarinScheme));
    edtCant->setText(Forms.Render(Forms.CantCandidates, CantoneseScheme));
    edtMand->setCursorPosition(0);
    edtCant->setCursorPosition(0);
}

// Level, frequency and grid changes all end here: after such a change OK is available as soon as
// either character box has text.
void TfrmDictionary::UpdateOkButton()
{
    btnOK->setEnabled(!edtChinSimp->text().isEmpty() || !edtChinTrad->text().isEmpty());
}

// ---- the one editor ----------------------------------------------------------

TfrmDictionary* GetDictionaryEditor()
{
    return DictionaryEditorInstance.Get();
}

void FreeDictionaryEditor()
{
    DictionaryEditorInstance.Free();
}

bool EditDictionaryEntry(int EntryNumber, int PasteFromEntry, int, const QString& DefinitionText,
                         const QString& Reading, const QString& Chinese)
{
    // The view follows the language mode in the settings at each call, so a view picked in the
    // editor's own menu lasts only until the next opening.
    return GetDictionaryEditor()->EditEntry(EntryNumber, PasteFromEntry, DefinitionText, Reading, Chinese,
                                            GetOptions()->GetLanguageMode());
}
