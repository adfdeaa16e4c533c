#pragma once
// LibreOffice (OpenOffice.org) Writer as a target, reached over UNO. Every
// command first connects (ConnectTarget), following the user to whichever
// Writer text document is current; insertions hand the RTF the builder
// made to Writer's own paste path, so the user's clipboard is never
// touched; the word commands work on Writer's view cursor and read
// annotated words back as ruby (phonetic guides).
//
// No UNO header is included here: the UNO state lives in TWriterUno,
// defined by the UNO layer (targets/writer/uno/). Built without that layer
// the target answers as when no office can be reached.
#include <QString>
#include <memory>
#include <stdexcept>

#include "targets/AppInterface.h"

struct TWriterUno;

// An office call failed where the error belongs to the calling command.
class EOOoError : public std::runtime_error {
public:
    explicit EOOoError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// How the RTF of an insertion reaches Writer. True when the office took the
// data; tests put a refusing one in place.
class TRtfTransfer {
public:
    virtual ~TRtfTransfer() = default;
    virtual bool Transfer(TWriterUno& Uno, const QByteArray& Rtf) = 0;
};

// Whether a Writer target can work here: the UNO layer is built and an
// office with its windows can start (targets/writer/OfficeWindows.h).
bool WriterTargetAvailable();
// Why it cannot (translated); empty when it can.
QString WriterUnavailableReason();

// Disposes of the local UNO runtime the Writer target started, if any (the
// shutdown order calls it after the target is gone).
void FreeOfficeContext();

class TOpenOffice3App : public TTargetApp {
public:
    // No connection yet: the first command connects to the office at
    // UnoUrl (the factory passes DefaultOfficeUrl()).
    explicit TOpenOffice3App(const QString& UnoUrl);
    ~TOpenOffice3App() override;

    bool NeedsSpaceBefore(QChar first) override;
    // The RTF through the transfer; when it is refused, the plain text;
    // when neither goes in, false with the buffer kept and the selection
    // untouched.
    bool CommitBuffer() override;
    int TargetKind() override;
    // With askUser an office that does not answer is started (the wait
    // shown and cancellable), and a missing text document may be created.
    bool ConnectTarget(bool askUser) override;
    void SetWindowBounds(int left, int top, int width, int height, bool activate) override;
    bool DetectDocumentFormat(TBWDocFormat& format, const QString& documentName, bool wholeDocument) override;
    quint8 DetectScript(quint8 defaultScript) override;
    bool ExtendSelectionToParagraphs() override;
    void DeleteSelection() override;
    void MergeAnnotatedWords(bool asSuffix) override;
    void SplitAnnotatedWord() override;
    void MergeSuffix() override;
    void BreakParagraph() override;
    void GotoNextWord() override;
    void GotoPreviousWord() override;
    bool GetCurrentWord(TWordInfo& info) override;
    void CollapseSelection(bool toEnd) override;
    void SpaceSelectedText() override;

    // The address this target connects to.
    QString Url() const { return m_url; }
    // Replaces the RTF transfer (tests); nullptr restores the office's.
    void SetRtfTransfer(std::unique_ptr<TRtfTransfer> transfer);
    // The UNO state, for the UNO layer's own code and the tests that read
    // a document back; null before the first connection.
    TWriterUno* Uno() { return m_uno.get(); }

    // Widens the view selection to whole words (count 0: the word at the
    // cursor; 1: whole words at both ends; 2: one more word at the end).
    void ExtendSelectionToWords(int count);

private:
    // The office answering at the address, started for the user when
    // mayStart; false with no message when cancelled or not to start,
    // and with "Connection Failed" when it could not be reached.
    bool ReachOffice(bool mayStart);
    bool FindTextDocument();
    // FindTextDocument with the office's errors as "none found".
    bool HasTextDocument();
    bool OpenNewDocument();
    void DropConnection();
    // The ruby at the view cursor's start selected from a word start.
    void SelectAnnotatedChars();

    QString m_url;
    std::unique_ptr<TWriterUno> m_uno;
    std::unique_ptr<TRtfTransfer> m_transfer;
};
