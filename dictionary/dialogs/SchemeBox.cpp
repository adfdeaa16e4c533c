/*
 * Lists the romanization schemes that carry tones and puts schemes into a combo box by display
 * name, which is the only link between an item and its scheme.
 */
#include "dictionary/dialogs/SchemeBox.h"

#include <QComboBox>

QList<TRomanizationScheme> TonedSchemes()
{
    QList<TRomanizationScheme> schemes;
    for (int code = rsPinyinMarks; code <= rsJyutpingNoTones; ++code) {
        if (IsValidScheme(TRomanizationScheme(code)) && IsTonedScheme(TRomanizationScheme(code)))
            schemes.append(TRomanizationScheme(code));
    }
    return schemes;
}

void FillSchemeNames(QComboBox* Box, const QList<TRomanizationScheme>& Schemes)
{
    Box->clear();
    QString name;
    for (TRomanizationScheme scheme : Schemes) {
        RomanizationSchemeName(scheme, name);
        Box->addItem(name);
    }
}

void SelectSchemeName(QComboBox* Box, TRomanizationScheme Scheme)
{
    QString name;
    RomanizationSchemeName(Scheme, name);
    // findText gives -1 for a name that is not listed, and index -1 leaves the box without a
    // selection.
    Box->setCurrentIndex(Box->findText(name));
}
