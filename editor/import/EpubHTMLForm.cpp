// The import dialog: creating it, the entry, loading the source (an ePub
// book's contents tree or an HTML page's preview) and the tree's checks.
#include "editor/import/EpubHTMLForm.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTreeWidget>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharTypes.h"
#include "document/BWDocuments.h"
#include "document/import/EpubHtmlText.h"
#include "document/import/EpubImportRules.h"
#include "document/import/EpubReader.h"
#include "document/import/HtmlEntities.h"
#include "document/import/HtmlImport.h"
#include "document/import/TextImport.h"
#include "editor/import/RichTextRowDelegate.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextConvert.h"
#include "foundation/vocabulary/DocVocabulary.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/InputBox.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/MiniHtml.h"
#include "platform/values/Rounding.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmEpubHTML.h"

namespace {

TSingleForm<TfrmEpubHTML> EpubHtmlFormInstance;

const QString DialogCaption = QStringLiteral("Import Epub/HTML");
constexpr int FileRole = Qt::UserRole;   // a file row's entry index
constexpr double TitleScale = 1.1666666;
constexpr double LabelScale = 0.83333333;
// Files of 1 up to this size are opened while the tree is built, to see whether they hold Chinese;
// larger ones are listed unread.
constexpr qint64 SmallChapterSize = 1000;
constexpr qint64 MaxHtmlFileSize = 64 * 1024 * 1024;
constexpr int LastSchemeCode = 27;
// An index into cboPageSize, not a page code: FillLists adds codes 1 to 7, so index 6 is code 7.
constexpr int TabletPaperIndex = 6;

QString OpenFilter()
{
    return QStringLiteral("ePub/HTML Files (*.epub; *.html; *.htm; *.xhtml)|*.epub;*.html;*.htm;*.xhtml|"
                          "ePub Files (*.epub)|*.epub|HTML Files (*.html; *.htm; *.xhtml)|*.html;*.htm;*.xhtml");
}

} // namespace

// The public control pointers are copies of those setupUi fills in. FormCreate has to come last,
// because it reads and sets controls through them.
TfrmEpubHTML::TfrmEpubHTML(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmEpubHTML>())
{
    m_ui->setupUi(this);
    grpSourceDoc = m_ui->grpSourceDoc;
    edtSourceDoc = m_ui->edtSourceDoc;
    btnSourceDoc = m_ui->btnSourceDoc;
    lblTitle = m_ui->lblTitle;
    chkSimpChinese = m_ui->chkSimpChinese;
    pgcContents = m_ui->pgcContents;
    trvContents = m_ui->trvContents;
    lblHTMLPreview = m_ui->lblHTMLPreview;
    lblPreviewNote = m_ui->lblPreviewNote;
    btnRefresh = m_ui->btnRefresh;
    chkAutoSort = m_ui->chkAutoSort;
    grpImportSettings = m_ui->grpImportSettings;
    cboWordDivs = m_ui->cboWordDivs;
    chkAutoFormat = m_ui->chkAutoFormat;
    chkAltText = m_ui->chkAltText;
    grpPDFSettings = m_ui->grpPDFSettings;
    chkOutputSimp = m_ui->chkOutputSimp;
    cboOutputRom = m_ui->cboOutputRom;
    cboOutputLang = m_ui->cboOutputLang;
    chkSaveToPDF = m_ui->chkSaveToPDF;
    cboPageSize = m_ui->cboPageSize;
    chkPDFAutoLink = m_ui->chkPDFAutoLink;
    prgMain = m_ui->prgMain;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    trvContents->setItemDelegate(new TRichTextRowDelegate(trvContents));

    pmContents = new QMenu(this);
    pmContents->setObjectName(QStringLiteral("pmContents"));
    const auto addItem = [this](const char* name, const QString& text, const QKeySequence& keys, void (TfrmEpubHTML::*handler)()) {
        QAction* action = pmContents->addAction(text, this, handler);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        // The action is also added to the tree, so with this context its keys work while the tree
        // has the focus, without the menu being open.
        action->setShortcutContext(Qt::WidgetShortcut);
        trvContents->addAction(action);
    };
    addItem("pmiSelectAll", QStringLiteral("Select all"), QKeySequence(QStringLiteral("Ctrl+A")), &TfrmEpubHTML::pmiSelectAllClick);
    addItem("pmiSelectNone", QStringLiteral("Select none"), {}, &TfrmEpubHTML::pmiSelectNoneClick);
    addItem("pmiSelectMain", QStringLiteral("Select main chapters"), QKeySequence(QStringLiteral("Ctrl+Shift+A")),
            &TfrmEpubHTML::pmiSelectMainClick);
    addItem("pmiSelectNonMain", QStringLiteral("Select non-main chapters"), {}, &TfrmEpubHTML::pmiSelectNonMainClick);

    connect(trvContents, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmContents->popup(trvContents->viewport()->mapToGlobal(at)); });
    // itemChanged reports every change to a row's data, including check marks set by code. The
    // flag, raised in SetRowChecked, keeps those from being handled as clicks.
    connect(trvContents, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_settingChecks)
            trvContentsCheckBoxClick(item);
    });
    connect(trvContents, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { trvContentsDblClick(item); });
    connect(btnSourceDoc, &QToolButton::clicked, this, [this] { edtSourceDocClickBtn(btnSourceDoc); });
    connect(btnRefresh, &QPushButton::clicked, this, &TfrmEpubHTML::ReloadContents);
    // Sorting is decided while the rows are built, so a change of the box loads the source again,
    // which also clears the check marks.
    connect(chkAutoSort, &QCheckBox::clicked, this, &TfrmEpubHTML::ReloadContents);
    connect(chkSaveToPDF, &QCheckBox::clicked, this, &TfrmEpubHTML::chkSaveToPDFClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmEpubHTML::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmEpubHTML::btnCancelClick);
    FormCreate();
}

