/*
 * InputQuery hands caption, prompt and current value to the installed handler and returns its
 * answer.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/desktop/InputBox.h"

TEST(InputBox, TheInstalledHandlerAnswersAndAnUnconfirmedBoxLeavesTheValue)
{
    QStringList asked;
    bool confirm = true;
    SetInputBoxHandler([&](QWidget*, const QString& caption, const QString& prompt, QString& value) {
        asked << caption << prompt << value;
        if (confirm)
            value = QStringLiteral("42");
        return confirm;
    });
    QString value = QStringLiteral("0");
    EXPECT_TRUE(InputQuery(nullptr, "Caption", "Prompt", value));
    EXPECT_EQ(value, QStringLiteral("42"));
    EXPECT_EQ(asked, QStringList({"Caption", "Prompt", "0"}));
    confirm = false;
    value = QStringLiteral("7");
    EXPECT_FALSE(InputQuery(nullptr, "Caption", "Prompt", value));
    EXPECT_EQ(value, QStringLiteral("7"));
    // The handler captures this test's locals by reference, so it must be gone before they are.
    SetInputBoxHandler({});
}
