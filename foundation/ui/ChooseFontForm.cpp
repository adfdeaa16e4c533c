// The Font Details dialog: building the form, loading the controls from the
// font, the change handlers and OK. The preview is built in
// ChooseFontPreview.cpp.
#include "foundation/ui/ChooseFontForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <functional>
#include <vector>

#include "foundation/desktop/MainFormServices.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/fonts/FontEnumeration.h"
#include "foundation/ui/FormTranslation.h"
#include "foundation/widgets/ColorListDelegate.h"
#include "platform/text/Translation.h"
#include "platform/values/Rounding.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/SingleForm.h"
#include "platform/widgets/TriStateCheckBox.h"
#include "platform/widgets/TypedTextCombo.h"
#include "ui_TfrmChooseFont.h"

namespace {

TSingleForm<TfrmChooseFont> ChooseFontFormInstance;

constexpr int OffsetLimit = 200;   // points either way

// An editable box shows the text, with its list item of that text, if any,
// selected.
void ShowBoxText(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box->setEditText(text);
}

Qt::CheckState StyleState(quint8 style, quint8 bit)
{
    return (style & bit) ? Qt::Checked : Qt::Unchecked;
}

// A grey box leaves the bit alone; otherwise the box sets or clears it and
// the style is no longer unset.
void WriteStyleBit(const TTriStateCheckBox* box, quint8 bit, quint8& style)
{
    if (box->IsGrey())
        return;
    style &= quint8(~(bit | fsUnset));
    if (box->isChecked())
        style |= bit;
}

} // namespace

TfrmChooseFont::TfrmChooseFont(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TfrmChooseFont>())
{
    m_ui->setupUi(this);
    cboFontName = m_ui->cboFontName;
    cboFontSize = m_ui->cboFontSize;
    cboFontColor = m_ui->cboFontColor;
    spnVerticalOffset = m_ui->spnVerticalOffset;
    chkItalic = m_ui->chkItalic;
    chkBold = m_ui->chkBold;
    chkToneNumsRaised = m_ui->chkToneNumsRaised;
    chkToneNumsColoured = m_ui->chkToneNumsColoured;
    cboToneNumColour = m_ui->cboToneNumColour;
    lblFontPreview = m_ui->lblFontPreview;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    setWindowFlag(Qt::WindowStaysOnTopHint);
    QPalette preview = lblFontPreview->palette();
    preview.setColor(QPalette::Window, Qt::white);
    lblFontPreview->setPalette(preview);
    for (QComboBox* list : {cboFontColor, cboToneNumColour})
        MakeColorList(list, std::bind_front(&TfrmChooseFont::ColorComboDrawItem, this));
    FormCreate();
    ConnectHandlers();
}

TfrmChooseFont::~TfrmChooseFont() = default;

void TfrmChooseFont::FormCreate()
{
    TranslateForm(this);
    // TranslateForm passes labels and buttons; the group's title is ours.
    m_ui->grpPreview->setTitle(_(m_ui->grpPreview->title()));
}

