/*
 * Ties bookmark names to words: one walk over the document lists the names, another turns a name
 * back into a word index, and the combo box passes the picked text on in a signal.
 */
#include "editor/view/BookmarkCombo.h"

#include "document/BWDocuments.h"

QStringList BookmarkNames(const TBWDocument& Doc)
{
    QStringList names;
    for (const TBWWord* word : Doc.Words)
        if (word->Range->HasBookmark())
            names.append(word->Range->BookmarkName);
    return names;
}

int FindBookmarkWord(const TBWDocument& Doc, const QString& Name)
{
    for (int i = 0; i < Doc.Words.Count(); ++i) {
        const TDocRange& range = *Doc.Words[i]->Range;
        if (range.HasBookmark() && range.BookmarkName == Name)
            return i;
    }
    return -1;
}

TBookmarkCombo::TBookmarkCombo(TNames Names, QWidget* parent) : QComboBox(parent), m_names(std::move(Names))
{
    // Qt sends activated only for a user's choice, so Refill announces nothing.
    connect(this, &QComboBox::activated, this, [this](int index) { Q_EMIT BookmarkChosen(itemText(index)); });
}

void TBookmarkCombo::showPopup()
{
    Refill();
    QComboBox::showPopup();
}

void TBookmarkCombo::Refill()
{
    clear();
    addItems(m_names());
    // No entry shows as chosen until the user picks one.
    setCurrentIndex(-1);
}
