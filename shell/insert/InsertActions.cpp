// The insertion actions of the main window: their captions and shortcuts,
// their enabled and checked states, the Insert and Format submenus with
// their Punctuation and Style submenus, and the insert-options popup.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSet>

#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/actions/ActionMaking.h"
#include "shell/insert/InsertImages.h"
#include "shell/toolbar/ToolbarImages.h"
#include "targets/AppInterface.h"
#include "ui_TMainForm.h"

namespace {

// The punctuation submenu, in its order.
const char16_t* const PunctuationItems[] = {u"。", u"，", u"、", u"；", u"：", u"？", u"！", u"…", u"—", u"‘",
                                            u"’",  u"“",  u"”",  u"《", u"》", u"「", u"」", u"〔", u"〕"};

// The words go into the own editor: chosen, or in place of a stored kind
// that cannot work here.
bool OwnEditorTarget()
{
    // Asks for the kind in use, not the stored option, so it also holds when the own editor stands
    // in for another target.
    return MainForm->TargetKindInUse() == tkOwnEditor;
}

// The style names as the Style submenu lists them: sorted, without empty
// names, and a name that differs from an earlier one only in case
// dropped, since selecting a style finds its name without regard to case.
QStringList StyleMenuNames()
{
    TBWOptions* options = GetOptions();
    QStringList names;
    // Style numbers start at 1 and include the count itself.
    for (int n = 1; n <= options->GetStyleCount(); ++n) {
        QString name;
        options->GetStyleName(n, name);
        if (!name.isEmpty())
            names.append(name);
    }
    // The sort treats "Title" and "title" as equal, so they end up side by side, and whichever
    // comes first is the spelling the menu keeps.
    names.sort(Qt::CaseInsensitive);
    QSet<QString> seen;
    QStringList unique;
    for (const QString& name : names)
        if (!seen.contains(name.toLower())) {
            seen.insert(name.toLower());
            unique.append(name);
        }
    return unique;
}

}  // namespace

