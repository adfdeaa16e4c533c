#pragma once
// Scripture references as document words hold them ("3:16,17,18,20"),
// split into single normalised references that can be compared.
#include <QString>
#include <QStringList>

// Empties List and fills it with the single references of Text: spaces
// removed, full-width ":" "," and dashes made ASCII, trailing non-digits
// cut; after a chapter prefix ("3:"), runs of consecutive verse numbers
// become "16-18" (three or more) or stay "16,17" (two). "3:16,17,18,20"
// gives "3:16-18" and "3:20". An empty result adds nothing.
void ParseReferences(QStringList& List, const QString& Text);
