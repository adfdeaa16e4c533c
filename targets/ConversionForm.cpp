/*
 * Drives the Convert dialog, which turns the boxes and lists of a source and a target side into
 * two document formats and hands them to the target's ConvertSelection. After a change the widgets
 * are read into a TConversionState, adjusted by ApplyConversionRules and written back.
 * ConvertDocument is the entry: it fills the document list and presets the boxes, then either runs
 * the dialog modally or lets RunQuick set it up unseen and ask for confirmation. Both ways convert
 * through btnConvertClick. The form is kept between calls, so a box not reset here still holds its
 * earlier setting.
 */
#include "targets/ConversionForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "dictionary/DictionaryClass.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/desktop/OptionsDialogService.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "foundation/ui/FormTranslation.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "targets/AppInterface.h"
#include "ui_TfrmConvert.h"

namespace {

TSingleForm<TfrmConvert> ConvertFormInstance;

// What an error in the Convert handler left for ConvertDocument to raise
// once the modal loop is over: no error may pass through Qt's event loop.
std::exception_ptr PendingConversionError;

// The dialog is enabled again however the conversion ends.
class TDisabledWhileConverting {
public:
    explicit TDisabledWhileConverting(QWidget* form) : m_form(form) { m_form->setEnabled(false); }
    ~TDisabledWhileConverting() { m_form->setEnabled(true); }
    // A copy would enable the form again as soon as it went out of scope, in the middle of the
    // conversion.
    TDisabledWhileConverting(const TDisabledWhileConverting&) = delete;
    TDisabledWhileConverting& operator=(const TDisabledWhileConverting&) = delete;

private:
    QWidget* m_form;
};

// Shows the part of an entry before "=", or the whole entry if it has none. The order of the
// languages is kept, so an index in the list is also an index into Languages; the other methods
// rely on that. Refilling drops the earlier choice and selects the first entry.
void FillLanguageNames(QComboBox* list, const QStringList& languages)
{
    list->clear();
    for (const QString& pair : languages)
        list->addItem(pair.left(pair.indexOf(u'=')));
    list->setCurrentIndex(languages.isEmpty() ? -1 : 0);
}

// The enabled state of the segmented box is part of the state because the rules treat a box that
// had been disabled differently from one that was free.
void ReadSide(const QCheckBox* chars, const QComboBox* charsList, const QCheckBox* rom, const QComboBox* romList,
              const QCheckBox* def, const QComboBox* defList, const QCheckBox* segmented, TConversionSide& side)
{
    side.Chars = chars->isChecked();
    side.CharsIndex = charsList->currentIndex();
    side.Rom = rom->isChecked();
    side.RomIndex = romList->currentIndex();
    side.Def = def->isChecked();
    side.DefIndex = defList->currentIndex();
    side.Segmented = segmented->isChecked();
    side.SegmentedEnabled = segmented->isEnabled();
}

// The lists' indexes are not written back; the lists are merely enabled along with their boxes.
// Setting a box from code emits toggled but not clicked, so writing the state does not start
// another update.
void WriteSide(const TConversionSide& side, QCheckBox* chars, QComboBox* charsList, QCheckBox* rom,
               QComboBox* romList, QCheckBox* def, QComboBox* defList, QCheckBox* segmented)
{
    chars->setChecked(side.Chars);
    rom->setChecked(side.Rom);
    def->setChecked(side.Def);
    segmented->setChecked(side.Segmented);
    segmented->setEnabled(side.SegmentedEnabled);
    charsList->setEnabled(side.Chars);
    romList->setEnabled(side.Rom);
    defList->setEnabled(side.Def);
}

// Returns an index into languages, counted from the start of the list even when the search begins
// later at from; -1 when no entry has the number.
int SelectedLanguageIndex(quint8 number, const QStringList& languages, int from)
{
    for (int i = from; i < languages.size(); ++i)
        if (LanguageNumber(languages[i]) == number)
            return i;
    return -1;
}

} // namespace

