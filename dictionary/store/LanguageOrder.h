#pragma once
// Keeps the loaded list of definition languages and the language settings
// consistent: the main language on line 0, the second shown language on
// line 1.
#include <QStringList>
#include <QtGlobal>

struct TLanguageSettings {
    int DisplayLanguages = 1;
    quint8 DefsMainLangID = 1;
    quint8 DefsSubLangID = 0;
};

// An empty list (text under 3 characters) becomes "English=1" with one
// displayed language; then the lines of the main and second language are
// moved to the front and the settings follow the list.
void OrderLoadedLanguages(QStringList& Languages, TLanguageSettings& Settings);

// The label line every part-of-speech and category list holds for id 0.
inline const QString NoLabelLine = QStringLiteral("- (-)=0");