// Defined here because the unique_ptr needs the complete Ui class to destroy it, and the header
// only declares that class.
TfrmEpubHTML::~TfrmEpubHTML() = default;

void TfrmEpubHTML::FormCreate()
{
    SourceKind = skNothing;
    AppendMode = false;
    prgMain->hide();
    prgMain->setRange(0, 10000);
    const TBWOptions* options = GetOptions();
    ChineseFontName = options->GetChineseFontName();
    RomanizationFontName = options->GetRomanizationFontName();
    // Holds until Prepare, which sets it from the document instead.
    PreferSimplified = options->CharacterSet != 2;
    chkOutputSimp->setChecked(options->CharacterSet != 2);
    FillLists();
    QFont preview = lblHTMLPreview->font();
    preview.setFamily(ChineseFontName);
    lblHTMLPreview->setFont(preview);
    chkSaveToPDF->setChecked(false);
    // setChecked does not emit clicked, so the handler is called directly to bring the page size
    // and link controls in line with the cleared box.
    chkSaveToPDFClick();
}

void TfrmEpubHTML::FillLists()
{
    cboWordDivs->clear();
    // The entries follow the order of the enum without gaps, so an entry's index plus wdAutomatic
    // is its mode.
    for (int mode = wdAutomatic; mode <= wdKeepStrict; ++mode)
        cboWordDivs->addItem(GetWordDivisionModeName(TWordDivisionMode(mode)));
    cboWordDivs->setCurrentIndex(0);
    cboPageSize->clear();
    for (quint8 code = 1; code <= 7; ++code) {
        QString name;
        PageSizeName(code, name);
        cboPageSize->addItem(name);
    }
    cboPageSize->setCurrentIndex(TabletPaperIndex);
    cboOutputRom->clear();
    cboOutputRom->addItem(QStringLiteral("-"));
    for (int code = 1; code <= LastSchemeCode; ++code) {
        // Skipped codes make the list index differ from the scheme code, which is why the code is
        // stored as the entry's data.
        if (!IsValidScheme(TRomanizationScheme(code)) || !IsTonedScheme(TRomanizationScheme(code)))
            continue;
        QString name;
        RomanizationSchemeName(TRomanizationScheme(code), name);
        cboOutputRom->addItem(name, code);
    }
    // findData returns -1 when the scheme in the options was skipped above; qMax turns that into
    // entry 0, the "-".
    cboOutputRom->setCurrentIndex(qMax(0, cboOutputRom->findData(int(GetOptions()->RomanizationScheme))));
    cboOutputLang->clear();
    cboOutputLang->addItem(QStringLiteral("-"));
    // The text before the first "=" is the name shown; a line without "=" is shown whole.
    for (const QString& line : GetDictionary()->Languages)
        cboOutputLang->addItem(line.section(QLatin1Char('='), 0, 0));
    cboOutputLang->setCurrentIndex(cboOutputLang->count() > 1 ? 1 : 0);
}

