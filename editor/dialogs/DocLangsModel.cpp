/*
 * Turns a document's scripts, romanizations and language slots into rows with a four-valued state,
 * and turns the edited rows back into values. Fill stores its inputs and hands over to Reset,
 * which builds the rows from them and so can run again at any later time. Toggle changes row
 * states and ChooseKey the two key choices; neither touches the opening values, against which
 * OkEnabled compares and from a copy of which Result starts. The first four rows are addressed by
 * fixed index, so Fill has to run before the other methods are used.
 */
#include "editor/dialogs/DocLangsModel.h"

#include "foundation/romanization/RomanizationSchemes.h"

namespace {

// The first of Schemes that passes Test, else Fallback.
quint8 SchemeOf(std::initializer_list<quint8> Schemes, bool (*Test)(TRomanizationScheme), quint8 Fallback)
{
    for (quint8 scheme : Schemes)
        if (Test(scheme))
            return scheme;
    return Fallback;
}

}  // namespace

void TDocLangsModel::Fill(const TDocLangValues& Opening, const QStringList& DictionaryLanguages,
                          quint8 UserMandarinScheme, quint8 UserCantoneseScheme)
{
    m_opening = Opening;
    m_dictionary = DictionaryLanguages;
    // A user scheme that is not of the expected language is replaced here, 1 for Mandarin and 21
    // for Cantonese, because Reset uses these as fallbacks without testing them again.
    m_userMandarin = IsMandarinScheme(UserMandarinScheme) ? UserMandarinScheme : quint8(1);
    m_userCantonese = IsCantoneseScheme(UserCantoneseScheme) ? UserCantoneseScheme : quint8(21);
    Reset();
}

void TDocLangsModel::Reset()
{
    const TDocLangValues& v = m_opening;
    m_mainScript = v.MainScript;
    m_firstRomanization = v.Romanization1;
    // The document's own scheme wins over the user's, whichever slot it is in: with a Cantonese
    // scheme first and a Mandarin one second, the Mandarin row takes the second slot's scheme.
    m_mandarinScheme = SchemeOf({v.Romanization1, v.Romanization2}, IsMandarinScheme, m_userMandarin);
    m_cantoneseScheme = SchemeOf({v.Romanization1, v.Romanization2}, IsCantoneseScheme, m_userCantonese);
    const auto state = [](bool present) { return present ? dlsPresent : dlsAbsent; };
    const bool mandarin = IsMandarinScheme(v.Romanization1) || IsMandarinScheme(v.Romanization2);
    const bool cantonese = IsCantoneseScheme(v.Romanization1) || IsCantoneseScheme(v.Romanization2);
    // These four rows must stand in the order of TDocLangFixedRow, since the rest of the class
    // finds them by index.
    m_rows = {
        {QStringLiteral("Simplified Chinese"), state(v.MainScript == 1 || v.SubScript == 1)},
        {QStringLiteral("Traditional Chinese"), state(v.MainScript == 2 || v.SubScript == 2)},
        {QStringLiteral("Mandarin Pinyin"), state(mandarin)},
        {QStringLiteral("Cantonese Romanization"), state(cantonese)},
    };
    // Holds the document's languages that no dictionary row has claimed yet; what remains after
    // the loop gets rows of its own.
    QStringList left;
    for (const QString& name : v.Languages)
        if (!name.isEmpty())
            left.append(name);
    for (const QString& name : m_dictionary) {
        if (name.isEmpty())
            continue;
        TRow row{name, dlsAbsent};
        for (int i = 0; i < left.size(); ++i)
            if (left[i].compare(name, Qt::CaseInsensitive) == 0) {
                row.State = dlsPresent;
                // The list shrinks while it is being walked, so the loop has to end right after
                // the removal.
                left.removeAt(i);
                break;
            }
        m_rows.append(row);
    }
    // Mended: a language the dictionary does not know is in the document,
    // so its row starts as present; it can be removed, never added twice.
    for (const QString& name : left)
        m_rows.append({name, dlsPresent});
}

QString TDocLangsModel::ButtonCaption(int Index) const
{
    return RowKept(Index) ? QStringLiteral("Remove") : QStringLiteral("Add");
}

int TDocLangsModel::ScriptKeyRow() const
{
    // Toggle leaves m_mainScript alone, so a removed script's row loses the key here and gets it
    // back when the row is kept again.
    if (m_mainScript == 1 && RowKept(dlrSimplified))
        return dlrSimplified;
    if (m_mainScript == 2 && RowKept(dlrTraditional))
        return dlrTraditional;
    return -1;
}

