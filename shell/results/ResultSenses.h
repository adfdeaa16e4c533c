#pragma once
// The definitions a result row offers for insertion, as data: the row's
// definition links in order, each with its sense number (the link's
// href), its text as the dictionary holds it and whether the user chose
// it. The choice is made here and shown in the row's HTML as marks
// (ShowSenseChoices); the insertion, the Definitions menu and the look-up
// of a document's word read it here, never from the HTML.
#include <QList>
#include <QString>

#include "foundation/text/DefLinkMarkup.h"

struct TResultSense {
    int Number = 0;
    QString Text;
    bool Chosen = false;
};
using TResultSenses = QList<TResultSense>;

// The rules of SetDefLinkBold, for the sense of that number.
void ChooseSense(TResultSenses& senses, int number, TDefLinkBoldMode mode);
// The same for the n-th sense (1-based); any other n changes nothing.
void ChooseNthSense(TResultSenses& senses, int n, TDefLinkBoldMode mode);
// The rules of BoldNextDefLink (forward) and BoldPrevDefLink, by the
// senses' places in the row.
void MoveSenseChoice(TResultSenses& senses, bool keepOthers, bool forward);
void ClearSenseChoices(TResultSenses& senses);
// The chosen texts joined by "/".
QString ChosenSensesText(const TResultSenses& senses);
// The row's HTML with marks on exactly the chosen senses' links.
QString ShowSenseChoices(const QString& html, const TResultSenses& senses);