// Doc must not be null. Document and PreferSimplified are set before any loading, because
// LoadSource reads the document's main script and LoadEpubContents passes the preference to the
// reader.
bool TfrmEpubHTML::Prepare(TBWDocument* Doc, const QString& FileName, bool Append)
{
    AppendMode = Append;
    Document = Doc;
    PreferSimplified = Doc->ChineseMain != 2;
    ClearSource();
    LoadOutputControls();
    // A name that is not an existing file is not reported; it leads to the file dialog, as an
    // empty name does.
    if (!FileName.isEmpty() && QFileInfo(FileName).isFile()) {
        SourceFile = FileName;
        edtSourceDoc->setText(QFileInfo(FileName).fileName());
        GetOptions()->SetLastImportFolder(QFileInfo(FileName).absolutePath());
        return LoadSource();
    }
    // The cancel flag carries the answer back from the handler: cleared first, set there when no
    // file comes out of the dialog, and cleared again so that it does not linger. A file that was
    // chosen but failed to load still counts as chosen, since the flag stays clear.
    ProgressCancelled = false;
    edtSourceDocClickBtn(nullptr);
    const bool chosen = !ProgressCancelled;
    ProgressCancelled = false;
    return chosen;
}

void TfrmEpubHTML::SetImportTarget(TBWDocument* Target, std::function<void()> Start)
{
    m_target = Target;
    m_startDocument = std::move(Start);
    // Tests the member, not the parameter, because Start has been moved from and its state is no
    // longer defined.
    if (!m_startDocument)
        Document = Target;
}

void TfrmEpubHTML::LoadOutputControls()
{
    chkOutputSimp->setChecked(Document->ChineseMain != 2);
    cboOutputRom->setCurrentIndex(0);
    // Starts after the "-" entry, which stays selected when no entry's scheme matches the
    // document's.
    for (int i = 1; i < cboOutputRom->count(); ++i) {
        if (OutputSchemeFromText(cboOutputRom->itemText(i)) == Document->Romanization1) {
            cboOutputRom->setCurrentIndex(i);
            break;
        }
    }
    // Both -1 (name not in the list) and 0 (the "-") end up as the "-" entry.
    const int lang = cboOutputLang->findText(Document->GetDefLanguageName(1));
    cboOutputLang->setCurrentIndex(lang > 0 ? lang : 0);
    // When appending, these controls show the document's settings but cannot be changed.
    for (QWidget* control : {static_cast<QWidget*>(chkOutputSimp), static_cast<QWidget*>(cboOutputRom),
                             static_cast<QWidget*>(cboOutputLang)})
        control->setEnabled(!AppendMode);
}

void TfrmEpubHTML::edtSourceDocClickBtn(QObject* Sender)
{
    TFileDialogRequest request;
    request.Kind = fdOpenFile;
    request.InitialFolder = GetOptions()->LastImportFolder;
    request.Filter = OpenFilter();
    const QStringList chosen = ShowFileDialog(this, request);
    if (!chosen.isEmpty() && QFileInfo(chosen.first()).isFile()) {
        SourceFile = chosen.first();
        edtSourceDoc->setText(QFileInfo(SourceFile).fileName());
        GetOptions()->SetLastImportFolder(QFileInfo(SourceFile).absolutePath());
        // Reached only with an existing file, so cancelling from the button leaves the loaded
        // source and its check marks as they were.
        LoadSource();
    } else if (!Sender) {
        ProgressCancelled = true;   // tells the entry not to show the dialog
    }
}

