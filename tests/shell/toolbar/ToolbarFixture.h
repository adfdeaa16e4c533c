#pragma once
// The main window for the toolbar tests, and layouts written as the
// settings file writes them: "Bold,Divider,Italic".
#include <QStringList>
#include <QToolBar>
#include <QToolButton>

#include "foundation/settings/Options.h"
#include "platform/text/CommaText.h"
#include "tests/shell/ShellFixture.h"

class ToolbarTest : public ShellTest {
protected:
    // A fresh start over a settings file of these lines: the cases of a
    // table do not see what the one before stored.
    TMainForm& Restart(const QStringList& settings = {})
    {
        m_form.reset();
        FreeSingleObjects();
        SeedSettings(settings);
        return Start();
    }

    // The layout the toolbar shows, written without "btn" as stored.
    static QString Shown(TMainForm& form)
    {
        QStringList items;
        form.CurrentToolbarLayout(form.tlbInsert, items);
        return Stored(items);
    }

    // A layout list written without "btn", joined with commas.
    static QString Stored(QStringList items)
    {
        for (QString& item : items)
            if (item.startsWith(QLatin1String("btn")))
                item.remove(0, 3);
        return items.join(QLatin1Char(','));
    }

    // A layout written without "btn" as the list the window works with.
    static QStringList Items(const QString& text)
    {
        QStringList items = SplitCommaText(text);
        for (QString& item : items)
            if (item != QLatin1String("Divider") && item != QLatin1String("Separator"))
                item.prepend(QLatin1String("btn"));
        return items;
    }

    static const QString FullDefault;
    static const QString MiniDefault;
};

// The default layouts of the two views, as the buttons' Tags give them.
inline const QString ToolbarTest::FullDefault = QStringLiteral(
    "Insert,Divider,GetCharacter,Divider,Bold,Italic,InsertCaps,Divider,InsertChin,InsertRom,InsertDef,"
    "Divider,DocAddRom,DocTo3Lines,Divider,DocPrevious,DocNext,Divider,DictAdd,DictEdit,DictDelete,Divider,"
    "FileOpen,Divider,OpenBWEditor,UseMSWord,Divider,WatchClipboard");
inline const QString ToolbarTest::MiniDefault = QStringLiteral(
    "ClearSearch,Divider,Insert,Divider,FullView,Divider,Bold,Italic,InsertCaps,Divider,InsertChin,InsertRom,"
    "InsertDef,Divider,FileOpen,Divider,OpenBWEditor,UseMSWord");
