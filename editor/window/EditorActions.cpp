// The editor's commands: the application menu, the window arrangements'
// popup, and every action bound to its handler through the one
// dispatcher.
#include <QAction>
#include <QMenu>
#include <functional>

#include "editor/DocViewForm.h"
#include "foundation/desktop/MainFormServices.h"
#include "ui_TfrmDocViewer.h"

namespace {

// The parent menu owns the new sub-menu, so a caller may drop the pointer, as the import menu's
// does. The object name is separate from the caption and does not change when the caption is
// translated.
QMenu* AddSubMenu(QMenu* menu, const char* name, const QString& caption)
{
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QLatin1String(name));
    return sub;
}

}  // namespace

// Builds the application menu and the window arrangements' popup from existing actions, which must
// be there before the call. Entries appear in the order they are added, so moving a line moves its
// entry. The menus only place these actions; RegisterActions binds them to their handlers.
void TfrmDocViewer::SetUpMenus()
{
    mnuPreview = new QMenu(this);
    mnuPreview->setObjectName(QStringLiteral("mnuPreview"));
    mnuPreview->addAction(actFileNew);
    mnuPreview->addAction(actFileOpen);
    // "Recent..." opens the sub-menu "Recent Files". The captions made here
    // are translated with the form's (FormCreate).
    mnuRecentFiles = AddSubMenu(mnuPreview, "mnuRecentFiles", QStringLiteral("&Recent..."));
    mnuRecentFiles->setToolTip(QStringLiteral("Recent Files"));
    mnuPreview->addAction(actFileSave);
    mnuPreview->addAction(actFileSaveAs);
    // Export and printing (editor/export/).
    SetUpExportMenus();
    AddSubMenu(mnuPreview, "mnuImport", QStringLiteral("&Import"))->addAction(m_ui->mmiEpubImport);
    QMenu* options = AddSubMenu(mnuPreview, "mnuOptions", QStringLiteral("Op&tions"));
    options->addAction(m_ui->mmiSaveDefaults);
    options->addAction(m_ui->mmiResetDefaults);
    mnuPreview->addSeparator();
    mnuPreview->addAction(actExit);

    pmArrangeWindows = new QMenu(this);
    pmArrangeWindows->setObjectName(QStringLiteral("pmArrangeWindows"));
    pmArrangeWindows->addAction(m_ui->mmiSwitchToMain);
    pmArrangeWindows->addAction(m_ui->mmiRestoreDefaultPlacement);
    pmArrangeWindows->addSeparator();
    for (QAction* arrange : {m_ui->mmiArrangeMainTop, m_ui->mmiArrangeMainLeft, m_ui->mmiArrangeMainBottom,
                             m_ui->mmiArrangeMainRight})
        pmArrangeWindows->addAction(arrange);

    // Word editing: its actions, menus and the punctuation selector, which
    // the ribbon's table places.
    SetUpEditingActions();
}

// Sets up the dispatcher first, then adds the table's actions to it one by one. An action placed
// in a menu above needs its row here to get its handler.
void TfrmDocViewer::RegisterActions()
{
    // Two actions may share a handler, as the two that switch to the main window do.
    // ArrangeWindows receives 0 for top, 1 for left, 2 for bottom and 3 for right.
    const std::pair<QAction*, std::function<void()>> handlers[] = {
        {actFileNew, [this] { actFileNewExecute(); }},
        {actFileOpen, [this] { actFileOpenExecute(this); }},
        {actFileSave, [this] { actFileSaveExecute(); }},
        {actFileSaveAs, [this] { actFileSaveAsExecute(); }},
        {actFileClose, [this] { actFileCloseExecute(); }},
        {actExit, [this] { actExitExecute(); }},
        {actFileNewPasteCheck, [this] { actFileNewPasteCheckExecute(); }},
        {m_ui->mmiEpubImport, [this] { mmiEpubImportClick(); }},
        {m_ui->mmiSaveDefaults, [this] { mnuPreviewMenuItems8SubItems0Click(); }},
        {m_ui->mmiResetDefaults, [this] { mnuPreviewMenuItems7SubItems1Click(); }},
        {actSwitchToMain, [this] { btnSwitchToMainClick(); }},
        {m_ui->mmiSwitchToMain, [this] { btnSwitchToMainClick(); }},
        {m_ui->mmiRestoreDefaultPlacement, [this] { RestoreDefaultSizeAndPosition(); }},
        {m_ui->mmiArrangeMainTop, [this] { ArrangeWindows(0); }},
        {m_ui->mmiArrangeMainLeft, [this] { ArrangeWindows(1); }},
        {m_ui->mmiArrangeMainBottom, [this] { ArrangeWindows(2); }},
        {m_ui->mmiArrangeMainRight, [this] { ArrangeWindows(3); }},
        {actEditorHelp, [this] { tbcMainHelpButtonClick(); }},
    };
    SetUpDispatcher(aclDocViewForm);
    for (const auto& [action, handler] : handlers) {
        aclDocViewForm.Add(action, handler);
        // Their shortcuts work in the whole window.
        addAction(action);
    }
    RegisterExportActions();
}

void TfrmDocViewer::SetUpDispatcher(TActionList& List)
{
    List.SetOwner(this);
    // The hook ignores which action it is given: an open cell edit is ended whatever the command.
    List.SetBeforeExecute([this](QAction*) { EndGridCellEdit(); });
    // The gate is passed as a function, so MainKeyActive is read when the list asks and not at
    // set-up; the answer is false while it is active.
    List.SetGate([] { return !MainFormServices().MainKeyActive(); });
}

bool TfrmDocViewer::aclDocViewFormExecute(QAction* Action)
{
    return aclDocViewForm.Execute(Action);
}