void TfrmEpubHTML::ReloadContents()
{
    LoadSource();
}

// Returns the dialog to the state without a source, with OK disabled. SourceFile and the file name
// shown are kept, so a reload knows what to read.
void TfrmEpubHTML::ClearSource()
{
    lblTitle->clear();
    trvContents->clear();
    lblHTMLPreview->clear();
    lblPreviewNote->hide();
    HtmlText.clear();
    SourceKind = skNothing;
    btnOK->setEnabled(false);
}

// Clears before loading and again after a failure, so that a half-built tree or a title from a
// failed attempt does not stay behind. The loaders show their own failure messages; the return
// value just tells the caller the outcome.
bool TfrmEpubHTML::LoadSource()
{
    ClearSource();
    SourceChineseMain = Document->ChineseMain;
    // The part after the last dot, in lower case: "Book.EPUB" gives "epub". Below, "htm" and
    // "html" match by their start and "xhtml" by its end.
    const QString ext = QFileInfo(SourceFile).suffix().toLower();
    bool loaded = false;
    if (ext == QLatin1String("epub")) {
        loaded = LoadEpubContents();
    } else if (ext.left(3) == QLatin1String("htm") || ext.right(4) == QLatin1String("html")) {
        loaded = LoadHtmlFile();
        // A page can be imported as soon as it is loaded. A book leaves OK disabled until
        // UpdateOKButton finds a checked chapter.
        btnOK->setEnabled(loaded);
    } else {
        ShowLoadFailure(QStringLiteral("It is neither an ePub book nor an HTML page."));
    }
    btnRefresh->setEnabled(loaded);
    if (!loaded)
        ClearSource();
    return loaded;
}

void TfrmEpubHTML::ShowLoadFailure(const QString& Reason)
{
    // Both values go into one arg call, which replaces them in a single pass, so a "%2" in a file
    // name is not taken for a place marker.
    ShowMessageBox(this, QStringLiteral("\"%1\" cannot be imported.\r%2").arg(QFileInfo(SourceFile).fileName(), Reason),
                   DialogCaption, mbOk | mbIconWarning);
}

// Builds the small HTML that callers pass on to MiniHtmlToRichText. At FontSize 12, a title with
// Chinese characters gets size 14 (12 x 1.1666666, rounded) in the Chinese font, followed by the
// romanization at size 12, grey and in parentheses. A title without them keeps the label's own
// font.
QString TfrmEpubHTML::TitleHtml(const QString& Title, const QString& Romanized, int FontSize) const
{
    // Texts from the book are escaped: a "<" or "&" shows as written.
    QString text = Title.toHtmlEscaped();
    if (HasCjkIdeograph(Title))
        text = QStringLiteral("<FONT face=\"%1\" size=\"%2\" >%3</FONT>")
                   .arg(ChineseFontName.toHtmlEscaped()).arg(RoundHalfEven(FontSize * TitleScale)).arg(text);
    if (!Romanized.isEmpty())
        text = text.trimmed()
               + QStringLiteral("<FONT face=\"%1\" color=\"#808080\" size=\"%2\" >(%3)</FONT>")
                     .arg(RomanizationFontName.toHtmlEscaped()).arg(FontSize).arg(Romanized.toHtmlEscaped());
    return RemoveControlChars(text);
}

// The grey part is smaller than the name: a 12 point tree font gives 12 x 0.83333333, rounded to
// 10. trvContentsDblClick builds the label again through here after a rename.
QString TfrmEpubHTML::ChapterLabel(const TBWEpubFileInfo& Info) const
{
    return QStringLiteral("%1 <FONT color=\"#808080\" size=\"%2\" >(%3)</FONT>")
        .arg(Info.IdRef.toHtmlEscaped())
        .arg(RoundHalfEven(trvContents->font().pointSizeF() * LabelScale))
        .arg(Info.Href.toHtmlEscaped());
}

