// The "Paragraph Style" dialog: its controls over the values of
// ParStyleModel, the style menu's commands and the run of one call.
#include "editor/dialogs/DocParStyleForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <functional>

#include "document/BWDocuments.h"
#include "editor/dialogs/FontKindEdit.h"
#include "editor/dialogs/ParStyleModel.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/fonts/ColorNames.h"
#include "foundation/fonts/FontText.h"
#include "foundation/settings/Options.h"
#include "foundation/ui/FormTranslation.h"
#include "foundation/vocabulary/DocVocabulary.h"
#include "foundation/widgets/ColorListDelegate.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/desktop/InputBox.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/ControlMerge.h"
#include "platform/widgets/SingleForm.h"
#include "platform/widgets/TriStateCheckBox.h"
#include "ui_TfrmDocParStyle.h"

namespace {

// The one instance behind GetDocParStyleForm and FreeDocParStyleForm. EditParStyleDialog frees it
// after each run, so no widget state passes from one run to the next.
TSingleForm<TfrmDocParStyle> DocParStyleFormInstance;

// Used in two ways: translated as the entries of cboDefaultWordStyle, and untranslated as the
// endings of the button names looked up in ConnectHandlers. The order is that of edtDefaultFont
// and of the variants within m_fonts.
const char* const FontVariants[] = {"Normal", "Bold", "Italic"};

TBWDocument& Doc()
{
    // There must be a current document, as the pointer is dereferenced without a test.
    return *GetCurrentDocument();
}

// Replaces %s of a message by Name.
QString WithName(const char* Text, const QString& Name)
{
    return _(Text).replace(QLatin1String("%s"), Name);
}

// Finds a child widget by type and object name, mostly for the names in the ParStyleModel tables.
// Callers use the result untested, so a control renamed or given another class in the form must be
// changed in its table or call too.
template <typename TControl>
TControl* Control(const QWidget* Form, const char* Name)
{
    return Form->findChild<TControl*>(QLatin1String(Name));
}

}  // namespace

TfrmDocParStyle::TfrmDocParStyle(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmDocParStyle>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::Tool);
    cboStyleName = m_ui->cboStyleName;
    btnCreateStyle = m_ui->btnCreateStyle;
    chkSaveStylesForNewDocs = m_ui->chkSaveStylesForNewDocs;
    chkSaveChangesToStyle = m_ui->chkSaveChangesToStyle;
    cboBorderColor = m_ui->cboBorderColor;
    tsDefaultFonts = m_ui->tsDefaultFonts;
    // Normal, bold, italic: the position here is the variant number used to index m_fonts.
    edtDefaultFont = {m_ui->edtDefaultFontNormal, m_ui->edtDefaultFontBold, m_ui->edtDefaultFontItalic};
    btnOK = m_ui->btnOK;
    TranslateForm(this);
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->setTitle(_(group->title()));
    // Handlers are connected last: the menu's actions must exist by then, and filling the lists
    // and adding the tabs does not yet run any handler.
    BuildLists();
    BuildStyleMenu();
    ConnectHandlers();
}

TfrmDocParStyle::~TfrmDocParStyle() = default;

void TfrmDocParStyle::BuildLists()
{
    QStringList names;
    FillAlignmentNames(names);
    m_ui->cboAlignment->addItems(names);
    FillNoteKindNames(names);
    m_ui->cboParType->addItems(names);
    FillCapitalizationNames(names);
    m_ui->cboDefaultCaps->addItems(names);
    for (const char* style : FontVariants)
        m_ui->cboDefaultWordStyle->addItem(_(style));
    MakeColorList(cboBorderColor, std::bind_front(&TfrmDocParStyle::cboBorderColorDrawItem, this));
    FillColorList(cboBorderColor);
    for (const TParNumber& number : ParNumbers) {
        auto* spin = Control<TBlankableDoubleSpin>(this, number.Control);
        spin->setDecimals(1);
        spin->setRange(number.Minimum, number.Maximum);
        // The row is recognised by the style member it edits, not by its control name. Line
        // spacing moves in tenths, for example from 1.0 to 1.1, where the other numbers move by
        // whole units.
        spin->setSingleStep(number.Field == &TBWParStyle::LineSpacing ? 0.1 : 1.0);
    }
    for (const TParWidth& width : ParWidths)
        Control<TBlankableSpin>(this, width.Control)->setRange(0, MaxBorderWidth);
    // The dialog has more captions than letters: the tabs share theirs
    // with controls Alt reaches first, and not with OK, Cancel or Help.
    for (const char* tab : {"Si&mplified Chinese", "Tra&ditional Chinese", "Pin&yin/Romanization", "De&finitions"})
        tsDefaultFonts->addTab(_(tab));
    tsDefaultFonts->setExpanding(false);
    // Keeps the boxes wide enough for a font description, whatever text they hold at first.
    for (QLineEdit* edit : edtDefaultFont)
        edit->setMinimumWidth(360);
}

