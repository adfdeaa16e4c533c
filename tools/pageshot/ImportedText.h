#pragma once
// A document made from a plain text file, as a paste of unsegmented text
// makes it: divided into words and annotated with the shipped dictionary,
// character and pattern data.
#include <QString>

class TBWDocument;

// Points the shared data folder at the shipped data (BRUSHWELL_SHARED_DATA,
// else share/Brushwell in the build folder above the program's) and
// imports the UTF-8 text of Path into Doc. False, with Error, when the text
// or the dictionary cannot be read.
bool ImportTextFile(TBWDocument& Doc, const QString& Path, QString& Error);
