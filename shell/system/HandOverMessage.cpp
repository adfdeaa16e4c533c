/*
 * Packs a list of paths into one length-prefixed message and unpacks it on the receiving side,
 * where the bytes may arrive in pieces. The sender drops arguments from the end of the list until
 * the message fits. The reader gathers bytes and tests the whole buffer again after each addition,
 * moving once from incomplete to complete or refused. The arguments become readable only when the
 * entire payload has decoded.
 */
#include "shell/system/HandOverMessage.h"

#include <QDataStream>
#include <QDir>
#include <QtEndian>

namespace {

constexpr quint32 kTag = 0x42574831;   // "BWH1"
constexpr int kLengthBytes = 4;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

QByteArray Payload(const QStringList& arguments)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kTag << quint32(arguments.size());
    for (const QString& argument : arguments)
        out << argument;
    return payload;
}

// The arguments of a payload; false when it is not exactly one well-formed
// list of absolute paths. The count is checked against the bytes before
// anything is read, so a forged count allocates nothing.
bool DecodePayload(const QByteArray& payload, QStringList& arguments)
{
    QDataStream in(payload);
    in.setVersion(kStreamVersion);
    quint32 tag = 0;
    quint32 count = 0;
    in >> tag >> count;
    // An argument takes at least the 4 bytes of its own length, so a payload of 48 bytes can never
    // hold more than 12. A count of 100 there is refused before the loop starts.
    if (in.status() != QDataStream::Ok || tag != kTag || count > quint32(payload.size() / 4))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString argument;
        in >> argument;
        if (in.status() != QDataStream::Ok || !QDir::isAbsolutePath(argument))
            return false;
        arguments.append(argument);
    }
    // Bytes left over after the counted arguments make the payload invalid too.
    return in.atEnd();
}

}  // namespace

QByteArray EncodeHandOver(const QStringList& arguments)
{
    // A stream holds a text as its byte count and UTF-16 units.
    qint64 size = kLengthBytes + 2 * sizeof(quint32);
    QStringList kept;
    for (const QString& argument : arguments) {
        // The text "/a" adds 4 + 2 * 2 = 8 bytes to the 12 of length, tag and count.
        size += sizeof(quint32) + 2 * qint64(argument.size());
        // The first argument that does not fit ends the list, even if a shorter one follows, so
        // what is kept is an unbroken beginning of the list.
        if (size > kMaxHandOverBytes)
            break;
        kept.append(argument);
    }
    const QByteArray payload = Payload(kept);
    QByteArray message(kLengthBytes, '\0');
    qToBigEndian(quint32(payload.size()), message.data());
    return message + payload;
}

THandOverReader::TState THandOverReader::Add(const QByteArray& bytes)
{
    if (m_state != hrIncomplete)
        return m_state;
    m_bytes += bytes;
    m_state = Check();
    return m_state;
}

qint64 THandOverReader::Room() const
{
    // An empty reader asks for 65537 bytes, which is enough for Check to see that a message is too
    // long.
    return kMaxHandOverBytes + 1 - m_bytes.size();
}

THandOverReader::TState THandOverReader::Check()
{
    if (m_bytes.size() > kMaxHandOverBytes)
        return hrRefused;
    if (m_bytes.size() < kLengthBytes)
        return hrIncomplete;
    const quint32 length = qFromBigEndian<quint32>(m_bytes.constData());
    // Tested before the sum below, so a huge length is refused at once and not waited for.
    if (length > quint32(kMaxHandOverBytes - kLengthBytes))
        return hrRefused;
    const qint64 whole = kLengthBytes + qint64(length);
    if (m_bytes.size() < whole)
        return hrIncomplete;
    if (m_bytes.size() > whole)
        return hrRefused;
    QStringList arguments;
    if (!DecodePayload(m_bytes.mid(kLengthBytes), arguments))
        return hrRefused;
    m_arguments = arguments;
    return hrComplete;
}
