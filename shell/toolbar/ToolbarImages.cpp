/*
 * Turns an image number into an icon through one table, where a row's position is its number.
 * ToolbarImage tries the row's theme name first and falls back on OwnToolbarImage, which builds
 * the path of the compiled-in drawing. Both give an empty icon for a number outside the table.
 * SetActionImage goes through ToolbarImage and keeps the number on the action itself, so nothing
 * here has state to reset.
 */
#include "shell/toolbar/ToolbarImages.h"

#include <QAction>
#include <QVariant>
#include <iterator>

namespace {

// A row has no number field: inserting or reordering rows renumbers those after it, for every
// caller that passes a number.
struct TToolbarImage {
    const char* File;    // dist/icons/<File>.svg
    const char* Theme;   // a freedesktop icon name of the same meaning, or nullptr
};

// Numbers 1-3 and 12-13 are those the insertion commands choose
// (shell/insert/InsertImages.h).
const TToolbarImage Images[] = {
    {"clear-search", "edit-clear"},              // 0
    {"insert-own-editor", nullptr},              // 1
    {"insert-msword", nullptr},                  // 2
    {"insert-writer", nullptr},                  // 3
    {"find-character", "edit-find"},             // 4
    {"copy", "edit-copy"},                       // 5
    {"bold", "format-text-bold"},                // 6
    {"italic", "format-text-italic"},            // 7
    {"initial-capitals", nullptr},               // 8
    {"font", "preferences-desktop-font"},        // 9
    {"toggle-charset", nullptr},                 // 10
    {"insert-chinese", nullptr},                 // 11
    {"insert-pinyin", nullptr},                  // 12
    {"insert-jyutping", nullptr},                // 13
    {"insert-definitions", nullptr},             // 14
    {"add-pinyin", nullptr},                     // 15
    {"convert-3-lines", nullptr},                // 16
    {"previous-word", "go-previous"},            // 17
    {"next-word", "go-next"},                    // 18
    {"delete-word", "edit-delete"},              // 19
    {"merge-words", nullptr},                    // 20
    {"split-word", nullptr},                     // 21
    {"pick-formatting", nullptr},                // 22
    {"dict-add", "list-add"},                    // 23
    {"dict-edit", nullptr},                      // 24
    {"dict-delete", "list-remove"},              // 25
    {"dict-save", "document-save"},              // 26
    {"open-epub", "document-open"},              // 27
    {"doc-editor", nullptr},                     // 28
    {"msword", nullptr},                         // 29
    {"watch-clipboard", nullptr},                // 30
    {"mini-view", nullptr},                      // 31
    {"full-view", nullptr},                      // 32
    {"always-on-top", nullptr},                  // 33
    {"options", "preferences-system"},           // 34
    {"help", "help-contents"},                   // 35
};

// With the 36 rows above, 0 and 35 pass while -1 and 36 fail.
bool ValidIndex(int index)
{
    return index >= 0 && index < ToolbarImageCount();
}

}  // namespace

int ToolbarImageCount()
{
    // Counted from the table, so a row added at the end widens the valid range by itself. The cast
    // to int keeps the comparison in ValidIndex signed.
    return int(std::size(Images));
}

QIcon OwnToolbarImage(int index)
{
    if (!ValidIndex(index))
        return {};
    // The SVG icon engine draws each size when it is asked for, the
    // disabled look included.
    return QIcon(QStringLiteral(":/brushwell/icons/%1.svg").arg(QLatin1String(Images[index].File)));
}

QIcon ToolbarImage(int index)
{
    if (!ValidIndex(index))
        return {};
    const char* theme = Images[index].Theme;
    // A null name skips the theme: number 8 goes straight to its drawing, while number 4 uses
    // "edit-find" if the theme has it and "find-character" otherwise.
    if (theme && QIcon::hasThemeIcon(QLatin1String(theme)))
        return QIcon::fromTheme(QLatin1String(theme));
    return OwnToolbarImage(index);
}

void SetActionImage(QAction* action, int index)
{
    const QVariant current = action->property("ImageIndex");
    // An action never given a picture has no such property, and its invalid QVariant reads as 0.
    // Without isValid(), number 0 would pass for already set and the action would stay without its
    // icon.
    if (current.isValid() && current.toInt() == index)
        return;
    action->setProperty("ImageIndex", index);
    action->setIcon(ToolbarImage(index));
}
