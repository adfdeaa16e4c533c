/*
 * Keeps the face of a split button and a grid of palette buttons in step through m_current. The
 * constructor puts one widget into the menu, and SetCharacters only refills that widget's grid. A
 * palette click runs ChooseChar, which ends in CharSelected; a click on the face emits CharClicked
 * and changes nothing. Setting the characters or the current one from the program emits neither
 * signal.
 */
#include "platform/widgets/CharSelectorButton.h"

#include <QGridLayout>
#include <QMenu>
#include <QWidgetAction>

#include "platform/widgets/ControlsMenu.h"
#include "platform/widgets/SplitButtonKeys.h"

namespace {

// Punctuation is small in a text font: the palette shows it larger, so
// that a comma and an enumeration comma can be told apart.
QFont PaletteFont(const QFont& Base)
{
    QFont font = Base;
    font.setPointSizeF(Base.pointSizeF() * 1.5);
    return font;
}

QString CodePointText(QChar Char)
{
    // A comma is 44, hex 2c, and so reads U+002C.
    const QString code = QString::number(Char.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QString(Char) + QStringLiteral("  U+") + code;
}

}  // namespace

TCharSelectorButton::TCharSelectorButton(QWidget* parent) : QToolButton(parent), m_popup(new TControlsMenu(this))
{
    setPopupMode(QToolButton::MenuButtonPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    setFont(PaletteFont(font()));
    // As wide as the small buttons it stands among, its arrow at their
    // arrows' place.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_popup->setObjectName(QStringLiteral("pmCharPalette"));
    m_grid = new QWidget(m_popup);
    m_grid->setObjectName(QStringLiteral("pnlCharPalette"));
    auto* layout = new QGridLayout(m_grid);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(1);
    auto* holder = new QWidgetAction(m_popup);
    holder->setDefaultWidget(m_grid);
    m_popup->addAction(holder);
    setMenu(m_popup);
    OpenArrowMenuByKeys(this);
    connect(this, &QToolButton::clicked, this, [this] { Q_EMIT CharClicked(m_current); });
}

void TCharSelectorButton::SetCharacters(const QString& Characters)
{
    m_characters = Characters;
    BuildPalette();
}

// Matches by text, so a character listed twice is checked twice, and one outside the palette
// leaves no button checked.
void TCharSelectorButton::SetCurrentChar(QChar Char)
{
    m_current = Char;
    setText(QString(Char));
    // The palette shows which character the face gives.
    for (QToolButton* button : m_buttons)
        button->setChecked(button->text() == QString(Char));
}

void TCharSelectorButton::BuildPalette()
{
    // Deleting a button also takes it out of the grid layout, so the cells are free for the new
    // ones.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    auto* layout = static_cast<QGridLayout*>(m_grid->layout());
    const QFont font = PaletteFont(m_grid->font());
    const int side = QFontMetrics(font).height() + 8;
    for (int i = 0; i < m_characters.size(); ++i) {
        const QChar c = m_characters[i];
        auto* button = new QToolButton(m_grid);
        button->setObjectName(QStringLiteral("btnChar%1").arg(i));
        button->setText(QString(c));
        button->setToolTip(CodePointText(c));
        button->setFont(font);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setChecked(c == m_current);
        button->setFixedSize(side, side);
        connect(button, &QToolButton::clicked, this, [this, c] { ChooseChar(c); });
        // With ten to a row, index 23 lands in row 2, column 3, both counted from 0.
        layout->addWidget(button, i / CharsPerRow, i % CharsPerRow);
        m_buttons.append(button);
    }
}

void TCharSelectorButton::ChooseChar(QChar Char)
{
    m_popup->hide();
    // Needed even when Char is already current: the click has just toggled its checkable button
    // off, and this checks it again. It also comes before the signal, so that a listener reading
    // CurrentChar gets the new character.
    SetCurrentChar(Char);
    Q_EMIT CharSelected(Char);
}