TfrmConvert::TfrmConvert(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmConvert>())
{
    // The widgets exist only after setupUi, so the pointers are taken after it, and FormCreate
    // comes last because it works through them.
    m_ui->setupUi(this);
    cboDocName = m_ui->cboDocName;
    chkEntireDocument = m_ui->chkEntireDocument;
    chkFirstDefOnly = m_ui->chkFirstDefOnly;
    chkIgnoreFormatting = m_ui->chkIgnoreFormatting;
    btnAdvanced = m_ui->btnAdvanced;
    rbConvert = m_ui->rbConvert;
    rbRefreshDefs = m_ui->rbRefreshDefs;
    rbReformat = m_ui->rbReformat;
    pnlSource = m_ui->pnlSource;
    pnlTarget = m_ui->pnlTarget;
    chkSourceSegmented = m_ui->chkSourceSegmented;
    chkSourceChars = m_ui->chkSourceChars;
    cboSourceChars = m_ui->cboSourceChars;
    chkSourceRom = m_ui->chkSourceRom;
    cboSourceRom = m_ui->cboSourceRom;
    chkSourceDef1 = m_ui->chkSourceDef1;
    cboSourceDef1 = m_ui->cboSourceDef1;
    chkRefreshBlankDefs = m_ui->chkRefreshBlankDefs;
    btnSourceAutoDetect = m_ui->btnSourceAutoDetect;
    chkTargetSegmented = m_ui->chkTargetSegmented;
    chkTargetChars = m_ui->chkTargetChars;
    cboTargetChars = m_ui->cboTargetChars;
    chkTargetRom = m_ui->chkTargetRom;
    cboTargetRom = m_ui->cboTargetRom;
    chkTargetDef1 = m_ui->chkTargetDef1;
    cboTargetDef1 = m_ui->cboTargetDef1;
    btnConvert = m_ui->btnConvert;
    btnCancel = m_ui->btnCancel;
    btnHelp = m_ui->btnHelp;
    FormCreate();
}

TfrmConvert::~TfrmConvert() = default;

void TfrmConvert::FormCreate()
{
    TranslateForm(this);
    // The document list takes the row's width, and the action column keeps
    // its own when the "Convert To" panel hides.
    m_ui->lblDocName->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    cboDocName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_ui->pnlAction->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // Both lists are filled in the order of ConversionSchemes, so that ConversionSchemeIndex gives
    // the list index of a scheme.
    for (TRomanizationScheme scheme : ConversionSchemes) {
        QString name;
        RomanizationSchemeName(scheme, name);
        cboSourceRom->addItem(name);
        cboTargetRom->addItem(name);
    }
    cboSourceRom->setCurrentIndex(0);
    cboTargetRom->setCurrentIndex(0);
    chkSourceChars->setChecked(true);
    ConnectRules();
    connect(btnConvert, &QPushButton::clicked, this, [this] {
        try {
            btnConvertClick();
            accept();
        } catch (...) {
            // Rejecting ends the modal loop, and ConvertDocument then finds the stored error.
            PendingConversionError = std::current_exception();
            reject();
        }
    });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmConvert::btnCancelClick);
    connect(btnSourceAutoDetect, &QPushButton::clicked, this, &TfrmConvert::btnSourceAutoDetectClick);
    connect(btnAdvanced, &QPushButton::clicked, this, &TfrmConvert::btnAdvancedClick);
    connect(btnHelp, &QPushButton::clicked, this, [this] { OpenHelpTopic(QStringLiteral("Advanced_Conversion"), this); });
}