void TfrmChooseFont::ConnectHandlers()
{
    for (QComboBox* box : {cboFontName, cboFontSize})
        KeepTypedTextOnLeave(box);
    connect(cboFontName, &QComboBox::editTextChanged, this, &TfrmChooseFont::cboFontNameChange);
    connect(cboFontSize, &QComboBox::editTextChanged, this, &TfrmChooseFont::cboFontSizeChange);
    connect(cboFontSize->lineEdit(), &QLineEdit::editingFinished, this, &TfrmChooseFont::cboFontSizeExit);
    for (QComboBox* list : {cboFontColor, cboToneNumColour})
        connect(list, &QComboBox::currentIndexChanged, this, &TfrmChooseFont::cboFontNameChange);
    connect(spnVerticalOffset, &TBlankableSpin::Edited, this, &TfrmChooseFont::cboFontNameChange);
    for (QCheckBox* box : {static_cast<QCheckBox*>(chkItalic), static_cast<QCheckBox*>(chkBold), chkToneNumsRaised,
                           chkToneNumsColoured})
        connect(box, &QCheckBox::stateChanged, this, &TfrmChooseFont::cboFontNameChange);
    connect(btnOK, &QPushButton::clicked, this, &TfrmChooseFont::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

const TBWFont& TfrmChooseFont::EditedFont() const
{
    static const TBWFont none;
    return Font ? *Font : none;
}

quint8 TfrmChooseFont::FontCharset() const
{
    if (ScriptKind == 1)
        return CharsetSimplified;
    if (ScriptKind == 2)
        return CharsetTraditional;
    return Scheme > 0 ? CharsetAnsi : CharsetAll;
}

// The list is filled again only when it is to offer other faces: a new
// list of hundreds of faces is the slow part of opening the dialog.
void TfrmChooseFont::FillFontNames(quint8 Charset)
{
    const QStringList& names = FontFaceNames(Charset);
    QStringList shown;
    for (int i = 0; i < cboFontName->count(); ++i)
        shown.append(cboFontName->itemText(i));
    if (shown == names)
        return;
    cboFontName->clear();
    cboFontName->addItems(names);
}

void TfrmChooseFont::showEvent(QShowEvent* event)
{
    // A window coming back from the task bar is no new opening.
    if (!event->spontaneous()) {
        FormShow();
        CentreOnMainWindow();
    }
    QDialog::showEvent(event);
}

void TfrmChooseFont::FormShow()
{
    const TBWFont& font = EditedFont();
    std::vector<QSignalBlocker> quiet;
    for (QObject* control : std::initializer_list<QObject*>{cboFontName, cboFontSize, cboFontColor, spnVerticalOffset,
                                                            chkItalic, chkBold, chkToneNumsRaised,
                                                            chkToneNumsColoured, cboToneNumColour})
        quiet.emplace_back(control);
    FillFontNames(FontCharset());
    ShowToneControls();
    spnVerticalOffset->setRange(-OffsetLimit, OffsetLimit);
    ShowBoxText(cboFontName, font.Name);
    ShowBoxText(cboFontSize, font.Size > 0 ? FontSizeText(font.Size) : QString());
    LoadStyle();
    LoadVerticalOffset();
    chkToneNumsRaised->setChecked(font.ToneNumsRaised);
    chkToneNumsColoured->setChecked(font.ToneNumsColoured);
    FillColorList(cboFontColor);
    SelectListColor(cboFontColor, font.Color);
    FillColorList(cboToneNumColour);
    SelectListColor(cboToneNumColour, font.ToneColor);
    quiet.clear();
    if (!m_shown) {
        // Sized to the contents once; the user's size is kept after that.
        adjustSize();
        m_shown = true;
    }
    cboFontNameChange();
    // The field the caller's click chose, its text selected as Tab would
    // leave it, so that typing replaces it.
    QComboBox* first = FirstField == fdFontSize ? cboFontSize : cboFontName;
    first->setFocus();
    first->lineEdit()->selectAll();
}

// Shown for a romanization font; working where the scheme writes tone
// digits.
void TfrmChooseFont::ShowToneControls()
{
    for (QWidget* tone : std::initializer_list<QWidget*>{chkToneNumsRaised, chkToneNumsColoured, cboToneNumColour}) {
        tone->setVisible(Scheme > 0);
        tone->setEnabled(IsNumberedScheme(Scheme));
    }
}

void TfrmChooseFont::LoadStyle()
{
    const quint8 style = EditedFont().Style;
    if (style & fsUnset) {
        chkItalic->setCheckState(Qt::PartiallyChecked);
        chkBold->setCheckState(Qt::PartiallyChecked);
    } else {
        chkItalic->setCheckState(StyleState(style, fsItalic));
        chkBold->setCheckState(StyleState(style, fsBold));
    }
}

void TfrmChooseFont::LoadVerticalOffset()
{
    const qint32 raise = EditedFont().VerticalOffset;
    if (raise == VerticalOffsetUnset)
        spnVerticalOffset->Blank();
    else
        spnVerticalOffset->SetValue(qBound(-OffsetLimit, raise, OffsetLimit));
}

void TfrmChooseFont::CentreOnMainWindow()
{
    QRect frame = frameGeometry();
    frame.moveCenter(MainFormServices().MainFormBounds().center());
    move(frame.topLeft());
}

void TfrmChooseFont::cboFontNameChange()
{
    UpdateFontPreview();
    // A scheme without tone digits leaves "Color:" disabled, checked or
    // not; its list then stays disabled with it.
    cboToneNumColour->setEnabled(chkToneNumsColoured->isChecked() && chkToneNumsColoured->isEnabled());
    btnOK->setEnabled(true);
}

void TfrmChooseFont::cboFontSizeChange()
{
    double size = 0;
    const QString text = cboFontSize->currentText();
    if (!text.isEmpty() && !ParseFontSize(text, size))
        RefuseFontSize();
    cboFontNameChange();
}

void TfrmChooseFont::cboFontSizeExit()
{
    // Only a move to another control of the dialog leaves the box: not
    // the message box's own focus, another window, or Cancel, which keeps
    // nothing anyway.
    const QWidget* next = QApplication::focusWidget();
    if (next && next->window() == this && next != btnCancel)
        SizeBoxAccepted();
}

bool TfrmChooseFont::SizeBoxAccepted()
{
    const QString text = cboFontSize->currentText();
    double size = 0;
    const bool accepted = text.isEmpty() ? EditedFont().Size <= 0
                                         : ParseFontSize(text, size) && size >= MinFontSize;
    if (!accepted)
        RefuseFontSize();
    return accepted;
}

void TfrmChooseFont::RefuseFontSize()
{
    ShowMessageBox(this, _("Invalid font size"), _("Error"), mbOk | mbTopmost);
    // The stored size always reads back, but the box is not asked again.
    // An unset size shows as the empty box it opened with.
    const double stored = EditedFont().Size;
    const QSignalBlocker blocker(cboFontSize);
    cboFontSize->setEditText(stored > 0 ? FontSizeText(stored) : QString());
    UpdateFontPreview();
}

bool TfrmChooseFont::NameBoxAccepted()
{
    // A name the font had already is left to it: the user did not choose
    // it here, and a document may name a face of another computer.
    const QString name = cboFontName->currentText();
    if (name.isEmpty() || name == EditedFont().Name || IsFontInstalled(name))
        return true;
    ShowMessageBox(this, _("The font \"%1\" is not installed on this computer.").arg(name), _("Error"),
                   mbOk | mbTopmost);
    cboFontName->setFocus();
    cboFontName->lineEdit()->selectAll();
    return false;
}

void TfrmChooseFont::FormResize()
{
    UpdateFontPreview();
}

void TfrmChooseFont::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TfrmChooseFont::ColorComboDrawItem(QComboBox* Control, int Index, QPainter& Canvas, const QRect& Rect,
                                        bool Selected)
{
    DrawColorListItem(Control, Index, Canvas, Rect, Selected);
}

void TfrmChooseFont::btnOKClick()
{
    if (!SizeBoxAccepted() || !NameBoxAccepted())
        return;
    if (Font) {
        TBWFont& font = *Font;
        if (!cboFontName->currentText().isEmpty())
            font.Name = cboFontName->currentText();
        const QString sizeText = cboFontSize->currentText();
        if (!sizeText.isEmpty()) {
            double size = font.Size;
            ParseFontSize(sizeText, size);
            font.Size = float(RoundHalfEven(size * 2) / 2.0);
        }
        if (!spnVerticalOffset->IsBlank())
            font.VerticalOffset = spnVerticalOffset->value();
        font.ToneNumsRaised = chkToneNumsRaised->isChecked();
        font.ToneNumsColoured = chkToneNumsColoured->isChecked();
        WriteStyleBit(chkItalic, fsItalic, font.Style);
        WriteStyleBit(chkBold, fsBold, font.Style);
        SelectedListColor(cboFontColor, font.Color);
        SelectedListColor(cboToneNumColour, font.ToneColor);
    }
    accept();
}

bool TfrmChooseFont::ParseFontSize(const QString& Text, double& Size)
{
    bool ok = false;
    const double value = QLocale().toDouble(Text, &ok);
    // Written so that "nan" fails too.
    ok = ok && value >= 0 && value <= MaxFontSize;
    if (ok)
        Size = value;
    return ok;
}

QString TfrmChooseFont::FontSizeText(double Size)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Size, 'g', 6);
}

TfrmChooseFont* GetChooseFontForm()
{
    return ChooseFontFormInstance.Get();
}

void FreeChooseFontForm()
{
    ChooseFontFormInstance.Free();
}

bool EditFont(TBWFont& Font, const TBWFont& Initial, quint8 ScriptKind, TRomanizationScheme Scheme,
              TFontDetailsField FirstField)
{
    TfrmChooseFont* form = GetChooseFontForm();
    // Initial may be Font itself: copied before anything is written.
    form->BaseFont = Initial;
    form->Font = &Font;
    form->ScriptKind = ScriptKind;
    form->Scheme = Scheme;
    form->FirstField = FirstField;
    const bool accepted = form->exec() == QDialog::Accepted;
    form->Font = nullptr;
    return accepted;
}
