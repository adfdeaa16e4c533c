#pragma once
// A headless LibreOffice for one test, and the UNO calls the tests make on
// their own side of it: new Writer documents, their text and rubies, and
// closing them. The office is a child process with a private profile in
// the test's scratch folder; it is ended by its recorded process ids (the
// started oosplash and its soffice.bin), and the fixture checks that both
// are gone. The Writer target under test connects to the same office.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "targets/writer/OfficeProcess.h"
#include "targets/writer/OpenOffice3App.h"
#include "targets/writer/uno/WriterUno.h"

class TOfficeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the office (again) at Url, or on a new port when Url is empty.
    void StartOffice(const QString& Url = QString());
    // Ends the office by its ids and checks that both processes are gone.
    void EndOffice();

    // A new Writer document (Hidden: none of them is made current by its
    // own loading), or another component by its factory URL
    // ("private:factory/scalc").
    css::uno::Reference<css::frame::XModel> NewDocument(const char* Factory = "private:factory/swriter",
                                                        bool Hidden = false);
    // A document loaded from a file, hidden.
    css::uno::Reference<css::frame::XModel> LoadDocument(const QString& Path);
    void CloseDocument(const css::uno::Reference<css::frame::XModel>& Document);
    // The document's body text; paragraphs joined by "\n".
    QString DocumentText(const css::uno::Reference<css::frame::XModel>& Document);
    // The base and ruby texts over the whole body (rubies only); the view
    // cursor is left at the end.
    QList<TRubyText> DocumentRubies(const css::uno::Reference<css::frame::XModel>& Document);
    // The view selection of the document's controller.
    css::uno::Reference<css::text::XTextViewCursor> View(const css::uno::Reference<css::frame::XModel>& Document);
    // Places the view cursor: characters From..To (0-based) of the body
    // text selected, From alone for a caret.
    void Select(const css::uno::Reference<css::frame::XModel>& Document, int From, int To = -1);
    QString Selected(const css::uno::Reference<css::frame::XModel>& Document);
    // Text typed at the view cursor (replacing its selection).
    void Type(const css::uno::Reference<css::frame::XModel>& Document, const QString& Text);
    // Makes Document the current component, as the user clicking into it.
    void Activate(const css::uno::Reference<css::frame::XModel>& Document);

    QTemporaryDir m_dir;
    TOfficeProcess m_office;
    // The test's own connection to the office.
    TWriterUno m_uno;
    std::unique_ptr<TOpenOffice3App> m_app;
};