void TfrmDocParStyle::BuildStyleMenu()
{
    pmEditStyle = new QMenu(this);
    pmEditStyle->setObjectName(QStringLiteral("pmEditStyle"));
    // Makes one entry with a translated caption and a fixed object name, so that the name does not
    // depend on the language.
    const auto add = [](QMenu* menu, const char* name, const char* text) {
        QAction* action = menu->addAction(_(text));
        action->setObjectName(QLatin1String(name));
        return action;
    };
    pmiStyleNew = add(pmEditStyle, "pmiStyleNew", "Create New Style");
    pmiStyleDelete = add(pmEditStyle, "pmiStyleDelete", "Delete Selected Style");
    pmiStyleRename = add(pmEditStyle, "pmiStyleRename", "Rename Selected Style");
    pmEditStyle->addSeparator();
    QMenu* advanced = pmEditStyle->addMenu(_("Advanced"));
    advanced->menuAction()->setObjectName(QStringLiteral("pmiEditStyleAdvanced"));
    pmiStyleNormal = add(advanced, "pmiStyleNormal", "Set Selected Style As Default");
    // Qt flips the check of such an action when it is triggered. pmEditStylePopup sets it again at
    // each opening of the menu, so it shows whether the selected style is style 0.
    pmiStyleNormal->setCheckable(true);
    pmiStyleReset = add(advanced, "pmiStyleReset", "Reset All Styles In Document");
    btnCreateStyle->setMenu(pmEditStyle);
}

void TfrmDocParStyle::ConnectHandlers()
{
    // This signal also comes when the program changes the index, which is why FillParStyleNames
    // and SelectStyle block it. Without that, refilling the list could overwrite the values in the
    // controls with those of a style.
    connect(cboStyleName, &QComboBox::currentIndexChanged, this, &TfrmDocParStyle::cboStyleNameChange);
    // The toggled signal also follows setChecked, so unticking the box from code reaches the
    // option as well, except where LoadSelection blocks it.
    connect(chkSaveChangesToStyle, &QCheckBox::toggled, this, &TfrmDocParStyle::chkSaveChangesToStyleClick);
    connect(chkSaveStylesForNewDocs, &QCheckBox::toggled, this, &TfrmDocParStyle::chkSaveStylesForNewDocsClick);
    // The button is found by its variant's name: v = 1 gives btnDefaultFontBold, and its click
    // passes 1 on as the variant.
    for (int v = 0; v < 3; ++v)
        connect(findChild<QToolButton*>(QStringLiteral("btnDefaultFont") + FontVariants[v]), &QToolButton::clicked,
                this, [this, v] { edtDefaultFontClickBtn(v); });
    connect(tsDefaultFonts, &QTabBar::currentChanged, this, &TfrmDocParStyle::tsDefaultFontsClick);
    // A click on the button itself does the same as the menu's first entry.
    connect(btnCreateStyle, &QToolButton::clicked, this, &TfrmDocParStyle::NewStyleClick);
    connect(pmiStyleNew, &QAction::triggered, this, &TfrmDocParStyle::NewStyleClick);
    connect(pmEditStyle, &QMenu::aboutToShow, this, &TfrmDocParStyle::pmEditStylePopup);
    connect(pmiStyleDelete, &QAction::triggered, this, &TfrmDocParStyle::pmiStyleDeleteClick);
    connect(pmiStyleRename, &QAction::triggered, this, &TfrmDocParStyle::pmiStyleRenameClick);
    connect(pmiStyleNormal, &QAction::triggered, this, &TfrmDocParStyle::pmiStyleNormalClick);
    connect(pmiStyleReset, &QAction::triggered, this, &TfrmDocParStyle::pmiStyleResetClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnHelp, &QPushButton::clicked, this,
            [this] { OpenHelpTopic(QStringLiteral("Paragraph_Style"), this); });
}

