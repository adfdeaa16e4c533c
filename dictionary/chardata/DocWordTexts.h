#pragma once
// The four stored texts of a document word, as the character-level
// annotation fills them. The document model's word implements this through
// its own setters, so that its change marks are kept; the dictionary never
// sees the document model itself.
#include <QString>

class TDocWordTexts {
public:
    virtual ~TDocWordTexts() = default;

    virtual const QString& Simplified() const = 0;
    virtual void SetSimplified(const QString& value) = 0;
    virtual const QString& Traditional() const = 0;
    virtual void SetTraditional(const QString& value) = 0;
    // Stored readings: Pinyin with tone digits, Yale with tone digits.
    virtual const QString& MandarinReading() const = 0;
    virtual void SetMandarinReading(const QString& value) = 0;
    virtual const QString& CantoneseReading() const = 0;
    virtual void SetCantoneseReading(const QString& value) = 0;
};
