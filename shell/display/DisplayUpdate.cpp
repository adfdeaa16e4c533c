// Bringing a change of the language, script, scheme or main definition
// language to the screen: the result rows, the index lists whose keys
// changed, the index tabs, and the captions and tips that name the romanization.
#include <QAction>
#include <QListView>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "dictionary/DictionaryClass.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "foundation/text/NumberHelpers.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "ui_TMainForm.h"

namespace {

enum { pgRom = 0, pgChar = 1, pgDef = 2 };

bool IsYale(quint8 scheme)
{
    return scheme == rsYaleMarks || scheme == rsYaleDigits;
}

QString LanguageName(const QString& line)
{
    return line.left(line.indexOf(u'='));
}

// A text that names the reading names the romanization for a Cantonese
// scheme and Pinyin for a Mandarin one.
QString NameTheReading(QString text, const QString& pinyin, const QString& romanization)
{
    if (IsCantoneseScheme(GetOptions()->RomanizationScheme))
        return text.replace(pinyin, romanization, Qt::CaseSensitive);
    return text.replace(romanization, pinyin, Qt::CaseSensitive);
}

QString ReadingHint(const QString& hint)
{
    return NameTheReading(hint, QStringLiteral("Pinyin"), QStringLiteral("romanization"));
}

}  // namespace

void TMainForm::UpdateDisplay()
{
    RenderAllResultRows(true);
    TBWOptions* options = GetOptions();
    if (options->CharacterSet != LastCharacterSet) {
        sgCharList->setEnabled(false);
        LastCharacterSet = options->CharacterSet;
    }
    const quint8 scheme = options->RomanizationScheme;
    if (scheme != LastRomanizationScheme) {
        sgRomList->setEnabled(false);
        // The Cantonese order sorts by the spelling of Sidney Lau and
        // Jyutping, and by the stored Yale form for both Yale schemes.
        if (IsCantoneseScheme(LastRomanizationScheme) && !(IsYale(LastRomanizationScheme) && IsYale(scheme)))
            GetDictionary()->InvalidateSortIndex(soCantonese);
        LastRomanizationScheme = scheme;
        UpdatePinRomCaptions();
        UpdatePinRomToolBtnHints();
    }
    if (options->DefsMainLangID != LastDefinitionLanguage) {
        sgDefList->setEnabled(false);
        LastDefinitionLanguage = options->DefsMainLangID;
    }
    RunPageShowHandler(pgcWordLists->currentIndex());
    UpdateIndexTabCaptions();
    // The romanization submenu names the language its schemes are of.
    ui->mmiLangRom->setTitle(IsCantoneseScheme(scheme) ? _("&Romanization (Cantonese)")
                                                        : _("&Romanization (Pinyin)"));
}

void TMainForm::UpdateIndexTabCaptions()
{
    QString system;
    RomanizationSystemName(GetOptions()->RomanizationScheme, system);
    pgcWordLists->setTabText(pgRom, system);
    pgcWordLists->setTabText(pgChar, _("Chinese"));
    const QStringList& languages = GetDictionary()->Languages;
    if (!languages.isEmpty())
        pgcWordLists->setTabText(pgDef, LanguageName(languages.first()));
}

void TMainForm::SetMainDefinitionLanguage(int n)
{
    QStringList& languages = GetDictionary()->Languages;
    if (n < 0 || languages.size() < n + 1)
        return;
    if (n > 0)
        languages.swapItemsAt(0, n);
    TBWOptions* options = GetOptions();
    options->SetDisplayLanguages(1);
    options->SetDefsSubLangID(0);
    const QString& first = languages.first();
    options->SetDefsMainLangID(quint8(StrToByteDef(first.mid(first.indexOf(u'=') + 1))));
    UpdateDisplay();
}

void TMainForm::SetPinRomCaption(QAction* action)
{
    action->setText(NameTheReading(action->text(), _("Pinyin"), _("Romanization")));
}

// A tip left empty shows the caption: it is set only where the wording
// changes, so that it keeps following the caption.
void TMainForm::SetPinRomHint(QAction* action)
{
    const QString tip = ReadingHint(action->toolTip());
    if (tip != action->toolTip())
        action->setToolTip(tip);
    action->setStatusTip(ReadingHint(action->statusTip()));
}

// The commands whose captions name the reading ("Insert Pinyin") are
// captioned as soon as the scheme is known or changes: the toolbar shows
// them before any menu runs their updates.
void TMainForm::UpdatePinRomCaptions()
{
    for (QAction* action :
         {ui->actSearchByRom, actCopyRom, actDocInsRomOnly, actDocInsChinPlusRom, actDocFmtInsertRom, actDocAddRom})
        if (action)
            SetPinRomCaption(action);
}

void TMainForm::UpdatePinRomToolBtnHints()
{
    for (const char* name : {"btnInsertRom", "btnDocAddRom", "btnDocTo3Lines"}) {
        QToolButton* button = findChild<QToolButton*>(QString::fromLatin1(name));
        if (!button)
            continue;
        // A button takes its command's tip again at each change of the
        // command (enabled, checked): the command's own tip is reworded.
        if (QAction* action = button->defaultAction())
            SetPinRomHint(action);
        button->setToolTip(ReadingHint(button->toolTip()));
    }
}

void TMainForm::mmiLangDefIDClick()
{
    const QStringList& languages = GetDictionary()->Languages;
    QAction* items[] = {ui->mmiLangDefLang1, ui->mmiLangDefLang2, ui->mmiLangDefLang3, ui->mmiLangDefLang4};
    for (int i = 0; i < 4; ++i) {
        items[i]->setVisible(languages.size() > i);
        if (languages.size() > i)
            items[i]->setText(QStringLiteral("&") + LanguageName(languages[i]));
    }
    items[0]->setChecked(true);
    items[1]->setChecked(false);
}

void TMainForm::mmiLangDefLang2Click()
{
    SetMainDefinitionLanguage(1);
}

void TMainForm::mmiLangDefLang3Click()
{
    SetMainDefinitionLanguage(2);
}

void TMainForm::mmiLangDefLang4Click()
{
    SetMainDefinitionLanguage(3);
}
