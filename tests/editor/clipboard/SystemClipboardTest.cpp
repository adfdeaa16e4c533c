// Copy and paste through the platform's own clipboard (the offscreen one
// keeps it in the process): the text we place comes back unchanged, our
// line breaks (U+000B) and invisible stops (U+00A0) too, so that a paste
// knows it for ours and takes the internal words. The same on a real X
// server: tests/editor/integration/ClipboardOnX11Test.cpp.
#include <QClipboard>
#include <QGuiApplication>

#include "foundation/desktop/MessageHelpers.h"
#include "tests/editor/clipboard/ClipboardFixture.h"

namespace {

TEST_F(EditorClipboardTest, OurTextComesBackUnchangedFromThePlatformsClipboard)
{
    SetClipboardBackend(nullptr);
    CopyWordsWithBreakAndStop();
    EXPECT_EQ(Clipboard().Text(), LastCopiedText);
    EXPECT_TRUE(IsLastCopiedText(Clipboard().Text()));
    ExpectPasteOfTheInternalWords();

    // Clear clipboard empties the platform's clipboard as well.
    Run("pmiClearClipboard");
    EXPECT_FALSE(ClipboardHasText());
    EXPECT_FALSE(Enabled("actPasteAuto"));
    QGuiApplication::clipboard()->clear();
}

}  // namespace
