// The reading order and its list first (a first look-up is mostly typed in
// letters), then the definition order of the main language and its list:
// each a step of its own.
#include "shell/lookup/IdleIndexBuilds.h"

#include <QListView>
#include <QTabWidget>

#include "dictionary/DictionaryClass.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "platform/actions/CommandGuard.h"
#include "shell/Main.h"
#include "shell/lookup/IndexListModel.h"
#include "shell/lookup/IndexPages.h"
#include "shell/startup/FirstPaint.h"
#include "shell/startup/IdleSteps.h"

namespace {

const char* const ScrollDue = "firstRowScrollDue";

// The list of a page that is not shown, unless it is built already.
void BuildHiddenIndexList(TMainForm& form, int page)
{
    // The page shown builds its own list.
    if (form.pgcWordLists->currentIndex() == page)
        return;
    QListView* list = page == pgRom ? form.sgRomList : form.sgDefList;
    if (list->isEnabled() && form.IndexModel(list)->Count() > 0)
        return;
    if (page == pgRom)
        form.BuildRomIndexList();
    else
        form.BuildDefIndexList();
    list->setProperty(ScrollDue, true);
}

}  // namespace

void QueueIdleIndexBuilds(TMainForm& form)
{
    auto* steps = new TIdleSteps(&form);
    // Neither a search handling its text nor the close pays for a step.
    steps->SetBusy([&form] { return form.SearchChanging || form.Closing; });
    // An error in a step is told as one in a command is, and the steps go on.
    const auto add = [steps, &form](std::function<void()> step) {
        steps->Add([&form, step = std::move(step)] { RunGuarded(&form, step); });
    };
    add([] {
        const bool cantonese = IsCantoneseScheme(GetOptions()->RomanizationScheme);
        GetDictionary()->EnsureSortIndex(cantonese ? soCantonese : soPinyin);
    });
    add([&form] { BuildHiddenIndexList(form, pgRom); });
    add([] { GetDictionary()->EnsureDefSortIndex(dsoSortKey, GetOptions()->DefsMainLangID); });
    add([&form] { BuildHiddenIndexList(form, pgDef); });
    WhenFirstDrawn(&form, [steps] { steps->Start(); });
}

bool IdleIndexBuildsPending(const TMainForm& form)
{
    const auto* steps = form.findChild<TIdleSteps*>(QString(), Qt::FindDirectChildrenOnly);
    return steps && steps->Pending();
}

bool TakeFirstRowScrollDue(QListView* list)
{
    const bool due = list->property(ScrollDue).toBool();
    list->setProperty(ScrollDue, QVariant());
    return due;
}
