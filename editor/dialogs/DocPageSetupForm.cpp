// The "Page Setup" dialog: its controls over the values of PageSetupModel,
// the header and footer tabs and their rules, and the dialog's run.
#include "editor/dialogs/DocPageSetupForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include "document/BWDocuments.h"
#include "document/layout/PageTextParts.h"
#include "foundation/fonts/FontText.h"
#include "foundation/ui/ChooseFontForm.h"
#include "foundation/ui/FormTranslation.h"
#include "foundation/vocabulary/DocVocabulary.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "platform/widgets/TypedTextCombo.h"
#include "ui_TfrmDocPageSetup.h"

namespace {

TSingleForm<TfrmDocPageSetup> DocPageSetupFormInstance;

// The box's text and cursor as the user left them, so that a code chosen
// from its list goes in there instead of replacing the text.
const char* const TypedTextProperty = "bwTypedText";
const char* const TypedCursorProperty = "bwTypedCursor";
// A number box's value as it showed it on opening.
const char* const ShownValueProperty = "bwShownValue";

// The value of Box to write: Loaded while the box shows what it showed on
// opening, so that a value the user left alone is not rounded to the
// box's one decimal.
double BoxValue(const QDoubleSpinBox* Box, double Loaded)
{
    // If 2.54 was loaded and the box shows 2.5, leaving it alone writes 2.54, while entering 2.6
    // writes 2.6. Comparing doubles exactly works because the property was taken from the same
    // box's value().
    return Box->value() == Box->property(ShownValueProperty).toDouble() ? Loaded : Box->value();
}

}  // namespace

TfrmDocPageSetup::TfrmDocPageSetup(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmDocPageSetup>())
{
    // Must come first, as everything below takes its widgets from m_ui.
    m_ui->setupUi(this);
    cboPaperSize = m_ui->cboPaperSize;
    spnPaperWidth = m_ui->spnPaperWidth;
    spnPaperHeight = m_ui->spnPaperHeight;
    rbPortrait = m_ui->rbPortrait;
    rbLandscape = m_ui->rbLandscape;
    chkDifferentFirstPage = m_ui->chkDifferentFirstPage;
    chkDifferentSecondPage = m_ui->chkDifferentSecondPage;
    chkDifferentOddEven = m_ui->chkDifferentOddEven;
    tsHFPages = m_ui->tsHFPages;
    edtHeaderFont = m_ui->edtHeaderFont;
    edtFooterFont = m_ui->edtFooterFont;
    cboHeaderParts[0] = m_ui->cboHeaderLeft;
    cboHeaderParts[1] = m_ui->cboHeaderCenter;
    cboHeaderParts[2] = m_ui->cboHeaderRight;
    cboFooterParts[0] = m_ui->cboFooterLeft;
    cboFooterParts[1] = m_ui->cboFooterCenter;
    cboFooterParts[2] = m_ui->cboFooterRight;
    chkSaveSettingsForNewDocs = m_ui->chkSaveSettingsForNewDocs;
    btnOK = m_ui->btnOK;
    TranslateForm(this);
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->setTitle(_(group->title()));
    // Adding items and tabs changes current indexes and emits signals, so the lists are built
    // before the handlers are connected; otherwise the slots would run on an unfilled form.
    BuildLists();
    ConnectHandlers();
}

// Defined here, where the generated Ui class is complete and unique_ptr can delete it.
TfrmDocPageSetup::~TfrmDocPageSetup() = default;

void TfrmDocPageSetup::BuildLists()
{
    QStringList names;
    FillPageSizeNames(names);
    // The list index serves as the paper code when loading and reading, so the names must stay in
    // code order, from 0 to LastPaperCode.
    cboPaperSize->addItems(names.mid(0, LastPaperCode + 1));
    // The dialog has more captions than letters: the tabs share theirs
    // with controls Alt reaches first, and not with OK, Cancel or Help.
    for (const char* tab : {"F&irst Page", "&Second Page", "O&dd Pages", "E&ven Pages"})
        tsHFPages->addTab(_(tab));
    tsHFPages->setExpanding(false);
    QStringList codes;
    FillHeaderFieldCodes(codes);
    for (const TPartBoxes* parts : {&cboHeaderParts, &cboFooterParts})
        for (QComboBox* box : *parts) {
            box->addItems(codes);
            // Adding the items made the first code current and put it in the text; -1 clears both.
            box->setCurrentIndex(-1);
            // Only a code chosen from the list goes in.
            KeepTypedTextOnLeave(box);
            box->setMinimumWidth(240);
        }
}

