// The layouts the buttons' Tags give, and the tidying of a layout list.
#include <algorithm>

#include "shell/Main.h"
#include "shell/toolbar/ToolbarButtons.h"

namespace {

// The flags of an item that still carries its four Tag digits.
int ItemFlags(const QString& item)
{
    return item.mid(2, 2).toInt();
}

// Every button as its view's four Tag digits and its name, ordered by
// position, then flags, then name.
QStringList TaggedButtons(bool mini)
{
    QStringList items;
    for (const TToolbarButtonInfo& info : ToolbarButtonTable())
        items.append(TagViewDigits(info.Tag, mini) + QLatin1String(info.Name));
    std::sort(items.begin(), items.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return items;
}

// A gap before a button whose flags ask for one; never before the first.
void InsertGaps(QStringList& items)
{
    for (int i = int(items.size()) - 1; i >= 1; --i) {
        const int flags = ItemFlags(items[i]);
        if (flags & tfDivider)
            items.insert(i, QStringLiteral("0003") + DividerItem());
        else if (flags & tfSeparator)
            items.insert(i, QStringLiteral("0003") + SeparatorItem());
    }
}

// Drops the items the view does not offer (or, defaultsOnly, does not
// show by default) and the Tag digits of the others.
void KeepOffered(QStringList& items, bool defaultsOnly)
{
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        const int flags = ItemFlags(items[i]);
        if (!(flags & tfAvailable) || (defaultsOnly && !(flags & tfDefault)))
            items.removeAt(i);
        else
            items[i].remove(0, 4);
    }
}

}  // namespace

void TMainForm::DefaultToolbarLayout(QStringList& list, bool mini, bool defaultsOnly)
{
    list = TaggedButtons(mini);
    InsertGaps(list);
    KeepOffered(list, defaultsOnly);
    if (!list.isEmpty() && list.first() == DividerItem())
        list.removeFirst();
    NormalizeToolbarLayout(list);
    if (!list.isEmpty() && list.last() == DividerItem())
        list.removeLast();
}

void TMainForm::NormalizeToolbarLayout(QStringList& list)
{
    while (!list.isEmpty() && list.first() == SeparatorItem())
        list.removeFirst();
    while (!list.isEmpty() && list.last() == SeparatorItem())
        list.removeLast();
    for (int i = int(list.size()) - 1; i >= 1; --i)
        if (list[i] == list[i - 1])
            list.removeAt(i);
}