// Prepares the dialog for one run. The names must be in the list before SelectStyle, which checks
// the index against their number. The controls then take the selection's own values, which may
// differ from those of the style named in the list.
void TfrmDocParStyle::LoadSelection(const TParSelection& Selection)
{
    // Kept for edtDefaultFontClickBtn, which takes a starting font from this word's paragraph
    // style when the selection's fonts differ.
    m_firstWord = Doc().GetSelFirstWord();
    FillParStyleNames();
    {
        // Blocked because the handler would write the option back and count this as the user's own
        // tick in m_newDocsChecked.
        const QSignalBlocker blocker(chkSaveStylesForNewDocs);
        chkSaveStylesForNewDocs->setChecked(GetOptions()->SaveStylesForNewDocs);
    }
    SelectStyle(Selection.StyleIndex);
    LoadControls(Selection.Edit);
    {
        // The font boxes are not refreshed here because the signal is blocked; UpdateStyleControls
        // does it at the end.
        const QSignalBlocker blocker(tsDefaultFonts);
        tsDefaultFonts->setCurrentIndex(0);
    }
    // A dialog opened on some paragraphs changes those: the style changes
    // throughout only when the user ticks the box here. Opening leaves the
    // stored state alone.
    {
        const QSignalBlocker blocker(chkSaveChangesToStyle);
        chkSaveChangesToStyle->setChecked(false);
    }
    // From here on the flag tells whether the user ticked the box during this run, which
    // DefaultsWanted treats differently from a box that was ticked already.
    m_newDocsChecked = false;
    UpdateStyleControls();
}

// Rebuilds the list in document order, so that a position in it is also the style's index in the
// document. It has to run after any change to the number, order or names of styles, or the two
// would no longer match.
void TfrmDocParStyle::FillParStyleNames()
{
    const QSignalBlocker blocker(cboStyleName);
    cboStyleName->clear();
    const TBWDocument& doc = Doc();
    TBWParStyle style;
    for (int i = 0; i < doc.GetParStyleCount(); ++i) {
        doc.GetParStyle(i, style);
        cboStyleName->addItem(style.StyleName);
    }
    // Adding to an empty combo box can select its first entry. The list is left without a
    // selection instead, and callers follow with SelectStyle.
    cboStyleName->setCurrentIndex(-1);
}

// Selects the list's entry without showing its style's values.
void TfrmDocParStyle::SelectStyle(int Index)
{
    const QSignalBlocker blocker(cboStyleName);
    // An index outside the list selects nothing: with 4 styles, both -1 and 4 give -1.
    cboStyleName->setCurrentIndex(Index >= 0 && Index < cboStyleName->count() ? Index : -1);
}

// Returns -1 when no style is selected; callers test for it or pass it on.
int TfrmDocParStyle::SelectedStyle() const
{
    return cboStyleName->currentIndex();
}

// With Merge, the style is combined with what the controls hold now, and the result is loaded
// back. Otherwise the style's values replace them all.
void TfrmDocParStyle::ShowParStyle(const TBWParStyle& Style, bool Merge)
{
    TParStyleEdit edit = Merge ? ReadControls() : ParStyleEditOf(Style);
    if (Merge)
        MergeParStyleEdit(edit, Style);
    LoadControls(edit);
}

// Shows an edit in the controls. The model's tables and the edit's arrays share their indexes, so
// entry n of a table names the control for value n. A value that is not set goes to ShowMerged as
// it is, without a default put in its place.
void TfrmDocParStyle::LoadControls(const TParStyleEdit& Edit)
{
    for (int c = 0; c < ParChoiceCount; ++c) {
        auto* combo = Control<QComboBox>(this, ParChoices[c].Control);
        std::optional<int> code = Edit.Choices[c];
        // A stored code beyond the list is shown as the nearest entry: with 4 entries, 7 becomes 3
        // and -2 becomes 0. An unset code stays unset.
        if (code)
            code = std::clamp(*code, 0, combo->count() - 1);
        ShowMerged(combo, code);
    }
    for (int n = 0; n < ParNumberCount; ++n)
        ShowMerged(Control<TBlankableDoubleSpin>(this, ParNumbers[n].Control), Edit.Numbers[n]);
    for (int w = 0; w < ParWidthCount; ++w)
        ShowMerged(Control<TBlankableSpin>(this, ParWidths[w].Control), Edit.Widths[w]);
    for (int f = 0; f < ParFlagCount; ++f)
        ShowMerged(Control<TTriStateCheckBox>(this, ParFlags[f].Control), Edit.Flags[f]);
    cboBorderColor->setCurrentIndex(Edit.BorderColor ? BorderColorEntry(*Edit.BorderColor) : -1);
    // The tabs show one font kind at a time, so the texts of all kinds are kept in m_fonts. They
    // must be copied before the boxes are refreshed from them.
    std::copy(Edit.Fonts.begin(), Edit.Fonts.end(), m_fonts.begin());
    UpdateDefaultFontEdits();
}

