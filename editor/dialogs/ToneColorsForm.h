#pragma once
// The Tone Colors dialog: the seven colours of one tone-colour scheme of
// the document, for Mandarin (five tones) or Cantonese (six), and the
// colour of other text. One form for the process, made on first use and
// kept; every opening loads its selectors and labels afresh. Its texts
// stay English: they do not pass through the catalogue.
#include <QDialog>
#include <array>
#include <memory>

#include "foundation/settings/ToneColors.h"

class QLabel;
class QPushButton;
class TColorSelectorButton;

namespace Ui {
class TfrmToneColors;
}

class TfrmToneColors : public QDialog {
    Q_OBJECT
public:
    explicit TfrmToneColors(QWidget* parent = nullptr);
    ~TfrmToneColors() override;

    // Opening: each selector takes its colour of Scheme, the labels the
    // language's texts; the sixth tone is shown for Cantonese only.
    void LoadScheme(const TToneColors& Scheme, bool Mandarin);
    // After OK: the selectors' colours into Scheme; Mandarin keeps the
    // scheme's own sixth colour, whatever its hidden selector shows.
    void StoreScheme(TToneColors& Scheme, bool Mandarin) const;

    // The selectors and labels by the scheme's index: 0 other text, 1..6
    // the tones.
    std::array<TColorSelectorButton*, 7> Selectors() const;
    std::array<QLabel*, 7> Labels() const;

    TColorSelectorButton* clsTone1 = nullptr;
    TColorSelectorButton* clsTone2 = nullptr;
    TColorSelectorButton* clsTone3 = nullptr;
    TColorSelectorButton* clsTone4 = nullptr;
    TColorSelectorButton* clsTone5 = nullptr;
    TColorSelectorButton* clsTone6 = nullptr;
    TColorSelectorButton* clsOtherText = nullptr;
    QLabel* lblTone1 = nullptr;
    QLabel* lblTone2 = nullptr;
    QLabel* lblTone3 = nullptr;
    QLabel* lblTone4 = nullptr;
    QLabel* lblTone5 = nullptr;
    QLabel* lblTone6 = nullptr;
    QLabel* lblOtherText = nullptr;
    QPushButton* btnDefaults = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public Q_SLOTS:
    // "Defaults": the seven selectors take the default colours by name
    // (tones 1..6: Red, Light_Orange, Sea_Green, Light_Blue, Gray_60%,
    // Violet; other text: Black); OK is enabled.
    void btnDefaultsClick();
    // The user chose a colour in any selector: OK is enabled, for good.
    void clsTone1SelectColor();

private:
    std::unique_ptr<Ui::TfrmToneColors> m_ui;
};

// Runs the dialog on Scheme (Mandarin, else Cantonese). True after OK, with
// the colours written back; false on Cancel, Scheme left alone.
bool ToneColorsDialog(TToneColors& Scheme, bool Mandarin);
// The dialog, created on first use without an owner.
TfrmToneColors* GetToneColorsForm();
// Shutdown: destroys the dialog, if any.
void FreeToneColorsForm();
