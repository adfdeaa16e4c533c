// The options dialog: building the form, its first show, OK's enabling,
// Help, the one instance and the service the main window installs. The
// pages' handlers live beside it: OptionsLoad.cpp (opening),
// OptionsSave.cpp (OK), OptionsStyles.cpp (the General page's styles),
// OptionsFontGrid.cpp (the fonts), OptionsPages.cpp (the other pages).
#include "shell/options/OptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "dictionary/dialogs/SchemeBox.h"
#include "foundation/desktop/OptionsDialogService.h"
#include "foundation/settings/Options.h"
#include "foundation/ui/FormTranslation.h"
#include "foundation/vocabulary/DocVocabulary.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "shell/Main.h"
#include "shell/options/HotKeyEdit.h"
#include "shell/system/AppHotKeyPause.h"
#include "targets/writer/OfficeName.h"
#include "ui_TfrmOptions.h"

namespace {

// The constructor builds the widgets once, and the form in this holder is then reused for each
// opening. ShowOptionsDialog takes it from here, has LoadForm overwrite its controls from the
// settings, and runs it modally. Edit signals lead to EnableOKButton directly or through a page
// handler. Since setting a control from code can emit the same signals, LoadForm disables OK as
// its last step.
TSingleForm<TfrmOptions> g_optionsForm;

// The units are added in the order 0 to 3, and LoadOptionsPage uses the stored Units value as the
// list index. Skipping or reordering a unit would therefore select the wrong one.
constexpr int MeasureUnitCount = 4;

class TShellOptionsDialogService : public TOptionsDialogService {
public:
    // The call below needs its leading :: because this method has the same name and parameter as
    // the free function; without it the method would call itself without end.
    void ShowOptionsDialog(int TabIndex) override
    {
        // The pause must be a named local: it then lasts until the modal dialog has closed,
        // whereas an unnamed temporary would end before the dialog opened.
        const TAppHotKeyPause hotKeyPause;
        ::ShowOptionsDialog(TabIndex);
    }
};

}  // namespace

TfrmOptions::TfrmOptions(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmOptions>())
{
    m_ui->setupUi(this);
    // The order is fixed: setupUi creates the widgets, BindControls stores their pointers, and
    // FormCreate uses those pointers, which are null until then.
    BindControls();
    FormCreate();
}

// Defined here because the header only declares Ui::TfrmOptions, and the unique_ptr needs the
// complete type to delete it.
TfrmOptions::~TfrmOptions() = default;

// The members are plain pointers to widgets that the form owns as their Qt parent, so nothing here
// is to be deleted. A control added to the form needs its line here before other code may use the
// member.
void TfrmOptions::BindControls()
{
    tbcOptions = m_ui->tbcOptions;
    tabFormat = m_ui->tabFormat;
    tabConversion = m_ui->tabConversion;
    tabSystem = m_ui->tabSystem;
    tabRomanization = m_ui->tabRomanization;
    tabOther = m_ui->tabOther;
    tabAdvanced = m_ui->tabAdvanced;
    chkSimpChars = m_ui->chkSimpChars;
    chkTradChars = m_ui->chkTradChars;
    cboRomScheme = m_ui->cboRomScheme;
    grdFontOptions = m_ui->grdFontOptions;
    cboStyleNames = m_ui->cboStyleNames;
    spnConvTruncRatio = m_ui->spnConvTruncRatio;
    spnConvTruncThreshold = m_ui->spnConvTruncThreshold;
    chkFirstDefOnly = m_ui->chkFirstDefOnly;
    chkKeepDocFormat = m_ui->chkKeepDocFormat;
    chkReplaceFullWidth = m_ui->chkReplaceFullWidth;
    chkCorrectVariants = m_ui->chkCorrectVariants;
    chkUseOptionsFontNames = m_ui->chkUseOptionsFontNames;
    chkTrimDefs = m_ui->chkTrimDefs;
    edtAppHotKey = m_ui->edtAppHotKey;
    lblHotKeyNote = m_ui->lblHotKeyNote;
    chkAppHotKeyActive = m_ui->chkAppHotKeyActive;
    rbYiBuAdjustToContext = m_ui->rbYiBuAdjustToContext;
    rbYiBuAdjustToBaseTone = m_ui->rbYiBuAdjustToBaseTone;
    rbYiBuNoAdjustments = m_ui->rbYiBuNoAdjustments;
    edtFlag1Text = m_ui->edtFlag1Text;
    edtFlag2Text = m_ui->edtFlag2Text;
    edtFlag1Char = m_ui->edtFlag1Char;
    edtFlag2Char = m_ui->edtFlag2Char;
    chkAutoApplySizeAndColor = m_ui->chkAutoApplySizeAndColor;
    chkUpdateWordFrequencies = m_ui->chkUpdateWordFrequencies;
    chkUseRubyFields = m_ui->chkUseRubyFields;
    chkSaveShared = m_ui->chkSaveShared;
    chkSpeedUpMSWord = m_ui->chkSpeedUpMSWord;
    cboUnits = m_ui->cboUnits;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    btnHelp = m_ui->btnHelp;
    btnSaveAs = m_ui->btnSaveAs;
    btnDefault = m_ui->btnDefault;
    btnConvDefaults = m_ui->btnConvDefaults;
    btnOtherDefaults = m_ui->btnOtherDefaults;
}

