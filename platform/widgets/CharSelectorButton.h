#pragma once
// A tool button that gives a character to insert: a click on its face
// gives the character it shows; its arrow opens a palette of characters,
// ten to a row, and choosing one gives that character and makes it the
// one the face shows. The editor's punctuation selector is one.
#include <QList>
#include <QString>
#include <QToolButton>

class QMenu;

class TCharSelectorButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr int CharsPerRow = 10;

    explicit TCharSelectorButton(QWidget* parent = nullptr);

    // The palette, one character each, in rows of CharsPerRow; its buttons
    // are made anew.
    void SetCharacters(const QString& Characters);
    QString Characters() const { return m_characters; }
    // The character the face shows and a click gives; also one outside
    // the palette.
    QChar CurrentChar() const { return m_current; }
    void SetCurrentChar(QChar Char);
    // The palette's button of the character at Index; nullptr outside.
    QToolButton* PaletteButton(int Index) const { return m_buttons.value(Index); }
    QMenu* Palette() const { return m_popup; }

Q_SIGNALS:
    // The face was clicked; Char is the current character.
    void CharClicked(QChar Char);
    // Char was chosen in the palette and is the current character now.
    void CharSelected(QChar Char);

private:
    void ChooseChar(QChar Char);
    void BuildPalette();

    QString m_characters;
    QChar m_current;
    QMenu* m_popup;
    QWidget* m_grid = nullptr;
    QList<QToolButton*> m_buttons;
};
