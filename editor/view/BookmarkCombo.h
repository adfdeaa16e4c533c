#pragma once
// The "Go To" group's bookmark list: a combo box filled afresh, just
// before its list opens, with the bookmark names of the document's words
// in document order (neither sorted nor merged: two words with one name
// give two entries).
#include <QComboBox>
#include <QStringList>
#include <functional>

class TBWDocument;

// The bookmark name of every word that carries one, in word order.
QStringList BookmarkNames(const TBWDocument& Doc);
// The first word whose bookmark name is exactly Name; -1 none.
int FindBookmarkWord(const TBWDocument& Doc, const QString& Name);

class TBookmarkCombo : public QComboBox {
    Q_OBJECT
public:
    using TNames = std::function<QStringList()>;

    // Names gives the entries each time the list opens.
    TBookmarkCombo(TNames Names, QWidget* parent = nullptr);
    // Refills the list, then opens it.
    void showPopup() override;
    void Refill();

Q_SIGNALS:
    // The user chose an entry.
    void BookmarkChosen(const QString& Name);

private:
    TNames m_names;
};
