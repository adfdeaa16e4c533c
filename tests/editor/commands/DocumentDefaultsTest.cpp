// "Save Defaults" and "Reset Defaults", each with both answers.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "foundation/Global.h"
#include "tests/editor/EditorFixture.h"

namespace {

// Runs the two defaults commands on a changed document and checks that Cancel leaves things as
// they were and OK carries the command out. ChangeDocument sets the two properties that
// DefaultsSaved later looks for in the options, so the values in both must stay the same. Saved
// defaults live in two ini files in the user folder as well as in the options, and both places are
// checked.
class DocumentDefaultsTest : public EditorTest {
protected:
    QString StylesFile() const { return UserFolder + "BWDocDefaultStyles.ini"; }
    QString LayoutFile() const { return UserFolder + "BWDocDefaultPageLayout.ini"; }

    // Runs the command with the answer to its question; the question.
    TScriptedMessageBox::TShownBox Run(const char* action, int answer)
    {
        TScopedMessageBoxScript boxes({answer});
        Trigger(action);
        // value(0) gives an empty box when no question was shown, so the test fails on the text
        // instead of reading past the list.
        return boxes.Script().Shown().value(0);
    }
    // A document whose properties differ from a new one's.
    void ChangeDocument()
    {
        Editor();
        Doc().SetOutputInvertLines(true);
        Doc().SetRomanization1(3);
    }
    bool DefaultsSaved()
    {
        return QFileInfo::exists(StylesFile()) && QFileInfo::exists(LayoutFile()) &&
               GetOptions()->GetDefaultInvertLines() && GetOptions()->GetDefaultMainRom() == 3;
    }
};

TEST_F(DocumentDefaultsTest, SaveDefaultsKeepsTheDocumentsPropertiesOnOk)
{
    ChangeDocument();
    const TScriptedMessageBox::TShownBox question = Run("mmiSaveDefaults", idCancel);
    EXPECT_EQ(question.Text, "Properties of this document will be used as default for new documents");
    EXPECT_EQ(question.Caption, "Set Document Defaults");
    // The mask keeps the low 12 bits, so flags above them do not affect the comparison.
    EXPECT_EQ(question.Flags & 0xFFF, mbOkCancel | mbIconWarning);
    EXPECT_FALSE(QFileInfo::exists(StylesFile()));
    EXPECT_FALSE(GetOptions()->GetDefaultInvertLines());
    Run("mmiSaveDefaults", idOk);
    EXPECT_TRUE(DefaultsSaved());
}

TEST_F(DocumentDefaultsTest, ResetDefaultsForgetsThemOnOk)
{
    ChangeDocument();
    Run("mmiSaveDefaults", idOk);
    const TScriptedMessageBox::TShownBox question = Run("mmiResetDefaults", idCancel);
    EXPECT_EQ(question.Text, "Default properties for new documents will be reset");
    EXPECT_EQ(question.Caption, "Reset Document Defaults");
    // Cancel must leave both files and both options in place.
    EXPECT_TRUE(DefaultsSaved());
    Run("mmiResetDefaults", idOk);
    EXPECT_FALSE(QFileInfo::exists(StylesFile()));
    EXPECT_FALSE(QFileInfo::exists(LayoutFile()));
    EXPECT_FALSE(GetOptions()->GetDefaultInvertLines());
    EXPECT_NE(GetOptions()->GetDefaultMainRom(), 3);
}

}  // namespace
