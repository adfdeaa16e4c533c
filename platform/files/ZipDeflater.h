#pragma once
// A zip member deflated while it is written: the writer (a QXmlStreamWriter,
// say) writes the member's bytes into this device, and only their deflated
// form is kept, so that a member larger than memory allows (the document
// part of a whole book's DOCX runs to hundreds of megabytes) never sits in
// memory whole. Finish hands the member to WriteZipArchive.
#include <QIODevice>

#include <memory>

#include "platform/files/ZipArchive.h"

class TZipDeflater : public QIODevice {
public:
    // Opened for writing, deflating at CompressionLevel (1..9).
    explicit TZipDeflater(int CompressionLevel = ZipBestCompression);
    ~TZipDeflater() override;

    // Ends the stream and makes Member of it under Name. False, with
    // errorString() filled, when deflating failed or memory ran out, now or
    // at an earlier write (which then wrote nothing: a writer sees the
    // failure at once).
    bool Finish(const QString& Name, TZipMember& Member);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* Data, qint64 Size) override;

private:
    bool Deflate(bool Finishing);
    bool Fail(const QString& Reason);

    struct TStream;
    std::unique_ptr<TStream> m_stream;
};
