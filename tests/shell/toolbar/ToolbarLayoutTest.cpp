// The toolbar's layouts: those the Tags give, applying a layout text,
// storing the shown layout, and the stored text at start.
#include "tests/shell/toolbar/ToolbarFixture.h"

// Each row names a view and whether only its default buttons or all available ones are wanted. An
// example of collapsed lines: between UseMSWord and ToolsOptions the full view has WatchClipboard,
// MiniView and WindowOnTop with four Dividers around them; the mini view offers none of the three
// and keeps one Divider.
TEST_F(ToolbarTest, TheTagsGiveEachViewsDefaultAndAvailableLayouts)
{
    struct TCase {
        bool Mini;
        bool DefaultsOnly;
        QString Layout;
    };
    // The lines of buttons a view does not offer stay (collapsed) before
    // the next button; FileOpen and OpenBWEditor share a Tag and keep
    // their order.
    const TCase cases[] = {
        {false, true, FullDefault},
        {true, true, MiniDefault},
        {false, false,
         u"ClearSearch,Divider,Insert,Divider,GetCharacter,Divider,CopyWord,Divider,Bold,Italic,InsertCaps,Divider,"
         "InsertFont,Divider,ToggleCharset,Divider,InsertChin,InsertRom,InsertDef,Divider,DocAddRom,DocTo3Lines,"
         "Divider,DocPrevious,DocNext,Divider,DocDelete,DocMerge,DocSplit,Divider,DocPickFormat,Divider,DictAdd,"
         "DictEdit,DictDelete,DictSave,Divider,FileOpen,Divider,OpenBWEditor,UseMSWord,Divider,WatchClipboard,"
         "Divider,MiniView,Divider,WindowOnTop,Divider,ToolsOptions,Divider,ShowHelp"_qs},
        {true, false,
         u"ClearSearch,Divider,Insert,Divider,FullView,Divider,GetCharacter,Divider,CopyWord,Divider,Bold,Italic,"
         "InsertCaps,Divider,InsertFont,Divider,ToggleCharset,Divider,InsertChin,InsertRom,InsertDef,Divider,"
         "DocAddRom,DocTo3Lines,Divider,DocPrevious,DocNext,Divider,DocDelete,DocMerge,DocSplit,Divider,"
         "DocPickFormat,Divider,DictAdd,DictEdit,DictDelete,DictSave,Divider,FileOpen,Divider,OpenBWEditor,"
         "UseMSWord,Divider,ToolsOptions,Divider,ShowHelp"_qs},
    };
    TMainForm& form = Start();
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mini " << c.Mini << ", defaults only " << c.DefaultsOnly);
        // The list starts with a foreign entry to show that the call replaces the content and does
        // not append to it.
        QStringList list{QStringLiteral("left over")};
        form.DefaultToolbarLayout(list, c.Mini, c.DefaultsOnly);
        EXPECT_EQ(list, Items(c.Layout));
    }
}

// Separators at either end go, Dividers there stay, and a run of equal neighbours shrinks to one.
// Only neighbours count: in "Bold,Bold,Italic,Bold" the second Bold goes, while the last one stays
// because Italic stands between.
TEST_F(ToolbarTest, NormalizeDropsOuterGapsAndRepeatsButKeepsOuterLines)
{
    struct TCase {
        const char* Layout;
        const char* Normalized;
    };
    const TCase cases[] = {
        {"Separator,Separator,Bold,Separator,Separator,Italic,Separator", "Bold,Separator,Italic"},
        {"Divider,Bold,Divider,Divider,Italic,Divider", "Divider,Bold,Divider,Italic,Divider"},
        {"Bold,Bold,Italic,Bold", "Bold,Italic,Bold"},
        {"Separator,Divider,Separator", "Divider"},
        {"Separator", ""},
    };
    // One window serves all rows, since each call is given its own list to work on.
    TMainForm& form = Start();
    for (const TCase& c : cases) {
        QStringList list = Items(QString::fromLatin1(c.Layout));
        form.NormalizeToolbarLayout(list);
        EXPECT_EQ(Stored(list), QString::fromLatin1(c.Normalized)) << c.Layout;
    }
}

