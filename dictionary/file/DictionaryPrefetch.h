#pragma once
// The dictionary file read ahead on a thread of its own while the program
// makes its windows. The load takes the reading when it asks for that same
// file and the file is as it was when the reading started (the same file
// on the disk, its size, change and status-change times); otherwise it
// reads the file itself, as it always did.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "dictionary/file/DictionaryFileCodec.h"

// What the reading thread goes on to do with a reading that passed every
// check, before a load takes it: work of the load that needs nothing but
// the file's content, so that it too is done while the windows are made.
using TReadAheadStep = std::function<void(TDictionaryFileReadResult&)>;

// Starts reading FileName, then Then; a reading not yet taken is dropped
// first. A file that does not exist starts nothing.
void PrefetchDictionaryFile(const QString& FileName, TReadAheadStep Then = {});

// Reads ahead the main dictionary file of the first of Folders (each
// ending in '/') that holds one: the file a load takes unless the settings
// or a damaged file say otherwise.
void PrefetchMainDictionaryFile(const QStringList& Folders, TReadAheadStep Then = {});

// Waits until a reading under way has ended, leaving it to be taken: for
// a caller that changes the file only after it was read (the tests).
void WaitForPrefetchedDictionaryFile();

// The reading of FileName, waited for, when it was read ahead and the file
// has not changed since; nothing otherwise. A reading is taken once.
std::optional<TDictionaryFileReadResult> TakePrefetchedDictionaryFile(const QString& FileName);

// Drops a reading that nobody took, once the load has read another file,
// so that its memory goes.
void DropPrefetchedDictionaryFile();
