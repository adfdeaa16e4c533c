// The Tone Colors dialog: loading a scheme, the labels of each language,
// Defaults, and the write-back on OK.
#include "editor/dialogs/ToneColorsForm.h"

#include <QLabel>
#include <QPushButton>

#include "foundation/fonts/ColorNames.h"
#include "foundation/ui/ColorSelectorButton.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmToneColors.h"

namespace {

TSingleForm<TfrmToneColors> ToneColorsFormInstance;

// The sixth tone's place in the arrays of Selectors() and Labels(). LoadScheme hides that pair for
// Mandarin, and StoreScheme skips the index.
constexpr int CantoneseOnlyTone = 6;

// The labels by the scheme's index; "&&" shows as one "&" (each label has
// its selector as buddy).
struct TToneLabel {
    const char* Mandarin;
    const char* Cantonese;
};
// The row order must match Selectors() and Labels(), because LoadScheme uses one index for all
// three: row 3 labels clsTone3 "3. Falling rising" for Mandarin and "3. Mid level" for Cantonese.
constexpr std::array<TToneLabel, 7> ToneLabels = {{
    {"Other text", "Other text"},
    {"1. High && level", "1. High && level"},
    {"2. Mid rising", "2. Mid rising"},
    {"3. Falling rising", "3. Mid && level"},
    {"4. Falling sharply", "4. Low falling"},
    {"5. Neutral", "5. Low rising"},
    {"6. -", "6. Low && level"},
}};

// The colours Defaults sets, by the scheme's index.
constexpr std::array<const char*, 7> DefaultColorNames = {
    "Black", "Red", "Light_Orange", "Sea_Green", "Light_Blue", "Gray_60%", "Violet",
};

} // namespace

TfrmToneColors::TfrmToneColors(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmToneColors>())
{
    // The widgets exist only after this call. The member pointers are copied next, and the connect
    // loop must come after them because Selectors() reads those members.
    m_ui->setupUi(this);
    clsTone1 = m_ui->clsTone1;
    clsTone2 = m_ui->clsTone2;
    clsTone3 = m_ui->clsTone3;
    clsTone4 = m_ui->clsTone4;
    clsTone5 = m_ui->clsTone5;
    clsTone6 = m_ui->clsTone6;
    clsOtherText = m_ui->clsOtherText;
    lblTone1 = m_ui->lblTone1;
    lblTone2 = m_ui->lblTone2;
    lblTone3 = m_ui->lblTone3;
    lblTone4 = m_ui->lblTone4;
    lblTone5 = m_ui->lblTone5;
    lblTone6 = m_ui->lblTone6;
    lblOtherText = m_ui->lblOtherText;
    btnDefaults = m_ui->btnDefaults;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    // Despite its name, the slot serves all seven selectors; it needs no sender, since a choice in
    // any of them has the same effect.
    for (TColorSelectorButton* selector : Selectors())
        connect(selector, &TColorSelectorButton::SelectColor, this, &TfrmToneColors::clsTone1SelectColor);
    connect(btnDefaults, &QPushButton::clicked, this, &TfrmToneColors::btnDefaultsClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only forward-declares Ui::TfrmToneColors, and the unique_ptr
// needs the complete type to delete it.
TfrmToneColors::~TfrmToneColors() = default;

std::array<TColorSelectorButton*, 7> TfrmToneColors::Selectors() const
{
    return {clsOtherText, clsTone1, clsTone2, clsTone3, clsTone4, clsTone5, clsTone6};
}

std::array<QLabel*, 7> TfrmToneColors::Labels() const
{
    return {lblOtherText, lblTone1, lblTone2, lblTone3, lblTone4, lblTone5, lblTone6};
}

void TfrmToneColors::LoadScheme(const TToneColors& Scheme, bool Mandarin)
{
    const std::array<TColorSelectorButton*, 7> selectors = Selectors();
    const std::array<QLabel*, 7> labels = Labels();
    for (size_t i = 0; i < Scheme.size(); ++i) {
        selectors[i]->SetSelectedColor(Scheme[i]);
        labels[i]->setText(QString::fromUtf8(Mandarin ? ToneLabels[i].Mandarin : ToneLabels[i].Cantonese));
    }
    clsTone6->setVisible(!Mandarin);
    lblTone6->setVisible(!Mandarin);
    // The form is kept between openings, so the focus is put back on the first tone each time.
    clsTone1->setFocus();
}

void TfrmToneColors::StoreScheme(TToneColors& Scheme, bool Mandarin) const
{
    const std::array<TColorSelectorButton*, 7> selectors = Selectors();
    // Defaults also fills the hidden sixth selector. Without the skip, Defaults and OK on a
    // Mandarin scheme would replace its sixth colour with Violet.
    for (size_t i = 0; i < Scheme.size(); ++i)
        if (!(Mandarin && i == CantoneseOnlyTone))
            Scheme[i] = selectors[i]->SelectedColor();
}

void TfrmToneColors::btnDefaultsClick()
{
    const std::array<TColorSelectorButton*, 7> selectors = Selectors();
    // Only the selectors change here; the scheme takes these colours in StoreScheme, so Cancel
    // still discards them.
    for (size_t i = 0; i < selectors.size(); ++i)
        selectors[i]->SetSelectedColor(NameToColor(QString::fromLatin1(DefaultColorNames[i])));
    btnOK->setEnabled(true);
}

void TfrmToneColors::clsTone1SelectColor()
{
    btnOK->setEnabled(true);
}

TfrmToneColors* GetToneColorsForm()
{
    return ToneColorsFormInstance.Get();
}

void FreeToneColorsForm()
{
    ToneColorsFormInstance.Free();
}

bool ToneColorsDialog(TToneColors& Scheme, bool Mandarin)
{
    // The form may still show the colours and labels of an earlier opening, possibly in the other
    // language, so LoadScheme has to run before exec.
    TfrmToneColors* form = GetToneColorsForm();
    form->LoadScheme(Scheme, Mandarin);
    if (form->exec() != QDialog::Accepted)
        return false;
    form->StoreScheme(Scheme, Mandarin);
    return true;
}
