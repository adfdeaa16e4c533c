#pragma once
// The Document Languages dialog's logic, without widgets: its rows (the
// two scripts, the two romanization languages, the dictionary's
// definition languages, then the document's languages the dictionary does
// not know), their states, the key choice, toggling, the OK rule and the
// result. Rows count from 0 here; the dialog's grid shows row r as r + 1
// under its header.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

using TDocLangNames = std::array<QString, 10>;

// The rows of the scripts and the romanization languages.
enum TDocLangFixedRow : int { dlrSimplified, dlrTraditional, dlrMandarin, dlrCantonese, dlrFirstLanguage };

// -1 not in the document ("Add"), 0 in it ("Remove"), 1 to be added
// ("Remove"), 2 to be removed ("Add").
enum TDocLangState : int { dlsAbsent = -1, dlsPresent = 0, dlsAdding = 1, dlsRemoving = 2 };

struct TDocLangValues {
    quint8 MainScript = 1;
    quint8 SubScript = 0;
    quint8 Romanization1 = 0;
    quint8 Romanization2 = 0;
    TDocLangNames Languages;
};

class TDocLangsModel {
public:
    struct TRow {
        QString Name;
        int State = dlsAbsent;
    };

    // Fills the rows from the document's values and the dictionary's
    // language names (empty names skipped). A romanization the document
    // lacks comes in with the user's scheme of its language.
    void Fill(const TDocLangValues& Opening, const QStringList& DictionaryLanguages,
              quint8 UserMandarinScheme = 1, quint8 UserCantoneseScheme = 21);
    // "Reset All": filled again from the opening values.
    void Reset();

    int RowCount() const { return int(m_rows.size()); }
    const TRow& Row(int Index) const { return m_rows[Index]; }
    static bool Kept(int State) { return State == dlsPresent || State == dlsAdding; }
    bool RowKept(int Index) const { return Kept(m_rows[Index].State); }
    // "Add" for a row not kept, else "Remove".
    QString ButtonCaption(int Index) const;

    // The rows that show the key: the main script's (or -1) and the first
    // romanization's (or -1).
    int ScriptKeyRow() const;
    int RomanizationKeyRow() const;

    // The row's button or a click on its state; the document keeps at
    // least one Chinese script.
    void Toggle(int Index);
    // A click on the key column of a kept row without the key; false when
    // it changed nothing.
    bool ChooseKey(int Index);
    bool OkEnabled() const;
    // The values the document gets on OK.
    TDocLangValues Result() const;

private:
    TDocLangValues m_opening;
    QStringList m_dictionary;
    quint8 m_userMandarin = 1;
    quint8 m_userCantonese = 21;
    QList<TRow> m_rows;
    quint8 m_mainScript = 1;
    quint8 m_firstRomanization = 0;
    quint8 m_mandarinScheme = 1;
    quint8 m_cantoneseScheme = 21;
};
