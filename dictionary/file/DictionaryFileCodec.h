#pragma once
// Reading and writing the dictionary file's bytes: the three label and
// language lists, the counts and the record store. Folder choice and the
// rotation of generations are elsewhere; this layer only checks and
// converts.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
class TDictionary;

// What a dictionary file holds.
struct TDictionaryFileContent {
    QStringList Languages;
    QStringList PartsOfSpeech;
    QStringList Categories;
    qint32 EntryCount = 0;
    qint32 DefinitionCount = 0;
    QByteArray Store;   // the used bytes of the record store, plain
};

// The outcome of reading a file, check by check.
struct TDictionaryFileReadResult {
    TDictionaryFileContent Content;
    bool MagicOk = false;
    bool LayoutOk = false;     // every length was plausible, so every part was found
    bool FieldsOk = false;     // the four string fields matched their CRC words
    bool CountsOk = false;     // counts in range and a store length the file can hold
    bool StoreOk = false;      // the store was read whole and matched the final CRC
    bool EmptyStore = false;   // the file holds a dictionary without records
    // A reading made ahead may come with the load's own steps already run
    // on it (see TDictionary::LoadAhead): the store then sits in this
    // dictionary, not in Content, and the load takes it from there.
    std::shared_ptr<TDictionary> LoadedAhead;

    // The store was loaded: read whole with a matching CRC.
    bool Loaded() const { return StoreOk; }
    // Every check of the file passed (an empty dictionary passes too).
    bool Intact() const { return MagicOk && LayoutOk && FieldsOk && (StoreOk || EmptyStore); }
};

// Reads a whole dictionary file from Device. Nothing is allocated from a
// length the remaining bytes cannot hold. A failed string field reads as
// an empty list; a store that fails its checks other than its CRC is left
// empty; a store with a wrong CRC is kept as read.
TDictionaryFileReadResult ReadDictionaryFile(QIODevice& Device);

// Called after each full chunk of the store with the percentage written;
// returning false cancels the write.
using TWriteProgress = std::function<bool(int Percent)>;

enum TDictionaryWriteStatus { dwsWritten, dwsCancelled, dwsFailed };

// Writes Content to Device in the file format. Failures of the device are
// reported, not raised.
TDictionaryWriteStatus WriteDictionaryFile(QIODevice& Device, const TDictionaryFileContent& Content,
                                           const TWriteProgress& Progress = {});

// A list's text: its lines, each followed by CR LF; and back, split at any
// line break.
QString ListToDictText(const QStringList& Lines);
QStringList DictTextToList(const QString& Text);