int TDocLangsModel::RomanizationKeyRow() const
{
    if (IsMandarinScheme(m_firstRomanization) && RowKept(dlrMandarin))
        return dlrMandarin;
    if (IsCantoneseScheme(m_firstRomanization) && RowKept(dlrCantonese))
        return dlrCantonese;
    return -1;
}

void TDocLangsModel::Toggle(int Index)
{
    if (Index < 0 || Index >= RowCount())
        return;
    // The states form two pairs, absent with adding and present with removing. Toggling twice
    // therefore returns to the start, and a row still tells whether the document had it on
    // opening.
    const auto flip = [](int state) {
        switch (state) {
        case dlsAbsent:
            return int(dlsAdding);
        case dlsAdding:
            return int(dlsAbsent);
        case dlsPresent:
            return int(dlsRemoving);
        default:
            return int(dlsPresent);
        }
    };
    m_rows[Index].State = flip(m_rows[Index].State);
    // At least one Chinese script stays: the other one is kept again.
    if ((Index == dlrSimplified || Index == dlrTraditional) && !RowKept(Index)) {
        // With only simplified in the document the states are 0 and -1; toggling simplified makes
        // it 2 and flips traditional from -1 to 1. If the other script is already kept, it stays
        // as it is.
        TRow& other = m_rows[Index == dlrSimplified ? dlrTraditional : dlrSimplified];
        if (!Kept(other.State))
            other.State = flip(other.State);
    }
}

bool TDocLangsModel::ChooseKey(int Index)
{
    // Definition languages have no key, so indexes past the Cantonese row are refused, as is a row
    // that already shows one.
    if (Index < 0 || Index > dlrCantonese || !RowKept(Index) || Index == ScriptKeyRow() ||
        Index == RomanizationKeyRow())
        return false;
    switch (Index) {
    case dlrSimplified:
        m_mainScript = 1;
        break;
    case dlrTraditional:
        m_mainScript = 2;
        break;
    case dlrMandarin:
        m_firstRomanization = m_mandarinScheme;
        break;
    default:
        m_firstRomanization = m_cantoneseScheme;
        break;
    }
    return true;
}

bool TDocLangsModel::OkEnabled() const
{
    // Only these two states differ from the document, so a toggle that was undone does not enable
    // OK.
    for (const TRow& row : m_rows)
        if (row.State == dlsAdding || row.State == dlsRemoving)
            return true;
    return m_mainScript != m_opening.MainScript || m_firstRomanization != m_opening.Romanization1;
}

TDocLangValues TDocLangsModel::Result() const
{
    TDocLangValues r = m_opening;
    if (!RowKept(dlrTraditional)) {
        r.MainScript = 1;
        r.SubScript = 0;
    } else if (!RowKept(dlrSimplified)) {
        r.MainScript = 2;
        r.SubScript = 0;
    } else {
        // With both scripts kept, a main script other than 2 counts as 1. Opening with 1 and 0 and
        // adding traditional gives 1 and 2.
        r.MainScript = m_mainScript == 2 ? 2 : 1;
        r.SubScript = m_mainScript == 2 ? 1 : 2;
    }
    if (!RowKept(dlrCantonese)) {
        r.Romanization1 = RowKept(dlrMandarin) ? m_mandarinScheme : 0;
        r.Romanization2 = 0;
    } else if (RowKept(dlrMandarin)) {
        // Decides only the order, as both schemes are written; unless the chosen first one is
        // Cantonese, Mandarin leads.
        const bool cantoneseFirst = IsCantoneseScheme(m_firstRomanization);
        r.Romanization1 = cantoneseFirst ? m_cantoneseScheme : m_mandarinScheme;
        r.Romanization2 = cantoneseFirst ? m_mandarinScheme : m_cantoneseScheme;
    } else {
        r.Romanization1 = m_cantoneseScheme;
        r.Romanization2 = 0;
    }
    // Removals run before additions so that a freed slot can take a new language: removing the
    // name in slot 0 and adding another puts the new one in slot 0, while the remaining names keep
    // their slots.
    for (int i = dlrFirstLanguage; i < RowCount(); ++i)
        if (m_rows[i].State == dlsRemoving)
            for (QString& slot : r.Languages)
                if (slot.compare(m_rows[i].Name, Qt::CaseInsensitive) == 0)
                    slot.clear();
    for (int i = dlrFirstLanguage; i < RowCount(); ++i)
        if (m_rows[i].State == dlsAdding)
            for (QString& slot : r.Languages)
                if (slot.isEmpty()) {
                    slot = m_rows[i].Name;
                    break;
                }
    return r;
}
