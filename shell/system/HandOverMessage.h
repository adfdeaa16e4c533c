#pragma once
// The message in which a later start hands its arguments to the running
// instance: a 32-bit length, then a QDataStream of a tag, the count and the
// arguments, each an absolute path. The socket is input from other local
// processes, so the reader takes at most one message of at most 64 KB and
// refuses anything else whole: a longer message, trailing bytes, a wrong
// tag, a stream that runs short or holds more, a relative path.
#include <QByteArray>
#include <QStringList>

// The largest message, its length field included.
constexpr int kMaxHandOverBytes = 64 * 1024;

// The message of the arguments; the ones that no longer fit are left off
// (only the first document counts).
QByteArray EncodeHandOver(const QStringList& arguments);

// Collects one message from the bytes as they come.
class THandOverReader {
public:
    enum TState { hrIncomplete, hrComplete, hrRefused };

    // Adds bytes and says where the message stands; once complete or
    // refused it stays so.
    TState Add(const QByteArray& bytes);
    // How many bytes to read next: one more than a message may still take,
    // so that an overlong one shows.
    qint64 Room() const;
    TState State() const { return m_state; }
    // The arguments of a complete message.
    const QStringList& Arguments() const { return m_arguments; }

private:
    TState Check();

    QByteArray m_bytes;
    QStringList m_arguments;
    TState m_state = hrIncomplete;
};