void TfrmOptions::FormCreate()
{
    TranslateForm(this);
    // What TranslateForm does not reach: the group titles and the hint.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->setTitle(_(group->title()));
    // The office as the installed one names itself, as the Document menu
    // does.
    QString fonts = m_ui->grpFonts->title();
    // This follows the translation of the group titles, so the product name is replaced in the
    // text the user sees. A title without that name stays as it is.
    m_ui->grpFonts->setTitle(fonts.replace(QStringLiteral("LibreOffice Writer"), OfficeWriterName()));
    chkUpdateWordFrequencies->setToolTip(_(chkUpdateWordFrequencies->toolTip()));
    // Hidden and disabled: Ctrl+Tab passes over disabled pages only.
    tbcOptions->setTabVisible(pgAdvanced, false);
    tbcOptions->setTabEnabled(pgAdvanced, false);
    FillLists();
    SetUpFontGrid();
    BuildMenus();
    // Connected after FillLists, because adding the first item or setting an index emits
    // currentIndexChanged, which would run the change handlers before any settings are loaded.
    ConnectHandlers();
}

void TfrmOptions::FillLists()
{
    FillSchemeNames(cboRomScheme, TonedSchemes());
    // Gives the box a defined selection before the first load; SelectScheme leaves it in place
    // when no item matches the stored scheme.
    cboRomScheme->setCurrentIndex(0);
    QString name;
    for (int unit = 0; unit < MeasureUnitCount; ++unit) {
        MeasureUnitName(unit, name);
        cboUnits->addItem(name);
    }
}

void TfrmOptions::BuildMenus()
{
    pmManageStyles = new QMenu(this);
    pmManageStyles->setObjectName(QStringLiteral("pmManageStyles"));
    pmiSaveStyleAs = pmManageStyles->addAction(_("Save As..."), this, &TfrmOptions::btnSaveAsClick);
    pmiRenameStyle = pmManageStyles->addAction(_("Rename..."), this, &TfrmOptions::pmiRenameStyleClick);
    pmiDeleteStyle = pmManageStyles->addAction(_("Delete Style"), this, &TfrmOptions::pmiDeleteStyleClick);
    pmManageStyles->addSeparator();
    pmiDeleteAllStyles = pmManageStyles->addAction(_("Delete All Styles"), this, &TfrmOptions::pmiDeleteAllStylesClick);
    // aboutToShow comes before the menu appears, so the handler runs anew for each popup.
    connect(pmManageStyles, &QMenu::aboutToShow, this, &TfrmOptions::pmManageStylesPopup);
    connect(cboStyleNames, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmManageStyles->popup(cboStyleNames->mapToGlobal(at)); });

    pmFontOptionGrid = new QMenu(this);
    pmFontOptionGrid->setObjectName(QStringLiteral("pmFontOptionGrid"));
    pmiChangeFont = pmFontOptionGrid->addAction(_("Amend Font Details"), this, &TfrmOptions::pmiChangeFontClick);
    // A table reports this position in viewport coordinates. Mapping it from the grid itself would
    // shift the menu by the header and frame.
    connect(grdFontOptions, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmFontOptionGrid->popup(grdFontOptions->viewport()->mapToGlobal(at)); });
}

void TfrmOptions::ConnectHandlers()
{
    ConnectGeneralPage();
    ConnectOtherPages();
    // Changing the page also enables OK, which is one reason why LoadForm picks the start page
    // before it disables the button.
    connect(tbcOptions, &QTabWidget::currentChanged, this, &TfrmOptions::EnableOKButton);
    connect(btnOK, &QPushButton::clicked, this, &TfrmOptions::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmOptions::btnHelpClick);
}

void TfrmOptions::ConnectGeneralPage()
{
    // The signal is clicked, not toggled: setChecked does not emit it, so ShowCharacterSet can set
    // both boxes without running these handlers.
    connect(chkSimpChars, &QCheckBox::clicked, this, &TfrmOptions::chkSimpCharsClick);
    connect(chkTradChars, &QCheckBox::clicked, this, &TfrmOptions::chkTradCharsClick);
    connect(cboRomScheme, &QComboBox::currentIndexChanged, this, &TfrmOptions::cboRomSchemeChange);
    connect(cboStyleNames, &QComboBox::currentIndexChanged, this, &TfrmOptions::cboStyleNamesChange);
    connect(btnDefault, &QPushButton::clicked, this, &TfrmOptions::btnDefaultClick);
    connect(btnSaveAs, &QPushButton::clicked, this, &TfrmOptions::btnSaveAsClick);
    connect(grdFontOptions, &QTableWidget::cellDoubleClicked, this, &TfrmOptions::grdFontOptionsCellDblClick);
}