// The reverse of LoadControls, over the same tables and in the same index order.
TParStyleEdit TfrmDocParStyle::ReadControls() const
{
    TParStyleEdit edit;
    for (int c = 0; c < ParChoiceCount; ++c)
        edit.Choices[c] = MergedToWrite<int>(Control<QComboBox>(this, ParChoices[c].Control));
    for (int n = 0; n < ParNumberCount; ++n)
        edit.Numbers[n] = MergedToWrite<double>(Control<TBlankableDoubleSpin>(this, ParNumbers[n].Control));
    for (int w = 0; w < ParWidthCount; ++w)
        edit.Widths[w] = MergedToWrite<int>(Control<TBlankableSpin>(this, ParWidths[w].Control));
    for (int f = 0; f < ParFlagCount; ++f)
        edit.Flags[f] = MergedToWrite<bool>(Control<TTriStateCheckBox>(this, ParFlags[f].Control));
    // The list position indexes ColorNameTable directly, so the colour list has to keep that
    // table's order. With no entry selected, BorderColor stays unset.
    if (cboBorderColor->currentIndex() >= 0)
        edit.BorderColor = TColor(ColorNameTable[size_t(cboBorderColor->currentIndex())].Value);
    // Fonts come from m_fonts and not from the boxes, where "(Multiple)" may stand in for an empty
    // text.
    std::copy(m_fonts.begin(), m_fonts.end(), edit.Fonts.begin());
    return edit;
}

// To be called after the selection or the number of styles has changed. It also refreshes the font
// boxes.
void TfrmDocParStyle::UpdateStyleControls()
{
    btnCreateStyle->setEnabled(Doc().GetParStyleCount() < MaxParStyles);
    const bool styleSelected = SelectedStyle() >= 0;
    chkSaveChangesToStyle->setEnabled(styleSelected);
    // Without a style there is none to change.
    if (!styleSelected)
        chkSaveChangesToStyle->setChecked(false);
    UpdateDefaultFontEdits();
}

void TfrmDocParStyle::UpdateDefaultFontEdits()
{
    // The tab position is the font kind. QTabBar reports -1 when it has no tab, and that is taken
    // as kind 0.
    const int kind = std::max(tsDefaultFonts->currentIndex(), 0);
    for (int v = 0; v < ParFontVariants; ++v) {
        // Texts lie kind by kind, with the variants side by side: with 3 variants, italic (2) of
        // kind 1 is at 1 * 3 + 2 = 5.
        const QString& text = m_fonts[size_t(kind * ParFontVariants + v)];
        edtDefaultFont[v]->setText(text.isEmpty() ? _("(Multiple)") : text);
    }
}

void TfrmDocParStyle::cboStyleNameChange(int Index)
{
    // The index is -1 when the selection is cleared; there is no style to show then.
    if (Index < 0 || Index >= Doc().GetParStyleCount())
        return;
    TBWParStyle style;
    Doc().GetParStyle(Index, style);
    // Choosing a style replaces all values in the dialog, including edits not yet confirmed. The
    // box is unticked after it, so a tick made for the previous style does not carry over to this
    // one.
    ShowParStyle(style, false);
    chkSaveChangesToStyle->setChecked(false);
    UpdateStyleControls();
}

void TfrmDocParStyle::chkSaveChangesToStyleClick()
{
    // The option changes with the tick, not with OK.
    GetOptions()->SetUpdateDocStyles(chkSaveChangesToStyle->isChecked());
}

void TfrmDocParStyle::chkSaveStylesForNewDocsClick()
{
    // Unticking clears the flag again, so it stands for the box's last change by the user in this
    // run.
    m_newDocsChecked = chkSaveStylesForNewDocs->isChecked();
    GetOptions()->SetSaveStylesForNewDocs(m_newDocsChecked);
}

