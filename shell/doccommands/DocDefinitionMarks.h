#pragma once
// Which of an entry's definitions a document word carries, shown as the
// chosen marks of its rendered result row.
#include <QString>

// Equal texts, ASCII letters compared without regard to case (a
// definition capitalised in the document still matches its entry).
bool SameTextIgnoringAsciiCase(const QString& a, const QString& b);

// The rendered row with every mark removed, then for each "/"-separated
// part of definition, in turn, the first unmarked link whose text equals
// the part marked, the other marks kept.
QString MarkDocumentDefinitions(const QString& rendered, const QString& definition);
