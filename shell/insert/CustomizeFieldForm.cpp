/*
 * Lets the user edit up to three texts in a modal dialog before they are inserted. One shared
 * dialog serves every call, so CustomizeFields first has Prepare overwrite the texts and
 * visibility left by the call before, then runs the dialog, and calls ReadBack only after OK.
 * Whether a box is hidden ties the steps together: it decides the dialog's width, which box gets
 * the focus and which texts are written back.
 */
#include "shell/insert/CustomizeFieldForm.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/ui/FormTranslation.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/widgets/SingleForm.h"
#include "platform/widgets/TitleWidth.h"
#include "shell/Main.h"
#include "ui_TfrmCustomizeField.h"

namespace {

TSingleForm<TfrmCustomizeField> g_customizeField;

// Room for the box's frame and margins beside the widest text.
constexpr int TextMargin = 30;

}  // namespace

TfrmCustomizeField::TfrmCustomizeField(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_ui(std::make_unique<Ui::TfrmCustomizeField>())
{
    m_ui->setupUi(this);
    // These pointers only borrow the widgets that setupUi made; the dialog owns them as its
    // children. They must be set before FormCreate, which connects them.
    lblPrompt = m_ui->lblPrompt;
    edtChinese = m_ui->edtChinese;
    edtRom = m_ui->edtRom;
    edtDefs = m_ui->edtDefs;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    btnHelp = m_ui->btnHelp;
    FormCreate();
}

TfrmCustomizeField::~TfrmCustomizeField() = default;

void TfrmCustomizeField::FormCreate()
{
    TranslateForm(this);
    setSizeGripEnabled(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [this] { OpenHelpTopic(QStringLiteral("Inserting_Words"), this); });
    // Enter in any box presses OK.
    for (QLineEdit* box : {edtChinese, edtRom, edtDefs})
        connect(box, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
}

void TfrmCustomizeField::Prepare(const QString& chars, const QString& reading, const QString& definition,
                                 bool showChars, bool showReading, bool showDefinition)
{
    edtChinese->setText(chars);
    edtRom->setText(reading);
    edtDefs->setText(definition);
    edtChinese->setVisible(showChars);
    edtRom->setVisible(showReading);
    edtDefs->setVisible(showDefinition);
    FitToTexts();
    for (QLineEdit* box : {edtChinese, edtRom, edtDefs}) {
        // isHidden tells the box's own setting. isVisible would be false for every box here, since
        // the dialog itself is not shown yet, and no box would get the focus.
        if (!box->isHidden()) {
            box->setFocus();
            box->selectAll();
            break;
        }
    }
}

void TfrmCustomizeField::FitToTexts()
{
    int widest = 0;
    for (const QLineEdit* box : {edtChinese, edtRom, edtDefs})
        if (!box->isHidden())
            widest = qMax(widest, QFontMetrics(box->font()).horizontalAdvance(box->text()));
    // Never narrower than the title needs, which the window manager would
    // cut.
    const int least = qMax(MinimumFormWidth, WholeTitleWidth(*this));
    // With a title that fits in 235 pixels, a text 200 wide asks for 230 and the dialog gets 235;
    // a text 300 wide gives 330.
    const int width = qMax(widest + TextMargin, least);
    // The layout counts only the visible boxes; its height at that width
    // (the prompt wraps when the dialog is narrow) becomes the dialog's
    // minimum, and the dialog opens at that height.
    setMinimumSize(0, 0);
    // The boxes shown may differ from the last call, so the layout must drop its stored sizes
    // before it is asked for a height.
    layout()->invalidate();
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->minimumSize().height();
    setMinimumSize(least, height);
    resize(width, height);
    // Centred on its owner, the main window.
    if (MainForm)
        move(MainForm->geometry().center() - rect().center());
}

void TfrmCustomizeField::ReadBack(QString& chars, QString& reading, QString& definition) const
{
    if (!edtChinese->isHidden())
        chars = edtChinese->text();
    if (!edtRom->isHidden())
        reading = edtRom->text();
    if (!edtDefs->isHidden())
        definition = edtDefs->text();
}

TfrmCustomizeField* GetCustomizeFieldForm()
{
    return g_customizeField.Get();
}

void FreeCustomizeFieldForm()
{
    g_customizeField.Free();
}

bool CustomizeFields(QString& chars, QString& reading, QString& definition, bool showChars, bool showReading,
                     bool showDefinition)
{
    TfrmCustomizeField* form = GetCustomizeFieldForm();
    form->Prepare(chars, reading, definition, showChars, showReading, showDefinition);
    // Escape and the window's close button also end here, so the caller's strings stay as they
    // were unless OK was pressed.
    if (form->exec() != QDialog::Accepted)
        return false;
    form->ReadBack(chars, reading, definition);
    return true;
}