void TfrmDocPageSetup::ConnectHandlers()
{
    connect(cboPaperSize, &QComboBox::currentIndexChanged, this, &TfrmDocPageSetup::cboPaperSizeChange);
    for (QCheckBox* box : {chkDifferentFirstPage, chkDifferentSecondPage, chkDifferentOddEven})
        connect(box, &QCheckBox::toggled, this, &TfrmDocPageSetup::HFSettingsChange);
    connect(tsHFPages, &QTabBar::currentChanged, this, &TfrmDocPageSetup::tsHFPagesChange);
    connect(m_ui->btnHeaderFont, &QToolButton::clicked, this, [this] { edtHFClickBtn(true); });
    connect(m_ui->btnFooterFont, &QToolButton::clicked, this, [this] { edtHFClickBtn(false); });
    for (const TPartBoxes* parts : {&cboHeaderParts, &cboFooterParts}) {
        // The address tells which of the two arrays is being walked, and thus which text a change
        // in the box belongs to.
        const bool header = parts == &cboHeaderParts;
        for (QComboBox* box : *parts) {
            connect(box, &QComboBox::editTextChanged, this, header ? &TfrmDocPageSetup::HeaderChange
                                                                   : &TfrmDocPageSetup::FooterChange);
            // textEdited is emitted for the user's typing but not for text set by code, so the
            // property keeps what was typed when a choice from the list replaces it.
            connect(box->lineEdit(), &QLineEdit::textEdited, this, [box](const QString& text) {
                box->setProperty(TypedTextProperty, text);
            });
            connect(box->lineEdit(), &QLineEdit::cursorPositionChanged, this, [box](int, int now) {
                // Only while the box holds what was typed: the list's own
                // replacement moves the cursor too.
                if (box->lineEdit()->text() == box->property(TypedTextProperty).toString())
                    box->setProperty(TypedCursorProperty, now);
            });
            // activated is emitted only when the user picks an entry, so the index changes made in
            // code do not insert anything.
            connect(box, &QComboBox::activated, this, [this, box](int index) { FieldCodeChosen(box, index); });
        }
    }
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnHelp, &QPushButton::clicked, this, [this] { OpenHelpTopic(QStringLiteral("Page_Setup"), this); });
}

void TfrmDocPageSetup::LoadControls(const TPageSetupEdit& Edit)
{
    m_edit = Edit;
    m_filling = true;
    {
        // cboPaperSizeChange does not look at m_filling. Run from here, it would read the check
        // boxes' old ticks into m_edit, and the refresh of the tab would reset m_filling in the
        // middle of the filling.
        const QSignalBlocker blocker(cboPaperSize);
        cboPaperSize->setCurrentIndex(Edit.PaperCode);
    }
    spnPaperWidth->setValue(Edit.PaperWidth);
    spnPaperHeight->setValue(Edit.PaperHeight);
    (Edit.Portrait ? rbPortrait : rbLandscape)->setChecked(true);
    m_ui->spnMarginLeft->setValue(Edit.MarginLeft);
    m_ui->spnMarginTop->setValue(Edit.MarginTop);
    m_ui->spnMarginRight->setValue(Edit.MarginRight);
    m_ui->spnMarginBottom->setValue(Edit.MarginBottom);
    m_ui->chkMirrorMargins->setChecked(Edit.MirrorMargins);
    // m_edit already has these three settings, and HFSettingsChange does nothing while m_filling
    // is set.
    chkDifferentFirstPage->setChecked(Edit.DiffFirst);
    chkDifferentSecondPage->setChecked(Edit.DiffSecond);
    chkDifferentOddEven->setChecked(Edit.DiffOddEven);
    m_ui->spnHeaderMargin->setValue(Edit.HeaderFromEdge);
    m_ui->spnFooterMargin->setValue(Edit.FooterFromEdge);
    // Keeps the exact values that BoxValue gives back for boxes left alone.
    m_loaded = Edit;
    // Must follow all the setValue calls, so that each box is recorded with the rounded value it
    // really shows.
    for (QDoubleSpinBox* box : findChildren<QDoubleSpinBox*>())
        box->setProperty(ShownValueProperty, box->value());
    m_filling = false;
    // Applies the enabled states and fills the header and footer boxes, for the tab last shown if
    // the new settings still give it.
    UpdatePageSetupControls();
}

