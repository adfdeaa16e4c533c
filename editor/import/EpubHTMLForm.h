#pragma once
// The "Import Epub/HTML" dialog: an ePub book's chapters as a tree with
// check boxes, or one HTML page with its preview, imported into a
// document with the chosen word-division handling, formatting and output
// settings, and saved as a PDF afterwards when asked. All the work, the
// result message and the PDF included, happens in the OK handler; the
// dialog then closes. One form for the process, made on first use and
// kept: its settings stay as the user left them.
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/events/EventPacer.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TBWDocument;
class TBWEpubFileInfo;

namespace Ui {
class TfrmEpubHTML;
}

// SourceKind values.
enum : quint8 { skNothing = 0, skEpub = 1, skHtml = 2 };

class TfrmEpubHTML : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEpubHTML(QWidget* parent = nullptr);
    ~TfrmEpubHTML() override;

    // The entry's work before the dialog shows: the document, the mode and
    // the output controls from the document; false when no source is
    // chosen (FileName missing and the file dialog cancelled) or the file
    // given cannot be read (the reason shown).
    bool Prepare(TBWDocument* Doc, const QString& FileName, bool Append);
    // Where OK imports to: Target, once Start (when given) has made it a
    // new document. Until OK the dialog keeps the document Prepare got,
    // which then stands for the new one, so that Cancel leaves Target as
    // it was.
    void SetImportTarget(TBWDocument* Target, std::function<void()> Start = {});

    // ---- Handlers ----
    void FormCreate();
    // Chooses the source through the open dialog; called without a sender
    // (from the entry) a dialog ending without a file sets the cancel flag.
    void edtSourceDocClickBtn(QObject* Sender);
    void ReloadContents();
    void trvContentsCheckBoxClick(QTreeWidgetItem* Item);
    void trvContentsDblClick(QTreeWidgetItem* Item);
    void pmiSelectAllClick() { SetAllChecks(true); }
    void pmiSelectNoneClick() { SetAllChecks(false); }
    void pmiSelectMainClick() { SelectMainChapters(true); }
    void pmiSelectNonMainClick() { SelectMainChapters(false); }
    void chkSaveToPDFClick();
    void btnOKClick();
    void btnCancelClick();
    // The import's progress callback: moves the bar and lets pending
    // events run now and then, which keeps Cancel alive.
    void UpdateProgress(int Value);

    // ---- Inner operations ----
    void ClearSource();
    bool LoadSource();
    bool LoadEpubContents();
    bool LoadHtmlFile();
    QString ChapterLabel(const TBWEpubFileInfo& Info) const;
    void UpdateOKButton();
    void SetAllChecks(bool Checked);
    void SelectMainChapters(bool Main);
    // The reader's entry of a file row; null for a group row.
    TBWEpubFileInfo* RowFile(const QTreeWidgetItem* Item) const;
    // The result message of the last import.
    QString ResultMessage() const { return m_result; }
    // The tags the chapters of the last import used and the import does
    // not handle, sorted, each once.
    QStringList UnknownTags() const { return m_unknownTags; }

    // ---- Fields ----
    QString SourceFile;
    QString ChineseFontName;
    QString RomanizationFontName;
    bool PreferSimplified = true;
    quint8 SourceChineseMain = 0;   // the document's main script the source was read for
    TBWDocument* Document = nullptr;
    QString HtmlText;
    quint8 SourceKind = skNothing;
    bool AppendMode = false;

    // ---- Controls ----
    QGroupBox* grpSourceDoc = nullptr;
    QLineEdit* edtSourceDoc = nullptr;
    QToolButton* btnSourceDoc = nullptr;
    QLabel* lblTitle = nullptr;
    QCheckBox* chkSimpChinese = nullptr;
    QStackedWidget* pgcContents = nullptr;
    QTreeWidget* trvContents = nullptr;
    QLabel* lblHTMLPreview = nullptr;
    QLabel* lblPreviewNote = nullptr;   // shown when the preview is only the page's beginning
    QPushButton* btnRefresh = nullptr;
    QCheckBox* chkAutoSort = nullptr;
    QGroupBox* grpImportSettings = nullptr;
    QComboBox* cboWordDivs = nullptr;
    QCheckBox* chkAutoFormat = nullptr;
    QCheckBox* chkAltText = nullptr;
    QGroupBox* grpPDFSettings = nullptr;
    QCheckBox* chkOutputSimp = nullptr;
    QComboBox* cboOutputRom = nullptr;
    QComboBox* cboOutputLang = nullptr;
    QCheckBox* chkSaveToPDF = nullptr;
    QComboBox* cboPageSize = nullptr;
    QCheckBox* chkPDFAutoLink = nullptr;
    QProgressBar* prgMain = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QMenu* pmContents = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void FillLists();
    void LoadOutputControls();
    QString TitleHtml(const QString& Title, const QString& Romanized, int FontSize) const;
    void ShowLoadFailure(const QString& Reason);
    void AddContentsRow(int Index, QTreeWidgetItem*& Group);
    void PlaceNonLinearRow(QTreeWidgetItem* Row, int Index);
    void SetRowChecked(QTreeWidgetItem* Item, bool Checked);
    QList<QTreeWidgetItem*> RowsInOrder() const;
    void SetScripts();
    void SetOutputSettings();
    // The text of the book's file Entry; false, with the file and the
    // reason added to the failures, when it cannot be read.
    bool ReadChapter(int Entry, QString& Html);
    bool ImportChapter(const QString& Html, int Base, int Span, int& Article, int& Imported, int& Failed);
    void RunImport(int& Imported, int& Failed);
    void FinishDocument(quint8 OldMain, quint8 OldSub);
    void SetWorking(bool Working);
    void SaveToPdf();

    std::unique_ptr<Ui::TfrmEpubHTML> m_ui;
    TEventPacer m_pacer;
    QString m_result;
    QStringList m_unknownTags;   // the tags the last import did not handle
    QStringList m_failures;      // "file: reason" of each file the last import could not read
    int m_firstGroup = 0;
    int m_lastGroup = 0;
    bool m_importing = false;
    bool m_settingChecks = false;
    bool m_sized = false;
    TBWDocument* m_target = nullptr;        // the document OK imports to
    std::function<void()> m_startDocument;  // makes it a new document first
};

// The dialog, created on first use without an owner.
TfrmEpubHTML* GetEpubHtmlForm();
// Shutdown: destroys the dialog, if any.
void FreeEpubHtmlForm();