// Opens the book in the reader that GetEpubReader returns, then turns its files into rows in the
// reader's order. The rows hold indexes into that reader, so they are meaningful only while it
// holds this book.
bool TfrmEpubHTML::LoadEpubContents()
{
    SourceKind = skNothing;
    TBWEpubReader* reader = GetEpubReader();
    if (!reader->OpenEpub(SourceFile, PreferSimplified)) {
        ShowLoadFailure(reader->ErrorText());
        return false;
    }
    chkSimpChinese->setChecked(reader->Script != esTraditional);
    lblTitle->setText(MiniHtmlToRichText(
        TitleHtml(reader->MetaData.Title, reader->MetaData.RomanizedTitle, lblTitle->font().pointSize())));
    // Carried from call to call by reference: AddContentsRow sets it at a titled file, adds later
    // linear files to it and resets it at a non-linear one.
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < reader->FileCount(); ++i)
        AddContentsRow(i, group);
    // The filters in AddContentsRow can drop every file, so the test is on the rows made, not on
    // the reader's file count.
    if (RowsInOrder().isEmpty()) {
        ShowLoadFailure(!reader->ErrorText().isEmpty() ? reader->ErrorText()
                                                       : QStringLiteral("The book has no chapters to import."));
        return false;
    }
    // Set only once rows exist; each failing path above leaves skNothing.
    SourceKind = skEpub;
    pgcContents->setCurrentWidget(m_ui->tsEpubContents);
    chkAutoSort->setEnabled(true);
    trvContents->expandAll();
    return true;
}

// The filters come before the group is made, so a dropped file's title opens no group and Group
// stays as it was. For example, if a titled file without Chinese is dropped, the linear files
// after it join the group before it, until another title appears.
void TfrmEpubHTML::AddContentsRow(int Index, QTreeWidgetItem*& Group)
{
    TBWEpubReader* reader = GetEpubReader();
    const TBWEpubFileInfo& info = *reader->GetFileInfo(Index);
    if (info.Href.isEmpty())
        return;   // no file to import
    if (chkAutoSort->isChecked() && info.Href.startsWith(QLatin1String("pagenav")))
        return;
    // A size of 0 or less skips this test, and the file is listed.
    if (info.Size >= 1 && info.Size <= SmallChapterSize) {
        QString text;
        reader->ReadEpubMember(info.Href, text);
        if (!HtmlBodyHasChinese(text))
            return;
    }
    const int fontSize = trvContents->font().pointSize();
    // A title makes a group row of its own without file data; the file itself follows as a
    // separate row, the group's first child when it is linear.
    if (!info.Title.isEmpty()) {
        Group = new QTreeWidgetItem(trvContents);
        Group->setText(0, MiniHtmlToRichText(TitleHtml(info.Title, info.RomanizedTitle, fontSize)));
        Group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        Group->setCheckState(0, Qt::Unchecked);
    }
    // Made without a parent, since its place is decided below. Each path then hands it to a group
    // or to the tree, which owns it from there on.
    auto* row = new QTreeWidgetItem;
    row->setText(0, MiniHtmlToRichText(ChapterLabel(info)));
    row->setData(0, FileRole, Index);
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    row->setCheckState(0, Qt::Unchecked);
    if (info.Linear) {
        if (Group)
            Group->addChild(row);
        else
            trvContents->addTopLevelItem(row);
        return;
    }
    Group = nullptr;   // a non-linear file ends the group
    PlaceNonLinearRow(row, Index);
}

// Finds a group for a file outside the linear order by comparing its path with the path of each
// group's first file. This sees just the rows added so far, so the result depends on files being
// added in order.
void TfrmEpubHTML::PlaceNonLinearRow(QTreeWidgetItem* Row, int Index)
{
    QList<QTreeWidgetItem*> groups;
    QStringList firstChildren;
    if (chkAutoSort->isChecked()) {
        for (int i = 0; i < trvContents->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = trvContents->topLevelItem(i);
            // Top-level rows without children, such as loose files, are passed over as possible
            // homes.
            const TBWEpubFileInfo* first = item->childCount() > 0 ? RowFile(item->child(0)) : nullptr;
            if (first) {
                // Both lists grow together, so the index NonLinearHome returns for a path also
                // finds its group. With automatic sorting off both stay empty.
                groups.append(item);
                firstChildren.append(first->Href);
            }
        }
    }
    const int home = NonLinearHome(GetEpubReader()->GetFileInfo(Index)->Href, firstChildren);
    if (home >= 0)
        groups.at(home)->addChild(Row);
    else
        trvContents->addTopLevelItem(Row);
}