// Makes the actions, then gives each a command and an update function in lstMainActions, and
// builds the menus last because they take the finished action pointers. actDocFmtInsertDef goes
// into the Format menu but is not made here, so it must exist before this runs.
void TMainForm::RegisterInsertActions()
{
    using K = QKeySequence;
    // Qt tells the main Return key from the keypad's Enter, so a command meant for both needs both
    // shortcuts.
    actDocInsSelected = MakeAction(this, "actDocInsSelected", _("Insert &Selected Word"),
                                   {K(Qt::Key_Return), K(Qt::Key_Enter)});
    actDocInsAsSuffix = MakeAction(this, "actDocInsAsSuffix", _("Insert &As Suffix"), {K(Qt::ALT | Qt::Key_Q)});
    actDocInsCustom = MakeAction(this, "actDocInsCustom", _("Insert C&ustomized..."), {K(Qt::ALT | Qt::Key_T)});
    actDocInsChinOnly = MakeAction(this, "actDocInsChinOnly", _("Insert &Chinese Only"), {K(Qt::ALT | Qt::Key_Z)});
    actDocInsRomOnly = MakeAction(this, "actDocInsRomOnly", _("Insert Pinyin &Only"),
                                  {K(Qt::ALT | Qt::Key_P), K(Qt::ALT | Qt::Key_R)});
    actDocInsChinPlusRom = MakeAction(this, "actDocInsChinPlusRom", _("Insert Chi&nese + Pinyin"),
                                      {K(Qt::SHIFT | Qt::ALT | Qt::Key_Z)});
    actDocInsNewPar = MakeAction(this, "actDocInsNewPar", _("Insert New Pa&ragraph"),
                                 {K(Qt::ALT | Qt::Key_Return), K(Qt::ALT | Qt::Key_Enter)});
    actDocInsChinFullStop = MakeAction(this, "actDocInsChinFullStop", _("Insert Chinese &Full Stop"),
                                       {K(Qt::ALT | Qt::Key_Period)});
    actDocInsDunHao = MakeAction(this, "actDocInsDunHao", _("Insert \"Dun&hao\""), {K(Qt::ALT | Qt::Key_Comma)});
    actDocFmtNormal = MakeAction(this, "actDocFmtNormal", _("&Normal"), {K(Qt::CTRL | Qt::Key_N)}, true);
    actDocFmtBold = MakeAction(this, "actDocFmtBold", _("&Bold"), {K(Qt::CTRL | Qt::Key_B)}, true);
    actDocFmtItalic = MakeAction(this, "actDocFmtItalic", _("&Italic"), {K(Qt::CTRL | Qt::Key_I)}, true);
    actDocFmtInsertChin = MakeAction(this, "actDocFmtInsertChin", _("Insert C&hinese"),
                                     {K(Qt::SHIFT | Qt::CTRL | Qt::Key_Z)}, true);
    actDocFmtInsertRom = MakeAction(this, "actDocFmtInsertRom", _("Insert &Pinyin"),
                                    {K(Qt::SHIFT | Qt::CTRL | Qt::Key_P), K(Qt::CTRL | Qt::Key_R)}, true);

    // The handlers below copy this helper, since they go on being called after this function has
    // returned.
    auto rowSelected = [this] { return SelectedResultRow() >= 0; };
    lstMainActions.Add(actDocInsSelected, [this] { InsertSelectedWord(); }, [this, rowSelected](QAction* a) {
        a->setEnabled(rowSelected());
        SetActionImage(a, InsertSelectedImageIndex(TargetKindInUse()));
    });
    lstMainActions.Add(actDocInsAsSuffix, [this] { InsertAsSuffix(); }, [rowSelected](QAction* a) {
        a->setEnabled(rowSelected() && GetOptions()->InsertRomanization && !OwnEditorTarget());
    });
    lstMainActions.Add(actDocInsCustom, [this] { InsertSelCustomized(); }, [rowSelected](QAction* a) {
        // The same test as in InsertSelCustomized, which repeats it before opening the dialog;
        // change both together. Characters with reading count as annotated, and so does a
        // definition by itself, but characters alone or reading alone do not.
        TBWOptions* options = GetOptions();
        const bool annotated = (options->InsertChinese && options->InsertRomanization)
            || options->InsertDefinitionEffective();
        a->setEnabled(!OwnEditorTarget() && rowSelected() && annotated);
    });
    // Shared by the three one-off commands. They choose their own parts through
    // RunOneOffInsertion, so the current Insert Chinese and Insert Pinyin options play no role in
    // whether they are enabled.
    const auto oneOff = [this, rowSelected](QAction* a) {
        SetPinRomCaption(a);
        a->setEnabled(rowSelected() && !OwnEditorTarget());
    };
    lstMainActions.Add(actDocInsChinOnly, [this] { InsertChineseOnly(); }, oneOff);
    lstMainActions.Add(actDocInsRomOnly, [this] { InsertRomOnly(); }, oneOff);
    lstMainActions.Add(actDocInsChinPlusRom, [this] { InsertChinRom(); }, oneOff);
    lstMainActions.Add(actDocInsNewPar, [this] { InsertParagraph(); }, AlwaysEnabled);
    // The two direct punctuation commands pass false for askUser, while the Punctuation submenu
    // passes true; InsertChinesePunct hands the value on to ConnectTarget.
    lstMainActions.Add(actDocInsChinFullStop, [this] { InsertChinesePunct(QChar(0x3002), false); }, AlwaysEnabled);
    lstMainActions.Add(actDocInsDunHao, [this] { InsertChinesePunct(QChar(0x3001), false); }, AlwaysEnabled);

    // Normal, Bold and Italic all show the one number InsertFontStyle, so they exclude each other
    // without an action group: once Italic has stored 2, Bold's update finds a value other than 1
    // and unchecks it. The same number is the font index in InsertionVariant.
    lstMainActions.Add(actDocFmtNormal, [] { GetOptions()->SetInsertFontStyle(0); },
                       [](QAction* a) { a->setChecked(GetOptions()->InsertFontStyle == 0); });
    // The action's new check state chooses the style: checked asks for 1, unchecked goes back to
    // 0, which is Normal.
    lstMainActions.Add(actDocFmtBold, [this] { GetOptions()->SetInsertFontStyle(actDocFmtBold->isChecked() ? 1 : 0); },
                       [](QAction* a) {
                           a->setChecked(GetOptions()->InsertFontStyle == 1);
                           a->setEnabled(!OwnEditorTarget());
                       });
    lstMainActions.Add(actDocFmtItalic,
                       [this] { GetOptions()->SetInsertFontStyle(actDocFmtItalic->isChecked() ? 2 : 0); },
                       [](QAction* a) {
                           a->setChecked(GetOptions()->InsertFontStyle == 2);
                           a->setEnabled(!OwnEditorTarget());
                       });
    lstMainActions.Add(actDocFmtInsertChin, [this] { GetOptions()->SetInsertChinese(actDocFmtInsertChin->isChecked()); },
                       [](QAction* a) {
                           // For the own editor both parts show as checked and locked, whatever
                           // the options hold. Only the display changes; the stored options are
                           // left alone and show again with another target.
                           a->setChecked(GetOptions()->InsertChinese || OwnEditorTarget());
                           a->setEnabled(!OwnEditorTarget());
                       });
    lstMainActions.Add(actDocFmtInsertRom,
                       [this] { GetOptions()->SetInsertRomanization(actDocFmtInsertRom->isChecked()); },
                       [this](QAction* a) {
                           SetPinRomCaption(a);
                           a->setChecked(GetOptions()->InsertRomanization || OwnEditorTarget());
                           a->setEnabled(!OwnEditorTarget());
                           SetActionImage(a, InsertRomImageIndex(GetOptions()->RomanizationScheme));
                       });
    // Initial Capitals only holds its check state.
    lstMainActions.Add(ui->actDocFmtInitCap, [] {}, [this](QAction* a) { DisabledForBWDoc(a); });

    BuildInsertMenus();
}