// The boxes and lists are connected by clicked and activated, which setChecked and setCurrentIndex
// do not emit. Code that changes them must therefore call UpdateDisplay itself once it is done.
void TfrmConvert::ConnectRules()
{
    const auto update = [this] { UpdateDisplay(); };
    for (QCheckBox* box : {chkSourceSegmented, chkSourceRom, chkSourceDef1, chkTargetSegmented, chkTargetRom,
                           chkTargetDef1})
        connect(box, &QCheckBox::clicked, this, update);
    for (QComboBox* list : {cboSourceChars, cboSourceRom, cboSourceDef1, cboTargetChars, cboTargetRom, cboTargetDef1})
        connect(list, &QComboBox::activated, this, update);
    // Unchecking the characters leaves the reading to stand for the text.
    connect(chkSourceChars, &QCheckBox::clicked, this, [this](bool checked) {
        // The reading is checked before the update so that the rules see a side that still has
        // some text.
        if (!checked)
            chkSourceRom->setChecked(true);
        UpdateDisplay();
    });
    connect(chkTargetChars, &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked)
            chkTargetRom->setChecked(true);
        UpdateDisplay();
    });
    // The toggled signal comes from the button going off as well as from the one going on;
    // reacting to the latter alone runs ActionChanged once per change. Unlike clicked, it also
    // fires when RunQuick checks rbConvert, so the panel and the caption follow.
    for (QRadioButton* action : {rbConvert, rbRefreshDefs, rbReformat})
        connect(action, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ActionChanged();
        });
}

void TfrmConvert::ActionChanged()
{
    const int action = Action();
    // The target's boxes hide unless the action converts: their letters
    // are free for the other captions then.
    btnConvert->setText(action == caRefreshDefinitions ? _("Re&fresh") : action == caReformat ? _("Re&format")
                                                                                               : _("Con&vert"));
    pnlTarget->setVisible(action == caConvert);
    UpdateDisplay();
}

// Converting is the fallback, so a valid action results even if no button is checked.
int TfrmConvert::Action() const
{
    return rbRefreshDefs->isChecked() ? caRefreshDefinitions : rbReformat->isChecked() ? caReformat : caConvert;
}

void TfrmConvert::PrepareShow()
{
    // Done once: the size the layout asks for at first becomes the upper limit of the dialog.
    if (!m_sized) {
        m_ui->pnlClient->setMinimumSize(459, 250);
        adjustSize();
        setMaximumSize(size());
        m_sized = true;
    }
    // The lists are refilled at each preparation from the dictionary's current languages. This
    // resets both definition lists, so a choice of language has to be made after this call.
    const QStringList& languages = GetDictionary()->Languages;
    FillLanguageNames(cboSourceDef1, languages);
    FillLanguageNames(cboTargetDef1, languages);
    chkIgnoreFormatting->setChecked(!GetOptions()->KeepDocFormat);
    UpdateDisplay();
}

// View 0 selects simplified characters and the first scheme, 1 traditional characters and the
// first scheme, 2 traditional characters and the first Cantonese scheme. A higher value leaves
// these source and scheme lists alone. The boxes are then set to plain characters in, characters
// with a reading out.
void TfrmConvert::SetLanguageView(quint8 languageView)
{
    if (languageView <= 2) {
        cboSourceChars->setCurrentIndex(languageView == 0 ? 0 : 1);
        cboTargetRom->setCurrentIndex(languageView == 2 ? FirstCantoneseSchemeIndex : 0);
    }
    chkIgnoreFormatting->setChecked(true);
    chkSourceSegmented->setChecked(false);
    cboTargetChars->setCurrentIndex(cboSourceChars->currentIndex());
    chkSourceChars->setChecked(true);
    chkTargetChars->setChecked(true);
    chkSourceRom->setChecked(false);
    chkTargetRom->setChecked(true);
    chkSourceDef1->setChecked(false);
    chkTargetDef1->setChecked(false);
    UpdateDisplay();
}

TConversionState TfrmConvert::ReadState() const
{
    TConversionState state;
    ReadSide(chkSourceChars, cboSourceChars, chkSourceRom, cboSourceRom, chkSourceDef1, cboSourceDef1,
             chkSourceSegmented, state.Source);
    ReadSide(chkTargetChars, cboTargetChars, chkTargetRom, cboTargetRom, chkTargetDef1, cboTargetDef1,
             chkTargetSegmented, state.Target);
    state.Action = Action();
    return state;
}

