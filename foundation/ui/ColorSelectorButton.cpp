// The colour selector: the button's swatch, the palette popup and its
// choices, and the colour dialog behind "More Colors...".
#include "foundation/ui/ColorSelectorButton.h"

#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>

#include "foundation/fonts/ColorNames.h"
#include "foundation/widgets/ColorListDelegate.h"

// The order matters: an index here also numbers the swatch's button, its entry in m_swatches and
// its cell in the grid. Red is the low byte, so entry 13, 0xFF0000, is pure blue; it sits in row
// 1, column 5, counted from 0.
const std::array<TColor, 40> ColorSelectorPalette = {
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x353333, 0x333333,
    0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080,
    0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x999999,
    0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0,
    0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF,
};

namespace {

constexpr int PaletteColumns = 8;
constexpr QSize ButtonSwatch(40, 14);
constexpr QSize PaletteSwatch(16, 16);

// A tip that names the colour: its colour-list name with blanks, else
// its HTML notation.
QString ColorTip(TColor color)
{
    QString name;
    ColorToName(color, name);
    // A leading "$" marks a colour without a list name; ColorToHtml then overwrites the text.
    if (name.startsWith(u'$'))
        ColorToHtml(color, name);
    return name.replace(u'_', u' ');
}

} // namespace

TColorSelectorButton::TColorSelectorButton(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(ButtonSwatch);
    BuildPalette();
    // m_color starts as AutomaticColor, but the button has no icon or tool tip until this call
    // makes them.
    SetSelectedColor(AutomaticColor);
    connect(this, &QToolButton::clicked, this, &TColorSelectorButton::ShowPalette);
}

// Shared by paintEvent and sizeHint, so that the control is measured with the same option it is
// drawn with.
void TColorSelectorButton::InitListOption(QStyleOptionComboBox& Option) const
{
    Option.initFrom(this);
    Option.editable = false;
    Option.frame = true;
    Option.currentIcon = icon();
    Option.iconSize = iconSize();
    // initFrom does not carry over the pressed state of a button, so it is added here.
    if (isDown())
        Option.state |= QStyle::State_Sunken;
}

