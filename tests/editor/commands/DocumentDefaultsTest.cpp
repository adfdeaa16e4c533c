// "Save Defaults" and "Reset Defaults", each with both answers.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "foundation/Global.h"
#include "tests/editor/EditorFixture.h"

namespace {

class DocumentDefaultsTest : public EditorTest {
protected:
    QString StylesFile() const { return UserFolder + "BWDocDefaultStyles.ini"; }
    QString LayoutFile() const { return UserFolder + "BWDocDefaultPageLayout.ini"; }
};

TEST_F(DocumentDefaultsTest, SaveDefaultsKeepsTheDocumentsPropertiesOnOk)
{
    Editor();
    Doc().SetOutputInvertLines(true);
    Doc().SetRomanization1(3);
    {
        TScopedMessageBoxScript boxes({idCancel});
        Trigger("mmiSaveDefaults");
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, "Set Document Defaults");
        EXPECT_EQ(boxes.Script().Shown()[0].Flags & 0xFFF, mbOkCancel | mbIconWarning);
    }
    EXPECT_FALSE(QFileInfo::exists(StylesFile()));
    EXPECT_FALSE(GetOptions()->GetDefaultInvertLines());
    {
        TScopedMessageBoxScript boxes({idOk});
        Trigger("mmiSaveDefaults");
    }
    EXPECT_TRUE(QFileInfo::exists(StylesFile()));
    EXPECT_TRUE(QFileInfo::exists(LayoutFile()));
    EXPECT_TRUE(GetOptions()->GetDefaultInvertLines());
    EXPECT_EQ(GetOptions()->GetDefaultMainRom(), 3);
}

TEST_F(DocumentDefaultsTest, ResetDefaultsForgetsThemOnOk)
{
    Editor();
    Doc().SetOutputInvertLines(true);
    Doc().SetRomanization1(3);
    {
        TScopedMessageBoxScript boxes({idOk});
        Trigger("mmiSaveDefaults");
    }
    {
        TScopedMessageBoxScript boxes({idCancel});
        Trigger("mmiResetDefaults");
        EXPECT_EQ(boxes.Script().Shown()[0].Text, "Default properties for new documents will be reset");
    }
    EXPECT_TRUE(QFileInfo::exists(StylesFile()));
    {
        TScopedMessageBoxScript boxes({idOk});
        Trigger("mmiResetDefaults");
    }
    EXPECT_FALSE(QFileInfo::exists(StylesFile()));
    EXPECT_FALSE(QFileInfo::exists(LayoutFile()));
    EXPECT_FALSE(GetOptions()->GetDefaultInvertLines());
    EXPECT_NE(GetOptions()->GetDefaultMainRom(), 3);
}

}  // namespace
