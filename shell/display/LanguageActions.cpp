// The Language menu: Mandarin or Cantonese, the scripts, the romanization
// scheme and the main definition language, and the toolbar's script toggle.
// Every command writes the settings, then brings them to the screen.
//
// Qt ticks or unticks a checkable action before it runs the action, so the
// script commands decide from the settings as they were before the click,
// not from the tick.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "ui_TMainForm.h"

namespace {

QActionGroup* RadioGroup(QObject* parent, std::initializer_list<QAction*> actions)
{
    auto* group = new QActionGroup(parent);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* action : actions) {
        action->setCheckable(true);
        group->addAction(action);
    }
    return group;
}

bool SimplifiedShown()
{
    return GetOptions()->CharacterSet == 1 || GetOptions()->ShowBothScripts;
}

bool TraditionalShown()
{
    return GetOptions()->CharacterSet == 2 || GetOptions()->ShowBothScripts;
}

}  // namespace

void TMainForm::SetLanguageAndDisplay(quint8 characterSet, quint8 scheme, bool bothScripts)
{
    TBWOptions* options = GetOptions();
    options->SetCharacterSet(characterSet);
    options->SetRomanizationScheme(scheme);
    options->SetShowBothScripts(bothScripts);
    UpdateDisplay();
}

void TMainForm::SetRomanizationSchemeAndDisplay(quint8 scheme)
{
    GetOptions()->SetRomanizationScheme(scheme);
    UpdateDisplay();
}

void TMainForm::RegisterDisplayActions()
{
    RadioGroup(this, {ui->actLangMand, ui->actLangCant});
    RadioGroup(this, {ui->actLangRomPinAcc, ui->actLangRomPinNum, ui->actLangRomYaleAcc, ui->actLangRomYaleNum,
                      ui->actLangRomLau, ui->actLangRomJyut});
    RadioGroup(this, {ui->mmiLangDefLang1, ui->mmiLangDefLang2, ui->mmiLangDefLang3, ui->mmiLangDefLang4});

    // The settings are read when a command runs: the settings object must
    // not be made before start-up has set the data folders.
    lstMainActions.Add(ui->actLangMand, [this] { SetLanguageAndDisplay(1, rsPinyinMarks, false); },
                       [](QAction* a) { a->setChecked(IsMandarinScheme(GetOptions()->RomanizationScheme)); });
    lstMainActions.Add(ui->actLangCant, [this] {
        SetLanguageAndDisplay(GetOptions()->CharacterSet, rsYaleMarks, false);
    }, [](QAction* a) { a->setChecked(IsCantoneseScheme(GetOptions()->RomanizationScheme)); });
    lstMainActions.Add(ui->actLangSimp, [this] {
        if (SimplifiedShown())
            SetLanguageAndDisplay(2, GetOptions()->RomanizationScheme, false);
        else
            SetLanguageAndDisplay(1, GetOptions()->RomanizationScheme, true);
    }, [](QAction* a) { a->setChecked(SimplifiedShown()); });
    lstMainActions.Add(ui->actLangTrad, [this] {
        if (TraditionalShown())
            SetLanguageAndDisplay(1, GetOptions()->RomanizationScheme, false);
        else
            SetLanguageAndDisplay(1, GetOptions()->RomanizationScheme, true);
    }, [](QAction* a) { a->setChecked(TraditionalShown()); });
    // The toggle switches the character set alone, through the same
    // display update as the menu: the Chinese list is built again.
    lstMainActions.Add(ui->actLangToggleCharset, [this] {
        TBWOptions* options = GetOptions();
        SetLanguageAndDisplay(ui->actLangToggleCharset->isChecked() ? 2 : 1, options->RomanizationScheme,
                              options->ShowBothScripts);
    }, [](QAction* a) { a->setChecked(GetOptions()->CharacterSet == 2); });

    const struct {
        QAction* Action;
        quint8 Scheme;
    } schemes[] = {{ui->actLangRomPinAcc, rsPinyinMarks}, {ui->actLangRomPinNum, rsPinyinDigits},
                   {ui->actLangRomYaleAcc, rsYaleMarks},  {ui->actLangRomYaleNum, rsYaleDigits},
                   {ui->actLangRomLau, rsSidneyLau},      {ui->actLangRomJyut, rsJyutping}};
    for (const auto& item : schemes) {
        const quint8 scheme = item.Scheme;
        lstMainActions.Add(item.Action, [this, scheme] { SetRomanizationSchemeAndDisplay(scheme); },
                           [scheme](QAction* a) {
                               a->setChecked(GetOptions()->RomanizationScheme == scheme);
                               a->setVisible(IsSameLanguageScheme(GetOptions()->RomanizationScheme, scheme));
                           });
    }

    // The main definition language, in the Language menu and in the
    // insertion popup.
    pmInsertDefs = new QMenu(this);
    pmInsertDefs->setObjectName(QStringLiteral("pmInsertDefs"));
    QAction* menuItems[] = {ui->mmiLangDefLang1, ui->mmiLangDefLang2, ui->mmiLangDefLang3, ui->mmiLangDefLang4};
    QList<QAction*> popupItems;
    for (int i = 0; i < 4; ++i) {
        QAction* item = pmInsertDefs->addAction(menuItems[i]->text());
        item->setObjectName(QStringLiteral("pmiLangDefLang%1").arg(i + 1));
        popupItems.append(item);
    }
    RadioGroup(this, {popupItems[0], popupItems[1], popupItems[2], popupItems[3]});
    void (TMainForm::*const clicks[])() = {nullptr, &TMainForm::mmiLangDefLang2Click, &TMainForm::mmiLangDefLang3Click,
                                           &TMainForm::mmiLangDefLang4Click};
    for (int i = 1; i < 4; ++i) {
        const auto click = clicks[i];
        lstMainActions.Add(menuItems[i], [this, click] { (this->*click)(); });
        lstMainActions.Add(popupItems[i], [this, click] { (this->*click)(); });
    }
    connect(ui->mmiLangDefID, &QMenu::aboutToShow, this, &TMainForm::mmiLangDefIDClick);
    connect(pmInsertDefs, &QMenu::aboutToShow, this, &TMainForm::pmInsertDefsPopup);

    addAction(ui->actLangToggleCharset);
}

void TMainForm::pmInsertDefsPopup()
{
    // The popup repeats the Language menu's items, as that menu shows them.
    mmiLangDefIDClick();
    QAction* menuItems[] = {ui->mmiLangDefLang1, ui->mmiLangDefLang2, ui->mmiLangDefLang3, ui->mmiLangDefLang4};
    for (int i = 0; i < 4; ++i) {
        QAction* item = pmInsertDefs->findChild<QAction*>(QStringLiteral("pmiLangDefLang%1").arg(i + 1));
        if (!item)
            continue;
        item->setText(menuItems[i]->text());
        item->setVisible(menuItems[i]->isVisible());
        item->setChecked(menuItems[i]->isChecked());
    }
}
