#pragma once
// What the export and print commands share: the window disabled while
// they run, the question that opens an exported file, and the message of
// a document without words.
#include <QPointer>
#include <QString>
#include <QWidget>

// Disables Window for the life of the object and enables it again on
// every path out of the command.
class TWindowDisabled {
public:
    explicit TWindowDisabled(QWidget* Window) : m_window(Window) { m_window->setEnabled(false); }
    ~TWindowDisabled()
    {
        if (m_window)
            m_window->setEnabled(true);
    }
    TWindowDisabled(const TWindowDisabled&) = delete;
    TWindowDisabled& operator=(const TWindowDisabled&) = delete;

private:
    QPointer<QWidget> m_window;
};

// "Do you wish to open the exported document?", after Note when there is
// one (what the file lacks); Yes opens FileName with the desktop's
// program for it.
void OfferToOpenExport(QWidget* Owner, const QString& FileName, const QString& Note = QString());
// Opens FileName with the desktop's program for it; where none opens it,
// or it could not be started, the user is told under Caption.
void OpenWithDesktopProgram(QWidget* Owner, const QString& FileName, const QString& Caption);
// What a PDF file the user stopped and kept lacks: the pages after Kept
// of Total.
QString PartialPdfNote(int Kept, int Total);
// True, after telling the user, when the current document has no words.
bool RefuseEmptyDocument(QWidget* Owner, const QString& Caption);