void TColorSelectorButton::paintEvent(QPaintEvent*)
{
    QStylePainter canvas(this);
    QStyleOptionComboBox option;
    InitListOption(option);
    // The frame and arrow come first; the label with the swatch is drawn over them.
    canvas.drawComplexControl(QStyle::CC_ComboBox, option);
    canvas.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QSize TColorSelectorButton::sizeHint() const
{
    QStyleOptionComboBox option;
    InitListOption(option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, iconSize(), this);
}

void TColorSelectorButton::BuildPalette()
{
    // The button owns the palette as its child, yet Qt::Popup makes it a separate window that a
    // click elsewhere closes.
    m_palette = new QFrame(this, Qt::Popup);
    m_palette->setObjectName(QStringLiteral("frmPalette"));
    m_palette->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(m_palette);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    m_automatic = AddTextButton(QStringLiteral("btnAutomatic"), QStringLiteral("&Automatic"));
    m_automatic->setIcon(ColorSwatchIcon(AutomaticColor, PaletteSwatch));
    m_automatic->setCheckable(true);
    connect(m_automatic, &QPushButton::clicked, this, [this] { ChooseColor(AutomaticColor); });
    column->addWidget(m_automatic);
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (int i = 0; i < int(ColorSelectorPalette.size()); ++i) {
        const TColor color = ColorSelectorPalette[i];
        auto* swatch = new QToolButton(m_palette);
        swatch->setObjectName(QStringLiteral("btnPaletteColor%1").arg(i));
        swatch->setAutoRaise(true);
        swatch->setCheckable(true);
        swatch->setIconSize(PaletteSwatch);
        swatch->setIcon(ColorSwatchIcon(color, PaletteSwatch));
        swatch->setToolTip(ColorTip(color));
        // The lambda copies the colour, so each button keeps its own after the loop moves on.
        connect(swatch, &QToolButton::clicked, this, [this, color] { ChooseColor(color); });
        // Eight swatches fill a row: index 8 starts row 1, and index 39 ends in row 4, column 7.
        grid->addWidget(swatch, i / PaletteColumns, i % PaletteColumns);
        m_swatches[i] = swatch;
    }
    column->addLayout(grid);
    QPushButton* more = AddTextButton(QStringLiteral("btnMoreColors"), QStringLiteral("&More Colors..."));
    connect(more, &QPushButton::clicked, this, &TColorSelectorButton::ChooseMoreColors);
    column->addWidget(more);
}

QPushButton* TColorSelectorButton::AddTextButton(const QString& Name, const QString& Text)
{
    // The palette is the parent, so BuildPalette must have created it before; placing the button
    // in the layout is left to the caller.
    auto* button = new QPushButton(Text, m_palette);
    button->setObjectName(Name);
    button->setFlat(true);
    button->setAutoDefault(false);
    return button;
}

// Leaves the palette's check marks alone; ShowPalette brings them up to date at the next opening.
void TColorSelectorButton::SetSelectedColor(TColor Color)
{
    m_color = Color;
    setIcon(ColorSwatchIcon(Color, ButtonSwatch));
    setToolTip(ColorTip(Color));
}

void TColorSelectorButton::ShowPalette()
{
    // Marks, focus and position are settled while the palette is still hidden, so it appears
    // complete and in place.
    MarkShownColor();
    PlacePalette();
    m_palette->show();
}

// The shown colour's button checked, the others not; a colour outside the
// palette checks none.
void TColorSelectorButton::MarkShownColor()
{
    // A click toggles a checkable button, so choosing the shown colour again unchecks it. Setting
    // every button from m_color at each opening puts that right.
    m_automatic->setChecked(m_color == AutomaticColor);
    // Keyboard focus falls back to Automatic when no swatch matches.
    QWidget* focus = m_automatic;
    for (int i = 0; i < int(m_swatches.size()); ++i) {
        m_swatches[i]->setChecked(ColorSelectorPalette[i] == m_color);
        if (ColorSelectorPalette[i] == m_color)
            focus = m_swatches[i];
    }
    focus->setFocus();
}

void TColorSelectorButton::PlacePalette()
{
    // The hidden palette may not have been laid out yet; its size must be settled before the frame
    // is computed from it.
    m_palette->adjustSize();
    QRect frame(mapToGlobal(QPoint(0, height())), m_palette->size());
    // Without any screen the palette simply stays under the button.
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (shown) {
        const QRect area = shown->availableGeometry();
        // Too low for the screen, the palette moves so that its last row lies one pixel above the
        // button's top edge.
        if (frame.bottom() > area.bottom())
            frame.moveBottom(mapToGlobal(QPoint(0, 0)).y() - 1);
        // With a screen ending at x 1919, a palette 200 wide opening at 1800 moves left to 1720.
        if (frame.right() > area.right())
            frame.moveRight(area.right());
        // The left edge is checked last, so it wins when the palette is wider than the screen.
        frame.moveLeft(qMax(frame.left(), area.left()));
    }
    m_palette->move(frame.topLeft());
}

void TColorSelectorButton::ChooseColor(TColor Color)
{
    // The palette is closed and the new colour stored before the signal goes out, so a slot that
    // calls SelectedColor gets the new value.
    m_palette->hide();
    SetSelectedColor(Color);
    Q_EMIT SelectColor(Color);
}

void TColorSelectorButton::ChooseMoreColors()
{
    // An open popup grabs mouse and keyboard input, so it is closed before the modal dialog
    // starts.
    m_palette->hide();
    // Qt's own dialog on every desktop, like the program's file dialogs.
    QColorDialog dialog(TColorToQColor(m_color == AutomaticColor ? clBlack : m_color), window());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Acceptance takes the same path as a swatch; cancelling keeps the colour and sends no signal.
    if (dialog.exec() == QDialog::Accepted)
        ChooseColor(QColorToTColor(dialog.selectedColor()));
}