// Edits one font of the shown kind. The result goes to m_fonts alone; the document gets it when
// EditParStyleDialog applies the controls after OK.
void TfrmDocParStyle::edtDefaultFontClickBtn(int Variant)
{
    const int kind = std::max(tsDefaultFonts->currentIndex(), 0);
    // A reference into m_fonts, so the assignment at the end stores the new text.
    QString& text = m_fonts[size_t(kind * ParFontVariants + Variant)];
    TBWFont font;
    SetFontUnset(font);
    if (!text.isEmpty()) {
        ReadParFontText(text, font);
    } else {
        // An empty text means there is no single font to start from, so the font dialog opens with
        // that of the first selected word's paragraph style.
        TBWParStyle style;
        Doc().GetWordParStyle(m_firstWord, style);
        font = ParFont(style, kind * ParFontVariants + Variant);
    }
    // When the font dialog returns false, the stored text stays as it was, an empty one included.
    if (!EditFontOfKind(Doc(), kind, font, font))
        return;
    text = ParFontText(font, kind);
    UpdateDefaultFontEdits();
}

void TfrmDocParStyle::tsDefaultFontsClick()
{
    UpdateDefaultFontEdits();
}

// Adds the style to the document at once, without waiting for OK.
void TfrmDocParStyle::NewStyleClick()
{
    TBWDocument& doc = Doc();
    // The limit is tested here as well as through the enabled states of the button and the menu
    // entry.
    if (doc.GetParStyleCount() >= MaxParStyles)
        return;
    QString name = doc.GetNewStyleName();
    if (!InputQuery(this, _("Create New Paragraph Style"), _("Please enter the new style name"), name))
        return;
    // The name is classified before the document is touched, so a blank name, the default style's
    // name or a declined warning leaves the styles unchanged.
    switch (ClassifyNewStyleName(doc, name)) {
    case TNewStyleName::Blank:
        return;
    case TNewStyleName::Default:
        // Removing style 0 would give its paragraphs the next style.
        ShowMessageBox(this, WithName("The style \"%s\" is the default style and cannot be overwritten.", name),
                       _("Create New Style"), mbOk | mbIconError);
        return;
    case TNewStyleName::Existing:
        if (ShowMessageBox(this, WithName("The style \"%s\" already exists and will be overwritten.", name),
                           _("Create New Style"), mbOkCancel | mbIconWarning) != idOk)
            return;
        // The lookup uses the shortened name, so a longer typed name finds the style that has the
        // shortened form.
        doc.DeleteParStyle(doc.FindParStyle(name.left(MaxStyleNameLength)));
        break;
    case TNewStyleName::Free:
        break;
    }
    const int added = doc.AddParStyle(name, std::max(SelectedStyle(), 0));
    FillParStyleNames();
    // Selecting the style this way leaves the controls alone, so it begins with the values now in
    // the dialog. If adding failed with a negative index, nothing is selected and the box below is
    // unticked.
    SelectStyle(added);
    // OK writes the dialog's values into the new style.
    chkSaveChangesToStyle->setChecked(added >= 0);
    UpdateStyleControls();
}

// Style 0 is the default one: it can be renamed, but not deleted or made default again. With no
// style selected (-1), these three entries are all disabled.
void TfrmDocParStyle::pmEditStylePopup()
{
    const int selected = SelectedStyle();
    pmiStyleNew->setEnabled(Doc().GetParStyleCount() < MaxParStyles);
    pmiStyleDelete->setEnabled(selected > 0);
    pmiStyleRename->setEnabled(selected >= 0);
    pmiStyleNormal->setEnabled(selected > 0);
    pmiStyleNormal->setChecked(selected == 0);
}

void TfrmDocParStyle::pmiStyleDeleteClick()
{
    const int selected = SelectedStyle();
    // Below 1 covers both no selection and the default style, which must stay.
    if (selected < 1 || selected >= Doc().GetParStyleCount())
        return;
    Doc().DeleteParStyle(selected);
    FillParStyleNames();
    // The deleted style's position may now belong to another style or to none, so the selection
    // goes to the default one. The values in the controls stay as they are.
    SelectStyle(0);
    UpdateStyleControls();
    SaveDefaultsIfWanted();
}

void TfrmDocParStyle::pmiStyleRenameClick()
{
    TBWDocument& doc = Doc();
    const int selected = SelectedStyle();
    if (selected < 0 || selected >= doc.GetParStyleCount())
        return;
    QString name = doc.ParStyles[selected].StyleName;
    if (!InputQuery(this, _("Rename Paragraph Style"), _("Please type the new style name"), name) ||
        name.trimmed().isEmpty())
        return;
    // Shortened before the search, so that the name compared is the name that will be stored.
    name = name.left(MaxStyleNameLength);
    // Without regard to case: a change of letter case alone is refused.
    if (doc.FindParStyle(name) != -1) {
        ShowMessageBox(this, _("Sorry. The style could not be renamed. This name already exists."), _("Error"),
                       mbOk | mbIconError);
        return;
    }
    // Only the name changes, so the style keeps its index and the same position is selected again.
    doc.ParStyles[selected].StyleName = name;
    FillParStyleNames();
    SelectStyle(selected);
    UpdateStyleControls();
    SaveDefaultsIfWanted();
}