void TfrmConvert::WriteState(const TConversionState& state)
{
    WriteSide(state.Source, chkSourceChars, cboSourceChars, chkSourceRom, cboSourceRom, chkSourceDef1, cboSourceDef1,
              chkSourceSegmented);
    // For the other two actions the target side is hidden and is not written, so its boxes come
    // back as they were when the user returns to converting.
    if (state.Action == caConvert)
        WriteSide(state.Target, chkTargetChars, cboTargetChars, chkTargetRom, cboTargetRom, chkTargetDef1,
                  cboTargetDef1, chkTargetSegmented);
    btnConvert->setEnabled(state.ConvertEnabled);
}

// One pass of reading, applying the rules and writing. The rules change the state in place, and
// the visibility below depends on the action alone.
void TfrmConvert::UpdateDisplay()
{
    TConversionState state = ReadState();
    ApplyConversionRules(state);
    WriteState(state);
    chkRefreshBlankDefs->setVisible(state.Action == caRefreshDefinitions);
    chkFirstDefOnly->setVisible(state.Action != caReformat);
    chkIgnoreFormatting->setVisible(state.Action != caReformat);
}

bool TfrmConvert::ReadConversionSettings()
{
    // The leading "::" picks the free function; without it the name would find this method, which
    // takes no arguments.
    return ::ReadConversionSettings(ReadState(), GetDictionary()->Languages, chkFirstDefOnly->isChecked(),
                                    SourceFormat, TargetFormat);
}

// Indexes can be copied directly because the lists of both sides are filled alike. Enabled states
// are not copied; the caller's UpdateDisplay settles them.
void TfrmConvert::CopySourceToTarget()
{
    chkTargetChars->setChecked(chkSourceChars->isChecked());
    cboTargetChars->setCurrentIndex(cboSourceChars->currentIndex());
    chkTargetRom->setChecked(chkSourceRom->isChecked());
    cboTargetRom->setCurrentIndex(cboSourceRom->currentIndex());
    chkTargetDef1->setChecked(chkSourceDef1->isChecked());
    cboTargetDef1->setCurrentIndex(cboSourceDef1->currentIndex());
    chkTargetSegmented->setChecked(chkSourceSegmented->isChecked());
}

void TfrmConvert::btnConvertClick()
{
    TBWOptions& options = *GetOptions();
    // The choice goes into the options first, so it is kept even when the settings below do not
    // allow a conversion. The calls further down read it back from there.
    options.SetKeepDocFormat(!chkIgnoreFormatting->isChecked());
    if (!ReadConversionSettings() || !Target)
        return;
    // Clears the flag that an earlier Cancel may have left set.
    ProgressCancelled = false;
    TDisabledWhileConverting disabled(this);
    const QString document = cboDocName->currentText();
    const bool whole = chkEntireDocument->isChecked();
    switch (Action()) {
    case caRefreshDefinitions:
        // The source format also serves as the target here, so it must carry the choice of first
        // definitions itself.
        SourceFormat.FirstDefinitionOnly = chkFirstDefOnly->isChecked();
        Target->ConvertSelection(SourceFormat, SourceFormat, document, whole, options.KeepDocFormat,
                                 chkRefreshBlankDefs->isChecked() ? 1 : 2, true);
        break;
    case caReformat:
        // The same format on both sides leaves the content's form alone. Keeping the formatting is
        // off whatever the box says, as that box is hidden for this action.
        Target->ConvertSelection(SourceFormat, SourceFormat, document, whole, false, 0, true);
        break;
    default:
        Target->ConvertSelection(SourceFormat, TargetFormat, document, whole, options.KeepDocFormat, 0, true);
    }
}

void TfrmConvert::btnCancelClick()
{
    ProgressCancelled = true;
    reject();
}

