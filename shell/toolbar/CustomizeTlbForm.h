#pragma once
// The Customize Toolbar dialog: the buttons a view offers on the left, the
// toolbar's layout on the right, moved between them and reordered, with
// the picture size and the captions. Each row carries an id: -2 Divider,
// -1 Separator, else the button's index in the list of available items.
#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace Ui {
class TfrmCustomizeTlb;
}

class TfrmCustomizeTlb : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCustomizeTlb(QWidget* parent = nullptr);
    ~TfrmCustomizeTlb() override;

    enum : int { DividerId = -2, SeparatorId = -1 };
    // The narrowest the lists and the dialog's client area may be.
    static constexpr int ListWidth = 140;
    static constexpr int MinimumClientWidth = 465;
    static constexpr int MinimumClientHeight = 254;

    // Fills the lists and boxes for a view; OK starts disabled. False when
    // nothing is available.
    bool Prepare(const QStringList& available, const QStringList& defaults, const QStringList& current, bool mini,
                 bool largeIcons, bool showCaptions, bool autoWrap);
    // The layout the right-hand list shows.
    QStringList CurrentLayout() const;
    // A row's text: "Divider", "Separator" or the button's caption without
    // its "&".
    QString GetColCaption(int id) const;
    // The id a row carries.
    static int RowId(const QListWidgetItem* item);
    // The ids of a list's rows, top to bottom.
    static QList<int> RowIds(const QListWidget* list);

    QListWidget* sgAvailableButtons = nullptr;
    QListWidget* sgCurrentButtons = nullptr;
    QPushButton* btnAddButtons = nullptr;
    QPushButton* btnAddAll = nullptr;
    QPushButton* btnRemoveButtons = nullptr;
    QPushButton* btnRemoveAll = nullptr;
    QPushButton* btnMoveUp = nullptr;
    QPushButton* btnMoveDown = nullptr;
    QPushButton* btnDefault = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QCheckBox* chkLargeIcons = nullptr;
    QCheckBox* chkShowCaptions = nullptr;
    QCheckBox* chkAutoWrap = nullptr;

private:
    void FormCreate();
    void SetPictures();
    void ConnectCommands();
    // The id of a layout item; below -2 when the item is not available.
    int IdOfItem(const QString& item) const;
    QList<int> IdsOfItems(const QStringList& items) const;
    // Every change ends here: the right-hand list as ids with a row
    // selected (-1 none), the left-hand list rebuilt, OK enabled.
    void ChangeCurrent(const QList<int>& ids, int selectedRow);
    void FillCurrent(const QList<int>& ids, int selectedRow);
    void FillAvailable(int selectedRow);
    QListWidgetItem* MakeRow(int id) const;
    void UpdateButtons();
    void AddSelected();
    void AddAll();
    void RemoveSelected();
    void RemoveAll();
    void MoveSelected(int step);
    void ResetToDefault();
    void FitToContents();

    QStringList m_available;
    QStringList m_defaults;
    std::unique_ptr<Ui::TfrmCustomizeTlb> m_ui;
};

// The dialog, created without owner on first use; freed at shutdown.
TfrmCustomizeTlb* GetCustomizeTlbForm();
void FreeCustomizeTlbForm();

// Shows the dialog for a view. OK gives the new layout and the three
// settings and answers true; Cancel answers false and changes nothing.
// Nothing (false) when the available list is empty.
bool CustomizeToolbar(const QStringList& available, const QStringList& defaults, QStringList& current, bool mini,
                      bool& largeIcons, bool& showCaptions, bool& autoWrap);