void TMainForm::DisabledForBWDoc(QAction* action)
{
    // Also keeps the action off until AppInitialized is set, whatever the target.
    action->setEnabled(AppInitialized && !OwnEditorTarget());
}

// The Insert menu and the options popup hold the same action objects, so captions, shortcuts and
// states agree without extra work. Only the Punctuation submenu exists twice, one for each menu,
// and each copy is filled when it first opens.
void TMainForm::BuildInsertMenus()
{
    mmiDocInsert = new QMenu(_("&Insert"), this);
    mmiDocInsert->setObjectName(QStringLiteral("mmiDocInsert"));
    pmInsertOptions = new QMenu(this);
    pmInsertOptions->setObjectName(QStringLiteral("pmInsertOptions"));
    mmiInsertPunct = new QMenu(_("Insert Punc&tuation"), this);
    mmiInsertPunct->setObjectName(QStringLiteral("mmiInsertPunct"));
    pmiInsertPunct = new QMenu(_("Insert Punc&tuation"), this);
    pmiInsertPunct->setObjectName(QStringLiteral("pmiInsertPunct"));
    // A nullptr in this list stands for a separator.
    const QList<QAction*> inserts = {actDocInsSelected, actDocInsAsSuffix, actDocInsCustom, nullptr,
                                     actDocInsChinOnly, actDocInsRomOnly,  actDocInsChinPlusRom, nullptr,
                                     actDocInsNewPar,   actDocInsChinFullStop, actDocInsDunHao};
    for (auto [menu, punct] : {std::pair{mmiDocInsert, mmiInsertPunct}, std::pair{pmInsertOptions, pmiInsertPunct}}) {
        for (QAction* action : inserts) {
            if (action)
                menu->addAction(action);
            else
                menu->addSeparator();
        }
        menu->addMenu(punct);
        // The submenu pointer is captured by copy, because the loop variable is gone by the time
        // the menu opens.
        connect(punct, &QMenu::aboutToShow, this, [this, punct] { PopulatePunctMenuItem(punct); });
    }
    connect(mmiDocInsert, &QMenu::aboutToShow, this, &TMainForm::mmiDocInsertClick);
    connect(pmInsertOptions, &QMenu::aboutToShow, this, &TMainForm::pmInsertOptionsPopup);

    mmiDocFormat = new QMenu(_("F&ormat"), this);
    mmiDocFormat->setObjectName(QStringLiteral("mmiDocFormat"));
    mmiDocStyle = new QMenu(_("&Style"), this);
    mmiDocStyle->setObjectName(QStringLiteral("mmiDocStyle"));
    mmiDocFormat->addActions({actDocFmtNormal, actDocFmtBold, actDocFmtItalic});
    mmiDocFormat->addSeparator();
    mmiDocFormat->addAction(ui->actDocFmtInitCap);
    mmiDocFormat->addSeparator();
    mmiDocFormat->addActions({actDocFmtInsertChin, actDocFmtInsertRom, actDocFmtInsertDef});
    mmiDocFormat->addSeparator();
    mmiDocFormat->addMenu(mmiDocStyle);
    connect(mmiDocFormat, &QMenu::aboutToShow, this, &TMainForm::mmiDocFormatClick);

    // Each insertion goes directly before the old first entry, so the result reads Insert, Format,
    // separator, old first entry. If the Document menu is empty, value(0) gives a null pointer and
    // Qt appends instead, in the same order.
    QAction* first = ui->mmiDocument->actions().value(0);
    ui->mmiDocument->insertMenu(first, mmiDocInsert);
    ui->mmiDocument->insertMenu(first, mmiDocFormat);
    ui->mmiDocument->insertSeparator(first);
}