void TfrmOptions::ConnectOtherPages()
{
    // toggled also fires when code changes a box. ConvOptionChanged may itself check
    // chkUseOptionsFontNames and so be entered again, but that ends at once, since checking a
    // checked box emits nothing.
    for (QCheckBox* box : {chkFirstDefOnly, chkTrimDefs, chkKeepDocFormat, chkUseOptionsFontNames, chkReplaceFullWidth,
                           chkCorrectVariants, chkSaveShared, chkSpeedUpMSWord})
        connect(box, &QCheckBox::toggled, this, &TfrmOptions::ConvOptionChanged);
    for (QDoubleSpinBox* spin : {spnConvTruncRatio, spnConvTruncThreshold})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &TfrmOptions::ConvOptionChanged);
    // The list type is spelled out because check boxes and radio buttons have only the base class
    // in common, and a plain braced list of both would not compile.
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{
             chkAppHotKeyActive, rbYiBuAdjustToContext, rbYiBuAdjustToBaseTone, rbYiBuNoAdjustments,
             chkAutoApplySizeAndColor, chkUpdateWordFrequencies, chkUseRubyFields})
        connect(box, &QAbstractButton::toggled, this, &TfrmOptions::EnableOKButton);
    connect(edtAppHotKey, &QKeySequenceEdit::keySequenceChanged, this, &TfrmOptions::EnableOKButton);
    for (QLineEdit* text : {edtFlag1Text, edtFlag2Text})
        connect(text, &QLineEdit::textChanged, this, &TfrmOptions::EnableOKButton);
    // textChanged also fires on setText, so a reset by CheckFlagChar comes back here once. Typing
    // C in the first box resets it to 1; the second pass finds the reset text already there and
    // stops.
    connect(edtFlag1Char, &QLineEdit::textChanged, this, &TfrmOptions::edtFlag1CharChange);
    connect(edtFlag2Char, &QLineEdit::textChanged, this, &TfrmOptions::edtFlag2CharChange);
    connect(cboUnits, &QComboBox::currentIndexChanged, this, &TfrmOptions::EnableOKButton);
    connect(btnConvDefaults, &QPushButton::clicked, this, &TfrmOptions::btnConvDefaultsClick);
    connect(btnOtherDefaults, &QPushButton::clicked, this, &TfrmOptions::btnOtherDefaultsClick);
}

// The form is shown again at each opening, but FormShow must run only once. Otherwise a dialog the
// user had made smaller would take that size as its new maximum.
void TfrmOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmOptions::FormShow()
{
    // The size the contents gave at the first show is the largest the
    // dialog gets; it may be made smaller.
    setMaximumSize(size());
}

bool TfrmOptions::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, which is valid only for key events. Returning true
    // for Enter keeps the key from going on to the dialog, where it could press the default
    // button.
    if (watched == grdFontOptions && event->type() == QEvent::KeyPress
        && grdFontOptionsKeyPress(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Nothing here compares values: an edit that is undone by hand still leaves OK enabled until the
// next LoadForm.
void TfrmOptions::EnableOKButton()
{
    btnOK->setEnabled(true);
}

void TfrmOptions::btnHelpClick()
{
    const int page = tbcOptions->currentIndex();
    // Any page without a topic of its own falls back to the general one; pgSystem (2), for
    // example, opens Options_General.
    const QString topic = page == pgConversion ? QStringLiteral("Options_Conversion")
                          : page == pgOther    ? QStringLiteral("Options_Other")
                                               : QStringLiteral("Options_General");
    OpenHelpTopic(topic, this);
}

TfrmOptions* GetOptionsForm()
{
    return g_optionsForm.Get();
}

// A pointer obtained from GetOptionsForm must not be used after this call.
void FreeOptionsForm()
{
    g_optionsForm.Free();
}

void ShowOptionsDialog(int TabIndex)
{
    // Copied by value before the dialog runs, since OK changes the settings in place. If the value
    // goes from 1 to 2 the index lists are marked stale; if it is unchanged they are kept, however
    // the dialog was closed.
    const quint8 yiBuTones = GetOptions()->YiBuTones;
    TfrmOptions* form = GetOptionsForm();
    form->LoadForm(TabIndex);
    form->exec();
    // MainForm may be null, in which case there are no lists to mark.
    if (GetOptions()->YiBuTones != yiBuTones && MainForm)
        MainForm->InvalidateIndexLists();
}

// The caller owns the service. It holds no state, so several of them would still share the one
// form.
std::unique_ptr<TOptionsDialogService> MakeOptionsDialogService()
{
    return std::make_unique<TShellOptionsDialogService>();
}
