#pragma once
// The main window over recording targets: the factory makes one of the
// kind the window asks for, so that replacing and keeping the target show.
// The fonts of the current style carry plain names (Chin0 .. Def2).
#include <QAction>

#include "shell/results/ResultListModel.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/RecordingTarget.h"

class DocCommandsTest : public ShellTest {
protected:
    TMainForm& StartWithTarget(int setting, bool connected = true)
    {
        m_connected = connected;
        SetTargetAppFactory([this](int kind) {
            auto target = std::make_unique<TRecordingTarget>(kind);
            target->Connected = m_connected;
            ++m_made;
            return std::unique_ptr<TTargetApp>(std::move(target));
        });
        SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                      QStringLiteral("Application=%1").arg(setting)});
        TMainForm& form = Start();
        TBWOptions* options = GetOptions();
        for (std::size_t v = 0; v < 3; ++v) {
            options->ChineseFonts[v].Name = QStringLiteral("Chin%1").arg(v);
            options->RomFonts[v].Name = QStringLiteral("Rom%1").arg(v);
            options->Def1Fonts[v].Name = QStringLiteral("Def%1").arg(v);
        }
        return form;
    }

    TRecordingTarget* Target() const { return static_cast<TRecordingTarget*>(m_form->TargetApp.get()); }

    // As the user runs a command: the states are brought up to date, and
    // a disabled command does not run.
    static void Trigger(TMainForm& form, QAction* action)
    {
        form.UpdateActions();
        action->trigger();
    }

    static QAction* InitCap(TMainForm& form) { return form.findChild<QAction*>(QStringLiteral("actDocFmtInitCap")); }

    // One result row that a command must leave alone.
    static void SeedRow(TMainForm& form)
    {
        TResultRow row;
        row.Id = 1;
        row.Chars = QStringLiteral("seed");
        form.ResultRows->AppendRows({row});
    }

    bool m_connected = true;
    int m_made = 0;
};