void TMainForm::PopulatePunctMenuItem(QMenu* menu)
{
    // The submenu is filled once. Without this test each opening would add the characters again
    // and register another set of actions in lstMainActions.
    if (!menu || !menu->isEmpty())
        return;
    for (const char16_t* text : PunctuationItems) {
        QAction* item = menu->addAction(QString::fromUtf16(text));
        // The handler gets the item itself, because InsertPunctuation takes the character to
        // insert from the item's caption.
        lstMainActions.Add(item, [this, item] { InsertPunctuation(item); }, AlwaysEnabled);
    }
}

void TMainForm::mmiDocInsertClick()
{
    // Runs before the menu appears, so that its entries match the current row, target and options.
    UpdateActions();
}

void TMainForm::pmInsertOptionsPopup()
{
    UpdateActions();
}

// The Style submenu is rebuilt at each opening of the Format menu, so styles added, renamed or
// removed since the last time show correctly.
void TMainForm::mmiDocFormatClick()
{
    UpdateActions();
    // clear also deletes the old items, which the submenu owns, and their connections go with
    // them.
    mmiDocStyle->clear();
    const QString current = GetOptions()->StyleName;
    const QStringList names = StyleMenuNames();
    for (const QString& name : names) {
        // The "&" makes the first letter the item's access key. The caption is therefore no longer
        // the plain name, so the name is kept in the item's data, where ApplyStyleClick reads it.
        QAction* item = mmiDocStyle->addAction(QStringLiteral("&") + name);
        item->setData(name);
        item->setCheckable(true);
        item->setChecked(name == current);
        connect(item, &QAction::triggered, this, [this, item] { ApplyStyleClick(item); });
    }
    // With no styles defined the submenu is greyed instead of opening empty.
    mmiDocStyle->setEnabled(!names.isEmpty());
}

void TMainForm::ApplyStyleClick(QAction* item)
{
    if (item)
        GetOptions()->SelectStyle(item->data().toString());
}