TPageSetupEdit TfrmDocPageSetup::ReadControls() const
{
    // Starts from m_edit because the header and footer boxes show one tab at a time; the fonts and
    // texts of the other page kinds exist only there.
    TPageSetupEdit edit = m_edit;
    edit.PaperCode = cboPaperSize->currentIndex();
    edit.PaperWidth = BoxValue(spnPaperWidth, m_loaded.PaperWidth);
    edit.PaperHeight = BoxValue(spnPaperHeight, m_loaded.PaperHeight);
    edit.Portrait = rbPortrait->isChecked();
    edit.MarginLeft = BoxValue(m_ui->spnMarginLeft, m_loaded.MarginLeft);
    edit.MarginTop = BoxValue(m_ui->spnMarginTop, m_loaded.MarginTop);
    edit.MarginRight = BoxValue(m_ui->spnMarginRight, m_loaded.MarginRight);
    edit.MarginBottom = BoxValue(m_ui->spnMarginBottom, m_loaded.MarginBottom);
    edit.MirrorMargins = m_ui->chkMirrorMargins->isChecked();
    edit.DiffFirst = chkDifferentFirstPage->isChecked();
    edit.DiffSecond = chkDifferentSecondPage->isChecked();
    edit.DiffOddEven = chkDifferentOddEven->isChecked();
    edit.HeaderFromEdge = BoxValue(m_ui->spnHeaderMargin, m_loaded.HeaderFromEdge);
    edit.FooterFromEdge = BoxValue(m_ui->spnFooterMargin, m_loaded.FooterFromEdge);
    return edit;
}

void TfrmDocPageSetup::ReadHFSettings()
{
    // The tab rules are judged on m_edit and not on the check boxes, so this has to run before
    // ShownHFTab or HFTabAllowed is asked.
    m_edit.DiffFirst = chkDifferentFirstPage->isChecked();
    m_edit.DiffSecond = chkDifferentSecondPage->isChecked();
    m_edit.DiffOddEven = chkDifferentOddEven->isChecked();
}

void TfrmDocPageSetup::UpdatePageSetupControls()
{
    // Entry 0 is the one whose size the user enters; for the others the size boxes are locked.
    const bool custom = cboPaperSize->currentIndex() == 0;
    spnPaperWidth->setEnabled(custom);
    spnPaperHeight->setEnabled(custom);
    ReadHFSettings();
    // A changed tick can make the present tab unsuitable, so the tab is chosen anew from the flags
    // just read.
    m_shownTab = ShownHFTab(m_shownTab, m_edit);
    {
        // Otherwise moving the tab bar would call tsHFPagesChange, which leads back into this
        // method.
        const QSignalBlocker blocker(tsHFPages);
        tsHFPages->setCurrentIndex(m_shownTab);
    }
    RefreshHFTab();
}

void TfrmDocPageSetup::RefreshHFTab()
{
    // m_shownTab indexes the font and text arrays here and in the change handlers, so a value
    // outside them is replaced by the odd pages.
    if (m_shownTab < 0 || m_shownTab >= PageKindCount)
        m_shownTab = pkOddPages;
    const int kind = m_shownTab;
    // setEditText triggers HeaderChange and FooterChange. Without the flag, filling the left box
    // would join the new tab's left part with the old tab's centre and right ones and store that
    // mixture in m_edit.
    m_filling = true;
    edtHeaderFont->setText(m_edit.HeaderFont[kind]);
    edtFooterFont->setText(m_edit.FooterFont[kind]);
    const auto show = [](const TPartBoxes& Parts, const QString& Text) {
        const QStringList parts = SplitPageTextParts(Text);
        for (int i = 0; i < 3; ++i) {
            // value() gives an empty string for a part that is not there, which empties its box.
            const QString part = parts.value(i);
            Parts[i]->setEditText(part);
            Parts[i]->setProperty(TypedTextProperty, part);
            // Setting the text by code does not count as typing, so both properties are set by
            // hand. The cursor goes to the end: for a part of 6 characters it is 6, and a code
            // chosen at once follows the text.
            Parts[i]->setProperty(TypedCursorProperty, int(part.size()));
        }
    };
    show(cboHeaderParts, m_edit.HeaderText[kind]);
    show(cboFooterParts, m_edit.FooterText[kind]);
    m_filling = false;
}

