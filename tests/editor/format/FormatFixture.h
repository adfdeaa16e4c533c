#pragma once
// The editor window over a small document of three paragraphs (words
// 0-1, 2-3, 4-5), with a selection helper and the ribbon's controls by
// their object names.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "editor/DocViewForm.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/editor/EditorFixture.h"

class FormatWindowTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Editor();
        AddPlainWords(6, {1, 3, 5});
        Doc().PageLayout.MarginLeft = 50;
        Doc().PageLayout.MarginRight = 40;
        Editor().RefreshViews(-1, false, false);
    }

    // Selects words First..Last on the page the ribbon shows.
    void Select(int First, int Last, int Page = 0)
    {
        Doc().SelFirstWord = First;
        Doc().SelLastWord = Last;
        Doc().CaretMode = 0;
        Editor().tbcMain->SetCurrentPage(Page);
        Editor().UpdateRibbon();
    }

    QAction* Action(const QString& Name) { return Editor().findChild<QAction*>(Name); }
    template <typename T>
    T* Widget(const QString& Name)
    {
        return Editor().findChild<T*>(Name);
    }

    // Clicks a checkable action as its button would.
    void Click(const QString& Name) { Action(Name)->trigger(); }

    // The record governing word Index's paragraph.
    TBWParStyle Style(int Index)
    {
        TBWParStyle style;
        Doc().GetWordParStyle(Index, style);
        return style;
    }

    // "top bottom left right" of each paragraph, divided by "|".
    QString Borders()
    {
        QStringList parts;
        for (int key : {1, 3, 5}) {
            const TBWParStyle s = Style(key);
            parts.append(QStringLiteral("%1 %2 %3 %4")
                             .arg(s.BorderWidthTop)
                             .arg(s.BorderWidthBottom)
                             .arg(s.BorderWidthLeft)
                             .arg(s.BorderWidthRight));
        }
        return parts.join(u'|');
    }

    int Snapshots() { return Doc().RestorePoints.Count(); }
};
