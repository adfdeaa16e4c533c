// Removing repeated words, as for a vocabulary list.
#include <QSet>

#include "document/BWDocuments.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

int TBWDocument::DeleteDuplicateWords(bool BySimplified, bool ByTraditional, bool ByMandarin, bool ByCantonese,
                                      bool Confirm)
{
    // The repeats are kept in a list of their own: the words' Changed marks
    // are set on every new or edited word and say nothing about repeats.
    QSet<QString> seen;
    QList<int> repeats;
    for (int i = 0; i < Words.Count(); ++i) {
        const TBWWord* w = Words.GetItem(i);
        QString key = BySimplified ? w->Simplified() : QString();
        if (ByTraditional)
            key += u'_' + w->Traditional();
        if (ByMandarin)
            key += u'_' + w->Data.MandarinReading;
        if (ByCantonese)
            key += u'_' + w->Data.CantoneseReading;
        key = key.toCaseFolded();
        if (seen.contains(key))
            repeats.append(i);
        else
            seen.insert(key);
    }
    if (repeats.isEmpty())
        return 0;
    if (Confirm) {
        const QString text = _("%d duplicate words will be removed from the document.")
                                  .replace(QStringLiteral("%d"), QString::number(repeats.size()));
        if (ShowMessageBox(nullptr, text, _("Delete Duplicate Words"), mbOkCancel | mbIconWarning) != idOk)
            return 0;
    }
    return Words.DeleteWords(repeats);
}