void TfrmDocParStyle::pmiStyleNormalClick()
{
    TBWDocument& doc = Doc();
    const int selected = SelectedStyle();
    if (selected < 1 || selected >= doc.GetParStyleCount())
        return;
    if (ShowMessageBox(this, WithName("%s will become the default paragraph style.", doc.ParStyles[selected].StyleName),
                       _("Set Default Style"), mbOkCancel | mbIconWarning) != idOk)
        return;
    doc.MakeParStyleDefault(selected);
    FillParStyleNames();
    // The chosen style is now the default, and the default is the one at index 0.
    SelectStyle(0);
    UpdateStyleControls();
    SaveDefaultsIfWanted();
}

void TfrmDocParStyle::pmiStyleResetClick()
{
    TBWDocument& doc = Doc();
    if (ShowMessageBox(this, _("All style information in the document will be reset to default values"),
                       _("Reset All Paragraph Styles"), mbOkCancel | mbIconWarning) != idOk)
        return;
    doc.SetDefaultParStyles();
    // The styles have been replaced, so an index a word held before may mean another style or
    // none. All words go to style 0.
    for (TBWWord* word : doc.Words)
        word->SetParStyleIndex(0);
    // The list keeps the old names until the dialog is opened again.
    if (chkSaveStylesForNewDocs->isChecked() &&
        ShowMessageBox(this, _("Use reset styles for new documents?"), _("Save Default Styles"),
                       mbYesNoCancel | mbIconWarning) == idYes)
        SaveDefaultsIfWanted();
}

void TfrmDocParStyle::cboBorderColorDrawItem(QComboBox* Control, int Index, QPainter& Canvas, const QRect& Rect,
                                             bool Selected)
{
    DrawColorListItem(Control, Index, Canvas, Rect, Selected);
}

// Does nothing unless the box for new documents is ticked. A failed save is reported but undoes
// nothing in the document.
void TfrmDocParStyle::SaveDefaultsIfWanted()
{
    if (!chkSaveStylesForNewDocs->isChecked())
        return;
    QString error;
    if (!Doc().SaveDefaultStyles(&error))
        ShowMessageBox(this, error, _("Save Default Styles"), mbOk | mbIconError);
}

// Decides whether OK also saves the styles as defaults. If the box was ticked before the dialog
// opened and the user changes just the selected paragraphs, the answer is false; it becomes true
// when the style itself is to change or the box was ticked in this run.
bool TfrmDocParStyle::DefaultsWanted() const
{
    const bool styleChanged = SelectedStyle() >= 0 && chkSaveChangesToStyle->isChecked();
    return chkSaveStylesForNewDocs->isChecked() && (styleChanged || m_newDocsChecked);
}

TfrmDocParStyle* GetDocParStyleForm()
{
    return DocParStyleFormInstance.Get();
}

void FreeDocParStyleForm()
{
    DocParStyleFormInstance.Free();
}

// Runs the dialog once over the current selection. Cancel skips the values in the controls, but
// the style menu's commands have by then already changed the document, and they stay.
bool EditParStyleDialog()
{
    TBWDocument& doc = Doc();
    TParSelection selection;
    // Without a usable selection the form is not created at all.
    if (!ParSelectionOf(doc, selection))
        return false;
    // The form lives for this call only, whichever way it ends.
    const std::unique_ptr<TfrmDocParStyle, void (*)(TfrmDocParStyle*)> owner(GetDocParStyleForm(),
                                                                             [](TfrmDocParStyle*) {
                                                                                 FreeDocParStyleForm();
                                                                             });
    TfrmDocParStyle* form = owner.get();
    form->LoadSelection(selection);
    if (form->exec() != QDialog::Accepted)
        return false;
    const bool saveDefaults = form->DefaultsWanted();
    // Applied before the defaults are saved, so that these include the change just made to a
    // style. The controls must be read while the form still exists; owner destroys it on return.
    ApplyParStyleEdit(doc, selection, form->SelectedStyle(), form->chkSaveChangesToStyle->isChecked(),
                      form->ReadControls());
    if (saveDefaults)
        form->SaveDefaultsIfWanted();
    return true;
}
