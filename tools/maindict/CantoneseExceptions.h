#pragma once
// The authored Cantonese readings of senses that the evidence reads
// wrongly, data/maindict/cantonese-senses.tsv. UTF-8, one sense a line,
// TAB between three fields:
//   traditional headword  <TAB>  numbered Pinyin as CC-CEDICT writes it
//   <TAB>  Jyutping, one syllable with tone per character, spaces between
//   車	ju1	geoi1
//   行頭	hang2 tou2	hong4 tau4
// Lines starting with '#' and blank lines are left out; so is a line that
// has not three fields.
#include <QList>
#include <QString>
#include <QStringList>

struct TCantoneseException {
    QString Traditional;
    QString Pinyin;
    QStringList Jyutping;
};
using TCantoneseExceptions = QList<TCantoneseException>;

TCantoneseExceptions ReadCantoneseExceptionsText(const QString& Text);