void TfrmDocPageSetup::cboPaperSizeChange()
{
    double width = 0;
    double height = 0;
    // When there is no named size for the entry, the boxes keep what they show, and the user goes
    // on from there.
    if (NamedPaperSize(cboPaperSize->currentIndex(), width, height)) {
        spnPaperWidth->setValue(width);
        spnPaperHeight->setValue(height);
    }
    UpdatePageSetupControls();
}

void TfrmDocPageSetup::edtHFClickBtn(bool Header)
{
    // A reference into m_edit for the shown page kind, so FontToText below changes the stored
    // setting directly. If EditFont gives false, the text stays as it was.
    QString& text = (Header ? m_edit.HeaderFont : m_edit.FooterFont)[m_shownTab];
    TBWFont font = PageTextFont(*GetCurrentDocument(), text);
    const TBWFont base = font;
    if (EditFont(font, base, 0, 0))
        FontToText(font, false, text);
    // Shows the new font text, since the font boxes are filled from m_edit.
    UpdatePageSetupControls();
}

QString TfrmDocPageSetup::JoinedParts(const TPartBoxes& Parts)
{
    // The counterpart of the splitting in RefreshHFTab: left, centre and right are stored as a
    // single text.
    return JoinPageTextParts(Parts[0]->currentText(), Parts[1]->currentText(), Parts[2]->currentText());
}

void TfrmDocPageSetup::HeaderChange()
{
    // Stores the text on each change, so switching tabs or pressing OK needs no separate saving
    // step.
    if (!m_filling)
        m_edit.HeaderText[m_shownTab] = JoinedParts(cboHeaderParts);
}

void TfrmDocPageSetup::FooterChange()
{
    if (!m_filling)
        m_edit.FooterText[m_shownTab] = JoinedParts(cboFooterParts);
}

void TfrmDocPageSetup::FieldCodeChosen(QComboBox* Box, int Index)
{
    // By now the list has replaced the box's text with the chosen code, so the typed text and its
    // cursor come from the properties.
    int cursor = Box->property(TypedCursorProperty).toInt();
    const QString text = InsertFieldCode(Box->property(TypedTextProperty).toString(), cursor, Box->itemText(Index));
    Box->setProperty(TypedTextProperty, text);
    // Clears the text as well, so it must precede setEditText. With no entry current, the same
    // code can be picked again as a fresh choice.
    Box->setCurrentIndex(-1);
    // Emits editTextChanged, through which the complete text replaces the bare code that the
    // list's own change had stored in m_edit.
    Box->setEditText(text);
    // Follows setEditText, which moves the cursor to the end.
    Box->lineEdit()->setCursorPosition(cursor);
    Box->setProperty(TypedCursorProperty, cursor);
}

void TfrmDocPageSetup::HFSettingsChange()
{
    if (!m_filling)
        UpdatePageSetupControls();
}

void TfrmDocPageSetup::tsHFPagesChange(int Index)
{
    // The check boxes may be newer than m_edit, and HFTabAllowed judges by m_edit.
    ReadHFSettings();
    if (!HFTabAllowed(Index, m_edit)) {
        // Puts the bar back on the old tab without running this slot again. m_shownTab has not
        // changed, so the boxes still belong to the tab shown.
        const QSignalBlocker blocker(tsHFPages);
        tsHFPages->setCurrentIndex(m_shownTab);
        return;
    }
    // Has to be set before the update, which moves the bar to m_shownTab and fills the boxes for
    // it.
    m_shownTab = Index;
    tsHFPagesClick();
}

void TfrmDocPageSetup::tsHFPagesClick()
{
    UpdatePageSetupControls();
}

TfrmDocPageSetup* GetDocPageSetupForm()
{
    return DocPageSetupFormInstance.Get();
}

void FreeDocPageSetupForm()
{
    DocPageSetupFormInstance.Free();
}

bool PageSetupDialog()
{
    TBWDocument& doc = *GetCurrentDocument();
    TfrmDocPageSetup* form = GetDocPageSetupForm();
    // The form is kept between openings, so it is loaded each time; entries from a cancelled run
    // are overwritten here.
    form->LoadControls(PageSetupOf(doc));
    // Until OK the edits live in the form's own copy, so leaving here changes nothing in the
    // document.
    if (form->exec() != QDialog::Accepted)
        return false;
    ApplyPageSetup(doc, form->ReadControls());
    // Comes after ApplyPageSetup, so that the defaults are saved from the document with its new
    // settings.
    if (form->chkSaveSettingsForNewDocs->isChecked())
        doc.SaveDefaultPageLayout();
    return true;
}
