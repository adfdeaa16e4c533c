#pragma once
// The drop-down colour palette of the tone-colour dialog: a tool button
// that shows the chosen colour as a swatch. A click opens its palette:
// "Automatic" (AutomaticColor), 40 colours in five rows of eight, and
// "More Colors..." (Qt's colour dialog, run modal). Only the user's choice
// is signalled; a colour set by the program is shown silently.
#include <QToolButton>
#include <array>

#include "foundation/fonts/BWFont.h"
#include "platform/values/Color.h"

class QFrame;
class QPushButton;
class QStyleOptionComboBox;

// The palette's colours as stored (0x00BBGGRR), row by row.
extern const std::array<TColor, 40> ColorSelectorPalette;

class TColorSelectorButton : public QToolButton {
    Q_OBJECT
public:
    explicit TColorSelectorButton(QWidget* parent = nullptr);

    TColor SelectedColor() const { return m_color; }
    // Shows Color on the button, without a signal.
    void SetSelectedColor(TColor Color);

    // The palette, a popup window of its own (hidden until opened); its
    // buttons are btnAutomatic, btnPaletteColor0 .. btnPaletteColor39 and
    // btnMoreColors.
    QFrame* Palette() const { return m_palette; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user chose Color, also when the button showed it already.
    void SelectColor(TColor Color);

public Q_SLOTS:
    // Opens the palette under the button (above it where the screen ends),
    // the shown colour's button checked.
    void ShowPalette();
    // A choice in the palette: closes it, shows Color and signals it.
    void ChooseColor(TColor Color);
    // "More Colors...": closes the palette and runs the colour dialog on the
    // shown colour (black for Automatic); its OK chooses its colour.
    void ChooseMoreColors();

protected:
    // Drawn as a closed drop-down list whose item is the swatch, so that
    // it reads as a list to open.
    void paintEvent(QPaintEvent* event) override;

private:
    void InitListOption(QStyleOptionComboBox& Option) const;
    void BuildPalette();
    QPushButton* AddTextButton(const QString& Name, const QString& Text);
    void MarkShownColor();
    void PlacePalette();

    TColor m_color = AutomaticColor;
    QFrame* m_palette = nullptr;
    QPushButton* m_automatic = nullptr;
    std::array<QToolButton*, 40> m_swatches{};
};
