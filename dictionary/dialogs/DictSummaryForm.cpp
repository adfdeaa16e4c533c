/*
 * Shows a modal dialog with a tree of dictionary counts. ShowDictionarySummary takes the one
 * shared form, refills its tree from the dictionary and then runs it, so the numbers are those of
 * the moment of opening. Each group gets its numbers from a callback that takes a language number,
 * where 0 stands for the total.
 */
#include "dictionary/dialogs/DictSummaryForm.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictSettingsLists.h"
#include "foundation/ui/FormTranslation.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmDictSummary.h"

namespace {

TSingleForm<TfrmDictSummary> DictSummaryFormInstance;

// With a null parent the row belongs to nobody until the caller adds it to a tree; with a parent
// it is that row's child at once.
QTreeWidgetItem* AddSummaryRow(QTreeWidgetItem* parent, const QString& description, qint64 count)
{
    auto* item = new QTreeWidgetItem(parent, {description, FormatCount(count)});
    item->setTextAlignment(TfrmDictSummary::colNumber, Qt::AlignRight | Qt::AlignVCenter);
    // The visible text is formatted for the locale, so the plain number is kept beside it under
    // UserRole.
    item->setData(TfrmDictSummary::colNumber, Qt::UserRole, count);
    return item;
}

// A top row with, when the dictionary has several languages, one child
// row per language.
void AddCountGroup(QTreeWidget* tree, const QString& description, const std::function<int(int)>& count)
{
    auto* top = AddSummaryRow(nullptr, description, count(0));
    tree->addTopLevelItem(top);
    const QStringList& languages = GetDictionary()->Languages;
    if (languages.size() < 2)
        return;
    for (const QString& line : languages) {
        const TLanguageLine language = SplitLanguageLine(line);
        // A line without a number splits to 0, and count(0) would show the total again as if it
        // were a language.
        if (language.Number >= 1 && language.Number <= 4)
            AddSummaryRow(top, language.Name, count(language.Number));
    }
}

} // namespace

TfrmDictSummary::TfrmDictSummary(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TfrmDictSummary>())
{
    m_ui->setupUi(this);
    sgSummary = m_ui->sgSummary;
    btnOK = m_ui->btnOK;
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
TfrmDictSummary::~TfrmDictSummary() = default;

void TfrmDictSummary::FormCreate()
{
    TranslateForm(this);
    // Otherwise the last column, the numbers, would take the spare width that belongs to the
    // description.
    sgSummary->header()->setStretchLastSection(false);
    sgSummary->header()->setSectionResizeMode(colDescription, QHeaderView::Stretch);
    sgSummary->header()->setSectionResizeMode(colNumber, QHeaderView::ResizeToContents);
    sgSummary->headerItem()->setTextAlignment(colNumber, Qt::AlignRight | Qt::AlignVCenter);
}

void TfrmDictSummary::FillSummary()
{
    TDictionary* dict = GetDictionary();
    // The form is reused, so the rows of the last showing must go first.
    sgSummary->clear();
    // Counting the definitions first brings the record index up to date,
    // so that entries deleted since the last rebuild are not counted.
    const int definitions = dict->GetDefinitionCount(0);
    sgSummary->addTopLevelItem(AddSummaryRow(nullptr, _("Chinese words"), dict->GetEntryCount()));
    AddCountGroup(sgSummary, _("Chinese words with definitions"),
                  [dict](int language) { return dict->CountEntriesWithDefinitions(language); });
    AddCountGroup(sgSummary, _("Definitions"), [dict, definitions](int language) {
        // The total was already counted above and is reused; the single languages are counted on
        // request.
        return language == 0 ? definitions : dict->GetDefinitionCount(language);
    });
    sgSummary->collapseAll();
}

TfrmDictSummary* GetDictSummaryForm()
{
    return DictSummaryFormInstance.Get();
}

void FreeDictSummaryForm()
{
    DictSummaryFormInstance.Free();
}

void ShowDictionarySummary()
{
    TfrmDictSummary* form = GetDictSummaryForm();
    form->FillSummary();
    form->exec();
}
