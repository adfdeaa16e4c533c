#include "foundation/datafiles/DataFileFormat.h"

#include <QFileInfo>

namespace {

// Mixed into every key so that keys differ from a plain hash of the name.
constexpr quint32 KeySalt = 0x5B7D3A19u;

// FNV-1a over the UTF-16 code units: stable across platforms and runs
// (unlike qHash, which is seeded per process).
quint32 NameSeed(const QString& name)
{
    quint32 hash = 2166136261u ^ KeySalt;
    for (QChar ch : name.toLower()) {
        hash ^= ch.unicode();
        hash *= 16777619u;
    }
    return hash ? hash : KeySalt;
}

quint32 NextXorShift(quint32& state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

TBWKeyTable DataFileKey(const QString& fileName)
{
    quint32 state = NameSeed(QFileInfo(fileName).fileName());
    TBWKeyTable key{};
    for (quint8& byte : key)
        byte = quint8(NextXorShift(state) >> 24);
    return key;
}

QByteArray DataFileHeader(const QString& fileName)
{
    return fileName.endsWith(u".bw1", Qt::CaseInsensitive) ? DataHeaderBw1 : DataHeaderBw2;
}
