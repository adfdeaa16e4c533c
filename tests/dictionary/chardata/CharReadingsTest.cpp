// The readings of single characters as text, over tables the data builder
// makes from the sample sources.
#include <gtest/gtest.h>

#include "dictionary/chardata/CharReadings.h"
#include "tests/dictionary/WordCharData.h"
#include "tests/support/QtPrinters.h"

namespace {

class CharReadings : public TWordCharDataTest {};

}  // namespace

TEST_F(CharReadings, TextOfEachSchemeAndScript)
{
    struct TCase {
        char16_t Char;
        TRomanizationScheme Scheme;
        quint8 CharSet;
        QString Text;
    };
    const QList<TCase> cases = {
        {u'中', rsPinyinMarks, 1, QStringLiteral("zhōng; zhòng")},
        {u'中', rsPinyinDigits, 1, QStringLiteral("zhong1; zhong4")},
        {u'中', rsPinyinNoTones, 1, QStringLiteral("zhong; zhong")},   // distinct syllables, one spelling
        {u'女', rsPinyinDigits, 1, QStringLiteral("nü3")},
        // The script orders the readings of 地.
        {u'地', rsPinyinMarks, 1, QStringLiteral("de; dì")},
        {u'地', rsPinyinMarks, 2, QStringLiteral("dì; de")},
        {u'行', rsYaleDigits, 2, QStringLiteral("haang4; hang4; hong4")},
        {u'中', rsYaleDigits, 2, QStringLiteral("jung1; jung3")},
        {u'中', rsJyutping, 2, QStringLiteral("zung1; zung3")},
        {u'好', rsPinyinMarks, 1, QString()},   // no row
        {u'中', rsNone, 1, QString()},
    };
    for (const TCase& c : cases) {
        QString text = QStringLiteral("old");
        CharReadingsText(QChar(c.Char), c.Scheme, c.CharSet, text);
        EXPECT_EQ(text, c.Text) << QString(QChar(c.Char)).toStdString() << " scheme " << int(c.Scheme);
    }
}
