#pragma once
// Collation keys of many texts under one collator, for sorting large lists
// the way TLocaleCollator orders them. A key is a byte string ended by a
// zero byte; comparing two keys with strcmp gives the order of comparing
// QCollator sort keys of the same texts (TLocaleCollator::SortKey): the
// collator is opened with the settings QCollator gives it (normalisation
// on, punctuation not ignored, no numeric mode, tertiary strength or
// secondary when case is ignored), and in the C locale the key is the
// UTF-8 text, as QCollator makes it there.
#include <QByteArray>
#include <QLatin1String>
#include <QLocale>
#include <QStringView>

#include <memory>
#include <optional>

#include "platform/text/PrimaryKeys.h"

struct UCollator;

class TCollationKeys {
public:
    explicit TCollationKeys(bool IgnoreCase, const QLocale& Locale = QLocale());
    ~TCollationKeys();
    TCollationKeys(const TCollationKeys&) = delete;
    TCollationKeys& operator=(const TCollationKeys&) = delete;

    // Whether the keys come from the locale's collator: false in the C
    // locale and for a locale ICU cannot collate.
    bool Collates() const { return m_collator != nullptr; }

    // Appends the key of Text, its zero byte included, to Keys; returns
    // the key's length without the zero byte.
    int AppendKey(QStringView Text, QByteArray& Keys) const;

    // The same for the primary key (see TPrimaryKeys): it orders texts as
    // their keys do wherever it differs. Where the locale offers none (the
    // C locale, a locale that reorders scripts) it is the full key.
    int AppendPrimaryKey(QStringView Text, QByteArray& Keys);
    int AppendPrimaryKey(QLatin1String Text, QByteArray& Keys);
    // Whether equal primary keys are equal keys: else texts whose primary
    // keys are equal are ordered by their full keys.
    bool PrimaryKeysAreFull() const { return !m_primaryKeys; }
    // Whether equal primary keys of texts made only of ASCII characters
    // other than the capitals A-Z are always equal keys, so that texts
    // lowered in A-Z need no full key to settle a tie. True in the C
    // locale. Worked out on the first call.
    bool LoweredAsciiPrimaryKeysAreFull() const;

private:
    UCollator* m_collator = nullptr;   // none in the C locale
    // The same collator without the normalisation step, for texts of ASCII
    // characters only, which normalisation leaves as they are: their keys
    // are the same, made faster.
    UCollator* m_asciiCollator = nullptr;
    std::unique_ptr<TPrimaryKeys> m_primaryKeys;
    mutable std::optional<bool> m_loweredAsciiFull;

    bool CheckLoweredAsciiPrimaryKeys() const;
};
