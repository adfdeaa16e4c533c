#pragma once
#include <QStringList>

#include "dictionary/store/DictionaryTypes.h"

// The texts of the definitions, in order.
inline QStringList DefinitionTexts(const TDefsDataArray& defs)
{
    QStringList texts;
    for (const TDefsData& def : defs)
        texts.append(def.Text);
    return texts;
}