// Applying shows the gaps and lines as written; the tidying appears only in the stored text. A
// text is refused, and the toolbar left alone, when it is empty, a single word (even a known
// button such as "Bold") or names no known button.
TEST_F(ToolbarTest, ALayoutTextShowsItsButtonsAndIsStoredTidied)
{
    struct TCase {
        const char* Text;
        bool Applied;
        QString Shown;    // empty: the toolbar as it was (the full default)
        QString Stored;   // after SaveToolbarLayout; empty: as shown
    };
    const TCase cases[] = {
        {"Bold,Divider,Italic", true, u"Bold,Divider,Italic"_qs, {}},
        {"btnBold,Italic", true, u"Bold,Italic"_qs, {}},
        {"Bold, Divider ,\"Italic\"", true, u"Bold,Divider,Italic"_qs, {}},
        {"Separator,Bold,Separator,Separator,Italic,Separator", true,
         u"Separator,Bold,Separator,Separator,Italic,Separator"_qs, u"Bold,Separator,Italic"_qs},
        {"Divider,Bold,Divider,Divider,Italic,Divider", true, u"Divider,Bold,Divider,Divider,Italic,Divider"_qs,
         u"Divider,Bold,Divider,Italic,Divider"_qs},
        // A button listed twice stays at its first place; unknown names
        // are passed over.
        {"Italic,Bold,Italic,NoSuchButton", true, u"Italic,Bold"_qs, {}},
        {"Default", false, {}, {}},
        {"Bold", false, {}, {}},
        {"", false, {}, {}},
        {"NoSuchButton,Divider,Search", false, {}, {}},
        {"Divider,Separator,Divider", false, {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        // The refused rows expect the full default, which holds only if the layout saved by the
        // row before is not loaded again.
        TMainForm& form = Restart();
        EXPECT_EQ(form.ApplyToolbarLayoutText(QString::fromLatin1(c.Text)), c.Applied);
        const QString shown = c.Shown.isEmpty() ? FullDefault : c.Shown;
        EXPECT_EQ(Shown(form), shown);
        form.SaveToolbarLayout(false);
        // After a refused text the save writes the full default out name by name, not the word
        // "Default".
        EXPECT_EQ(GetOptions()->GetVisibleFullView(), c.Stored.isEmpty() ? shown : c.Stored);
    }
}

// At start the same kinds of text are refused as when applying one, but here the option is also
// set back to "Default". A usable text is kept as it stands.
TEST_F(ToolbarTest, AStoredTextThatShowsNoButtonGivesTheDefaultLayoutAtStart)
{
    struct TCase {
        const char* Stored;
        QString Shown;
        QString StoredAfter;
    };
    const TCase cases[] = {
        {"Default", FullDefault, u"Default"_qs},
        {"Bold,Separator,Italic", u"Bold,Separator,Italic"_qs, u"Bold,Separator,Italic"_qs},
        {"Bold", FullDefault, u"Default"_qs},
        {"NoSuchButton,AnotherOne", FullDefault, u"Default"_qs},
        {"Divider,Separator", FullDefault, u"Default"_qs},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        // Set up before the restart, so that a message box raised during the start is recorded; a
        // bad layout must be replaced silently.
        TScopedMessageBoxScript boxes;
        TMainForm& form =
            Restart({QStringLiteral("[Toolbar]"), QStringLiteral("VisibleFullView=") + QLatin1String(c.Stored)});
        EXPECT_EQ(Shown(form), c.Shown);
        EXPECT_EQ(GetOptions()->GetVisibleFullView(), c.StoredAfter);
        EXPECT_TRUE(boxes.Script().Shown().isEmpty());
    }
}

// The argument, not the view the window is in, picks both the layout and the option: no switch to
// the mini view is made here, yet the toolbar shows the mini default.
TEST_F(ToolbarTest, ResetAppliesAViewsDefaultAndStoresDefaultForThatViewOnly)
{
    // Both views begin with the same text other than "Default", so a write to the wrong option
    // would show.
    SeedSettings({QStringLiteral("[Toolbar]"), QStringLiteral("VisibleFullView=Bold,Italic"),
                  QStringLiteral("VisibleMiniView=Bold,Italic")});
    TMainForm& form = Start();
    form.ResetToolbarLayout(true);
    EXPECT_EQ(Shown(form), MiniDefault);
    // A reset stores the word itself, whereas SaveToolbarLayout writes out the names shown.
    EXPECT_EQ(GetOptions()->GetVisibleMiniView(), QStringLiteral("Default"));
    EXPECT_EQ(GetOptions()->GetVisibleFullView(), QStringLiteral("Bold,Italic"));
    // Storing the mini view's layout leaves the full view's text alone.
    form.ApplyToolbarLayoutText(QStringLiteral("FullView,Separator,Insert"));
    form.SaveToolbarLayout(true);
    // The Separator survives because it stands between two buttons; only outer ones are dropped on
    // saving.
    EXPECT_EQ(GetOptions()->GetVisibleMiniView(), QStringLiteral("FullView,Separator,Insert"));
    EXPECT_EQ(GetOptions()->GetVisibleFullView(), QStringLiteral("Bold,Italic"));
}