void TfrmConvert::btnSourceAutoDetectClick()
{
    // Detection writes straight into SourceFormat; the boxes are changed only after it has
    // succeeded.
    if (!Target || !Target->DetectDocumentFormat(SourceFormat, cboDocName->currentText(), chkEntireDocument->isChecked())) {
        ShowMessageBox(this,
                       _("Auto-detection could not be completed.") + QStringLiteral("\r\r") +
                           _("Please enlarge the document selection or set the details manually."),
                       _("Auto-detect"), mbOk);
        return;
    }
    ApplyDetectedFormat(SourceFormat);
    // The target starts as a copy of what was found, and the block below then changes it where a
    // copy would leave nothing to convert.
    CopySourceToTarget();
    if (Action() == caConvert && chkTargetChars->isChecked() && !chkTargetRom->isChecked()) {
        // Plain characters detected: reading them is what is left to do.
        TBWOptions& options = *GetOptions();
        chkTargetRom->setChecked(true);
        cboTargetChars->setCurrentIndex(options.CharacterSet == 1 ? 0 : 1);
        // A scheme that the list does not offer gives -1, and the list keeps its present choice.
        const int index = ConversionSchemeIndex(options.RomanizationScheme);
        if (index >= 0)
            cboTargetRom->setCurrentIndex(index);
    }
    UpdateDisplay();
}

void TfrmConvert::ApplyDetectedFormat(const TBWDocFormat& format)
{
    // Script 0 means that no characters were found: the box is cleared and the list keeps its last
    // script.
    chkSourceChars->setChecked(format.Script > 0);
    if (format.Script > 0)
        cboSourceChars->setCurrentIndex(format.Script == 1 ? 0 : 1);
    const int scheme = ConversionSchemeIndex(format.RomanizationScheme);
    chkSourceRom->setChecked(IsMandarinScheme(format.RomanizationScheme) ||
                             IsCantoneseScheme(format.RomanizationScheme));
    if (scheme >= 0)
        cboSourceRom->setCurrentIndex(scheme);
    const int language = SelectedLanguageIndex(format.DefinitionLanguage, GetDictionary()->Languages, 0);
    // Both tests are needed: 0 stands for no definitions even if an entry has that number, and a
    // language unknown to the dictionary cannot be shown.
    chkSourceDef1->setChecked(format.DefinitionLanguage > 0 && language >= 0);
    if (language >= 0)
        cboSourceDef1->setCurrentIndex(language);
    chkSourceSegmented->setChecked(format.Segmented);
}

void TfrmConvert::btnAdvancedClick()
{
    TBWOptions& options = *GetOptions();
    // The box is stored before the options dialog opens and read again after it, so both show the
    // same setting and a change made there comes back here.
    options.SetKeepDocFormat(!chkIgnoreFormatting->isChecked());
    OptionsDialogService().ShowOptionsDialog(rbReformat->isChecked() ? OptionsPageGeneral : OptionsPageConversion);
    chkIgnoreFormatting->setChecked(!options.KeepDocFormat);
}

