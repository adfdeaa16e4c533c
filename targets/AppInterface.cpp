/*
 * Gives the answers of a target that does nothing, and makes the target object for a kind code.
 * The base operations return neutral values, so a kind overrides just what it supports and
 * TDummyApp can stand in where a null pointer would need testing. CreateTargetApp and
 * TargetKindAvailable both look at the same replaceable factory first, so a replaced factory
 * governs creation and availability together.
 */
#include "targets/AppInterface.h"
#include "targets/owneditor/BWDocApp.h"
#include "targets/word/UnavailableWordApp.h"
#include "targets/word/Word2000App.h"
#include "targets/writer/OpenOffice3App.h"
#include "targets/writer/WriterRules.h"

namespace {

// The static inside the function is built on first use, so a call made while other globals are
// still being constructed finds a valid, empty function.
TTargetAppFactory& Factory()
{
    static TTargetAppFactory factory;
    return factory;
}

}  // namespace

// ---- Base answers: no target ----

bool TTargetApp::NeedsSpaceBefore(QChar)
{
    return false;
}

bool TTargetApp::GetScreenUpdating()
{
    return false;
}

void TTargetApp::SetScreenUpdating(bool) {}

int TTargetApp::SelectNextChineseRun(bool, bool, QString&, IWordRange*&)
{
    return 0;
}

int TTargetApp::SelectNextOtherRun(bool, bool, bool&, QString&, IWordRange*&, int, bool)
{
    return 0;
}

void TTargetApp::WriteConvertedWords(TWordInfo*, int, bool, bool, bool, const TBWDocFormat&, const TBWDocFormat&,
                                     const QString&, const QString&, IWordRange*)
{
}

void TTargetApp::InsertFormattedText(const QString&, const TBWFont&) {}

void TTargetApp::ReplaceFullWidthAscii() {}

void TTargetApp::ReplacePunctuationForReadings() {}

quint8 TTargetApp::ReadAnnotationField(IWordField*, TWordInfo&, int, int, int, bool)
{
    return 255;
}

int TTargetApp::TargetKind()
{
    return tkNone;
}

bool TTargetApp::ConnectTarget(bool)
{
    return false;
}

// The names are left untouched; -1 is the index of no document, where 0 would point at a first
// one.
int TTargetApp::ListDocuments(QStringList&)
{
    return -1;
}

void TTargetApp::SetWindowBounds(int, int, int, int, bool) {}

bool TTargetApp::DetectDocumentFormat(TBWDocFormat&, const QString&, bool)
{
    return false;
}

quint8 TTargetApp::DetectScript(quint8 defaultScript)
{
    return defaultScript;
}

void TTargetApp::ApplyLineBreakRules() {}

int TTargetApp::ConvertSelection(const TBWDocFormat&, const TBWDocFormat&, const QString&, bool, bool, quint8, bool)
{
    return 0;
}

int TTargetApp::ConvertReadingsOnly(IWordRange*, quint8, bool, quint8)
{
    return 0;
}

bool TTargetApp::ExtendSelectionToParagraphs()
{
    return false;
}

void TTargetApp::DeleteSelection() {}
void TTargetApp::MergeAnnotatedWords(bool) {}
void TTargetApp::SplitAnnotatedWord() {}
void TTargetApp::MergeSuffix() {}
void TTargetApp::BreakParagraph() {}
void TTargetApp::GotoNextWord() {}
void TTargetApp::GotoPreviousWord() {}

bool TTargetApp::InsertDictionaryEntry(int, const QString&)
{
    return false;
}

bool TTargetApp::GetCurrentWord(TWordInfo&)
{
    return false;
}

bool TTargetApp::PickFormat(TBWFont&, TBWFont&, TBWFont&)
{
    return false;
}

void TTargetApp::CollapseSelection(bool) {}

void TTargetApp::SpaceSelectedText() {}

// A factory that has been set takes over all codes, the own editor's included. Without one, a code
// that matches none of the three kinds, such as 0 or 9, ends in a TDummyApp.
std::unique_ptr<TTargetApp> CreateTargetApp(int kind)
{
    if (Factory())
        return Factory()(kind);
    if (kind == tkOwnEditor)
        return std::make_unique<TBWDocApp>();
    if (kind == tkMSWord)
        return std::make_unique<TWord2000App>();
    if (kind == tkWriter)
        return std::make_unique<TOpenOffice3App>(DefaultOfficeUrl());
    return std::make_unique<TDummyApp>();
}

void SetTargetAppFactory(TTargetAppFactory factory)
{
    Factory() = std::move(factory);
}

// An empty text means available, so a refusal depends on the reason functions returning some text.
// The caller's string is overwritten on success too, which clears a reason left from an earlier
// call.
bool TargetKindAvailable(int kind, QString* reason)
{
    QString why;
    if (Factory())
        why.clear();
    else if (kind == tkMSWord && !WordApplicationAvailable())
        why = WordUnavailableReason();
    else if (kind == tkWriter && !WriterTargetAvailable())
        why = WriterUnavailableReason();
    if (reason)
        *reason = why;
    return why.isEmpty();
}
