#pragma once
// The options dialog over the main window's temporary settings: a settings
// file seeded with named styles and chosen values, the program started, and
// the dialog loaded as ShowOptionsDialog loads it (without running it) or
// run modally and answered by a queued call.
#include <QComboBox>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "foundation/desktop/OptionsDialogService.h"
#include "platform/desktop/InputBox.h"
#include "shell/options/OptionsForm.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StyleSettings.h"

class OptionsDialogTest : public ShellTest {
protected:
    void TearDown() override
    {
        SetInputBoxHandler({});
        ShellTest::TearDown();
    }

    // Starts the program over a settings file of these lines and loads the
    // dialog on page TabIndex.
    TfrmOptions* Open(const QStringList& settings = {}, int TabIndex = 0)
    {
        SeedSettings(settings);
        Start();
        form = GetOptionsForm();
        form->LoadForm(TabIndex);
        return form;
    }

    // Runs ShowOptionsDialog with the dialog answered by step once it runs.
    void Show(int TabIndex, const std::function<void(TfrmOptions*)>& step)
    {
        TfrmOptions* dialog = GetOptionsForm();
        bool answered = false;
        QTimer::singleShot(0, dialog, [dialog, step, &answered] {
            answered = true;
            EXPECT_TRUE(dialog->isVisible());
            step(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        ShowOptionsDialog(TabIndex);
        EXPECT_TRUE(answered);
    }

    // The style list's items, top to bottom.
    QStringList StyleItems() const
    {
        QStringList items;
        for (int i = 0; i < form->cboStyleNames->count(); ++i)
            items.append(form->cboStyleNames->itemText(i));
        return items;
    }
    // The named styles as the settings store has them, by number.
    static QStringList StoredStyles()
    {
        QStringList names;
        QString name;
        for (int n = 1; n <= GetOptions()->GetStyleCount(); ++n) {
            GetOptions()->GetStyleName(n, name);
            names.append(name);
        }
        return names;
    }

    // Answers every input box with answer (false: cancelled) and records
    // the captions, prompts and proposed values.
    void AnswerInputBoxes(const QString& answer, bool confirmed = true)
    {
        SetInputBoxHandler([this, answer, confirmed](QWidget*, const QString& caption, const QString& prompt,
                                                     QString& value) {
            Queries.append(caption + u'|' + prompt + u'|' + value);
            if (confirmed)
                value = answer;
            return confirmed;
        });
    }

    TfrmOptions* form = nullptr;
    QStringList Queries;
};