// Sets the boxes up for one fixed command, lets the rules check them and converts once the user
// agrees, without showing the dialog. An unusable script or scheme or a cancelled question ends it
// with nothing converted. The order matters: source and target script first, then the reading, the
// definitions and the segmenting, and the rules last.
void TfrmConvert::RunQuick(quint8 script, quint8 scheme, bool withDefinitions)
{
    TBWOptions& options = *GetOptions();
    chkIgnoreFormatting->setChecked(!options.KeepDocFormat);
    chkSourceChars->setChecked(true);
    chkTargetChars->setChecked(true);
    chkSourceSegmented->setChecked(false);
    // "Add Pinyin" speaks of the selection: a box left checked by the
    // dialog must not make it convert the whole document.
    chkEntireDocument->setChecked(false);
    // Each quick command converts, whichever action the dialog was left on.
    rbConvert->setChecked(true);
    if (script != 1 && script != 2)
        return;
    const QString noun = script == 1 ? _("simplified Chinese characters") : _("traditional Chinese characters");
    cboSourceChars->setCurrentIndex(script - 1);
    cboTargetChars->setCurrentIndex(script - 1);
    // Asks only when the text's script differs from the options'. With CharacterSet 1 and script 2
    // the offer is simplified: Yes moves the target list to index 0 while the source stays at 1,
    // and No leaves both at 1.
    if ((options.CharacterSet == 2) != (script == 2)) {
        const bool toTraditional = options.CharacterSet == 2;
        const int answer = ShowMessageBox(
            this,
            toTraditional ? _("Do you wish to convert your document selection to traditional characters?")
                          : _("Do you wish to convert your document selection to simplified characters?"),
            _("Convert Characters?"), mbYesNoCancel | mbIconQuestion);
        if (answer == idCancel)
            return;
        if (answer == idYes)
            cboTargetChars->setCurrentIndex(toTraditional ? 1 : 0);
    }
    chkSourceRom->setChecked(false);
    // Scheme 0 is the command that just segments, so it adds neither a reading nor, further down,
    // definitions.
    chkTargetRom->setChecked(scheme != 0);
    if (scheme != 0) {
        const int index = ConversionSchemeIndex(scheme);
        if (index < 0)
            return;
        cboTargetRom->setCurrentIndex(index);
    }
    const QStringList& languages = GetDictionary()->Languages;
    // The search skips the first entry, which the next line uses as the fallback when the options'
    // language is not found; an empty list gets no selection.
    const int language = SelectedLanguageIndex(options.DefsMainLangID, languages, 1);
    cboTargetDef1->setCurrentIndex(language >= 0 ? language : (languages.isEmpty() ? -1 : 0));
    chkTargetDef1->setChecked(withDefinitions && scheme != 0);
    // Enabled first: the rules uncheck a box that had been disabled, and a
    // segmenting command after Add Pinyin would find nothing to do.
    chkTargetSegmented->setEnabled(true);
    chkTargetSegmented->setChecked(true);
    UpdateDisplay();
    QString first;
    if (scheme == 0) {
        first = _("The Chinese characters selected in your document will be segmented.");
    } else {
        const QString what = IsMandarinScheme(scheme) ? _("Pinyin") : _("Romanization");
        // The box is asked rather than withDefinitions, since the rules have run by now and the
        // message should tell what will really happen.
        first = (chkTargetDef1->isChecked()
                     ? _("%s and definitions will be added to the Chinese characters selected in your document.")
                     : _("%s will be added to the Chinese characters selected in your document."))
                    .replace(QStringLiteral("%s"), what);
    }
    const QString text = first + u'\r' +
                         _("Please note that your document selection should contain unsegmented %s without pinyin, "
                           "romanization or definitions")
                             .replace(QStringLiteral("%s"), noun) +
                         u'\r' + _("Press <OK> to proceed.");
    // The rules may have disabled Convert for this combination, in which case pressing OK starts
    // nothing.
    if (ShowMessageBox(this, text, _("Convert Document Selection"), mbOkCancel | mbIconQuestion) == idOk &&
        btnConvert->isEnabled())
        btnConvertClick();
}

TfrmConvert* GetConvertForm()
{
    return ConvertFormInstance.Get();
}

void FreeConvertForm()
{
    ConvertFormInstance.Free();
}

void ConvertDocument(TTargetApp* target, quint8 languageView, bool quick, quint8 script, quint8 scheme,
                     bool withDefinitions)
{
    TfrmConvert* form = GetConvertForm();
    // The quick way prepares first, because RunQuick chooses a language from the list that
    // PrepareShow fills.
    if (quick)
        form->PrepareShow();
    form->Target = target;
    QStringList names;
    // Without a target the list stays empty and the index -1 selects nothing.
    const int active = target ? target->ListDocuments(names) : -1;
    form->cboDocName->clear();
    form->cboDocName->addItems(names);
    form->cboDocName->setCurrentIndex(active);
    form->SetLanguageView(languageView);
    if (quick) {
        form->RunQuick(script, scheme, withDefinitions);
    } else {
        // Comes after SetLanguageView, which checks the box for ignoring the formatting; this call
        // sets it again from the options.
        form->PrepareShow();
        form->exec();
    }
    form->Target = nullptr;
    // The exchange empties the stored error before it is raised; otherwise the next call would
    // raise the same error again.
    if (PendingConversionError)
        std::rethrow_exception(std::exchange(PendingConversionError, nullptr));
}
