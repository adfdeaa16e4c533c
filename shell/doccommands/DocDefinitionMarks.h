#pragma once
// Which of an entry's definitions a document word carries, chosen among
// its result row's senses.
#include <QString>

#include "shell/results/ResultSenses.h"

// Equal texts, ASCII letters compared without regard to case (a
// definition capitalised in the document still matches its entry).
bool SameTextIgnoringAsciiCase(const QString& a, const QString& b);

// Every choice removed, then for each "/"-separated part of definition, in
// turn, the first sense not yet chosen whose text equals the part chosen.
void ChooseDocumentDefinitions(TResultSenses& senses, const QString& definition);