TBWEpubFileInfo* TfrmEpubHTML::RowFile(const QTreeWidgetItem* Item) const
{
    // Index 0 is a real file, so a group row is told apart by having no data at all, not by its
    // value. The pointer returned leads into the reader's own entry, so changes made through it
    // are seen there.
    const QVariant data = Item ? Item->data(0, FileRole) : QVariant();
    return data.isValid() ? GetEpubReader()->GetFileInfo(data.toInt()) : nullptr;
}

bool TfrmEpubHTML::LoadHtmlFile()
{
    SourceKind = skNothing;
    QFile file(SourceFile);
    // Checked before opening, so an oversized page is not read into memory. A file of exactly 64
    // MB (67108864 bytes) passes.
    if (file.size() > MaxHtmlFileSize) {
        ShowLoadFailure(QStringLiteral("The page is larger than 64 MB."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ShowLoadFailure(file.errorString());
        return false;
    }
    // Keeps the whole decoded page; the label below gets a preview made from it, possibly cut
    // short.
    HtmlText = DecodeHtmlPage(file.readAll());
    if (HtmlText.isEmpty()) {
        ShowLoadFailure(QStringLiteral("The page is empty."));
        return false;
    }
    // The title's references are decoded once here; TitleHtml escapes the
    // text for the label.
    QString title;
    AppendHtmlText(HtmlTitle(HtmlText), title);
    int chinese = 0, simplified = 0, traditional = 0, other = 0, spaces = 0;
    CountCharTypes(HtmlText, chinese, simplified, traditional, other, spaces, true);
    // A tie counts as simplified, also when neither kind occurs (0 and 0). RomanizeText below gets
    // its script by the same test.
    chkSimpChinese->setChecked(simplified >= traditional);
    QString romanized;
    if (HasCjkIdeograph(title)) {
        // In the page's own script: a traditional page's 學 and 師 have no
        // reading among the simplified characters.
        RomanizeText(title, simplified >= traditional ? 1 : 2, wdIgnoreAuto, romanized);
        romanized = CapitalizeWords(romanized, false);
    }
    lblTitle->setText(MiniHtmlToRichText(TitleHtml(title, romanized, lblTitle->font().pointSize())));
    const QString preview = HtmlPreviewText(HtmlText);
    const QString shown = HtmlPreviewPart(preview);
    lblHTMLPreview->setText(shown);
    // The note appears when the label holds less than the full preview text.
    lblPreviewNote->setVisible(shown.size() < preview.size());
    SourceKind = skHtml;
    pgcContents->setCurrentWidget(m_ui->tsHTMLPreview);
    chkAutoSort->setEnabled(false);
    return true;
}

// Walks the tree depth first, so a group comes directly before its children, in the order shown.
QList<QTreeWidgetItem*> TfrmEpubHTML::RowsInOrder() const
{
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator it(trvContents); *it; ++it)
        rows.append(*it);
    return rows;
}

void TfrmEpubHTML::SetRowChecked(QTreeWidgetItem* Item, bool Checked)
{
    // Without the flag, checking a group of three would go wrong at its first child: that change
    // would come back as a click, find the other two unchecked and uncheck the group again.
    m_settingChecks = true;
    Item->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
    m_settingChecks = false;
}

// Only file rows count, as RowFile is null for a group, so a checked group without children does
// not enable OK.
void TfrmEpubHTML::UpdateOKButton()
{
    bool any = false;
    for (QTreeWidgetItem* row : RowsInOrder())
        any = any || (row->checkState(0) == Qt::Checked && RowFile(row));
    btnOK->setEnabled(any);
}

// Keeps a group and its files in step in both directions. A click on a child checks the group only
// if all children are checked: with two of three it is unchecked, with the third it becomes
// checked. A click on a group gives its state to all its children; a loose file has neither and
// just updates OK.
void TfrmEpubHTML::trvContentsCheckBoxClick(QTreeWidgetItem* Item)
{
    const bool checked = Item->checkState(0) == Qt::Checked;
    if (QTreeWidgetItem* group = Item->parent()) {
        bool all = true;
        for (int i = 0; i < group->childCount(); ++i)
            all = all && group->child(i)->checkState(0) == Qt::Checked;
        SetRowChecked(group, all);
    } else {
        for (int i = 0; i < Item->childCount(); ++i)
            SetRowChecked(Item->child(i), checked);
    }
    UpdateOKButton();
}

void TfrmEpubHTML::trvContentsDblClick(QTreeWidgetItem* Item)
{
    TBWEpubFileInfo* info = RowFile(Item);
    if (!info)
        return;
    QString name = info->IdRef;
    // Cancelling or leaving the name as it was changes nothing. Otherwise the new name goes into
    // the reader's entry first, because the label is built from that entry.
    if (InputQuery(this, QStringLiteral("Rename"), QStringLiteral("Enter new name"), name) && name != info->IdRef) {
        info->IdRef = name;
        Item->setText(0, MiniHtmlToRichText(ChapterLabel(*info)));
    }
}

void TfrmEpubHTML::SetAllChecks(bool Checked)
{
    for (QTreeWidgetItem* row : RowsInOrder())
        SetRowChecked(row, Checked);
    UpdateOKButton();
}

// Treats files in groups as main chapters and loose ones as the rest. With Main true the groups
// are checked and loose files unchecked; with false it is the reverse. Loose files before the
// first group whose label contains "toc" go with the groups.
void TfrmEpubHTML::SelectMainChapters(bool Main)
{
    const QList<QTreeWidgetItem*> rows = RowsInOrder();
    for (QTreeWidgetItem* row : rows) {
        // Gives all childless rows the opposite state first; the second pass then overrides this
        // for files in groups and for the contents page.
        if (row->childCount() == 0)
            SetRowChecked(row, !Main);
    }
    bool groupSeen = false;
    for (QTreeWidgetItem* row : rows) {
        // Relies on the row order: a group comes before its children, so groupSeen is already set
        // when they turn up and the "toc" test below cannot apply to them.
        if (row->childCount() > 0) {
            groupSeen = true;
            SetRowChecked(row, Main);
            for (int i = 0; i < row->childCount(); ++i)
                SetRowChecked(row->child(i), Main);
        } else if (!groupSeen && row->text(0).contains(QLatin1String("toc"))) {
            // The label holds both the name and the path, so either can match. The comparison is
            // case-sensitive: "toc.xhtml" matches, "TOC.xhtml" does not.
            SetRowChecked(row, Main);
        }
    }
    UpdateOKButton();
}

void TfrmEpubHTML::chkSaveToPDFClick()
{
    // isEnabled is also false while the group box is disabled, so this gives the right state only
    // if it is called again whenever the group box changes.
    cboPageSize->setEnabled(grpPDFSettings->isEnabled() && chkSaveToPDF->isChecked());
    chkPDFAutoLink->setEnabled(cboPageSize->isEnabled());
}

void TfrmEpubHTML::btnCancelClick()
{
    // Set even when no import is running, in which case the dialog closes at once below.
    ProgressCancelled = true;
    // A running import stops at its next check; the OK handler closes the
    // dialog once it has finished.
    if (!m_importing)
        done(QDialog::Rejected);
}

void TfrmEpubHTML::reject()
{
    // Escape arrives here, so it stops a running import just as the Cancel button does instead of
    // closing the dialog under it. btnCancelClick closes with done, not reject, which would come
    // back here without end.
    btnCancelClick();
}

void TfrmEpubHTML::closeEvent(QCloseEvent* event)
{
    // During an import, closing the window only asks it to stop. The event is ignored so that the
    // dialog stays open while the import still uses its controls.
    if (m_importing) {
        ProgressCancelled = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

TfrmEpubHTML* GetEpubHtmlForm()
{
    return EpubHtmlFormInstance.Get();
}

void FreeEpubHtmlForm()
{
    // Pointers obtained earlier from GetEpubHtmlForm must not be used after this.
    EpubHtmlFormInstance.Free();
}
