// Connecting the Writer target to a real headless office: the process and
// its ids, the socket and the default pipe, the text document found (or
// created on request), followed across documents and office restarts.
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <com/sun/star/frame/XFrame.hpp>

#include "targets/writer/WriterRules.h"
#include "tests/support/OfficeFixture.h"
#include "tests/support/ScriptedMessageBox.h"

using namespace css;

namespace {

class WriterConnectTest : public TOfficeTest {};

bool SameDocument(const uno::Reference<frame::XModel>& a, const uno::Reference<frame::XModel>& b)
{
    return uno::Reference<uno::XInterface>(a, uno::UNO_QUERY) == uno::Reference<uno::XInterface>(b, uno::UNO_QUERY);
}

}  // namespace

TEST_F(WriterConnectTest, TheOfficeRunsAsTwoRecordedProcessesAndTheSocketAnswers)
{
    ASSERT_GT(m_office.Pid(), 0);
    EXPECT_TRUE(TOfficeProcess::ProcessRuns(m_office.Pid()));
    EXPECT_TRUE(TOfficeProcess::ProcessRuns(m_office.OfficePid()));
    EXPECT_TRUE(TOfficeProcess::ChildPids(m_office.Pid()).contains(m_office.OfficePid()));
    EXPECT_TRUE(m_office.Url().startsWith(QStringLiteral("uno:socket,host=127.0.0.1,port=")));
    EXPECT_TRUE(OfficeAnswers(m_office.Url()));
    // --nodefault: nothing to work on, and nothing is asked without askUser.
    TScopedMessageBoxScript boxes;
    EXPECT_FALSE(m_app->ConnectTarget(false));
    EXPECT_TRUE(boxes.Script().Shown().isEmpty());
    const uno::Reference<frame::XModel> document = NewDocument();
    EXPECT_TRUE(m_app->ConnectTarget(false));
    EXPECT_TRUE(SameDocument(m_app->Uno()->Document, document));
    CloseDocument(document);
}

TEST_F(WriterConnectTest, AMissingDocumentIsCreatedOnlyWhenTheUserAgrees)
{
    for (const int answer : {idNo, idCancel}) {
        TScopedMessageBoxScript boxes({answer});
        EXPECT_FALSE(m_app->ConnectTarget(true));
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_EQ(boxes.Script().Shown().first().Caption, QStringLiteral("Create New Document"));
    }
    TScopedMessageBoxScript boxes({idYes});
    ASSERT_TRUE(m_app->ConnectTarget(true));
    m_app->InsertText(QStringLiteral("new"), TBWFont());
    EXPECT_EQ(DocumentText(m_app->Uno()->Document), QStringLiteral("new"));
    CloseDocument(m_app->Uno()->Document);
}

TEST_F(WriterConnectTest, EveryCommandFollowsTheCurrentTextDocument)
{
    const uno::Reference<frame::XModel> first = NewDocument();
    const uno::Reference<frame::XModel> second = NewDocument();
    Activate(first);
    ASSERT_TRUE(m_app->ConnectTarget(false));
    m_app->InsertText(QStringLiteral("one"), TBWFont());
    Activate(second);
    ASSERT_TRUE(m_app->ConnectTarget(false));
    m_app->InsertText(QStringLiteral("two"), TBWFont());
    EXPECT_EQ(DocumentText(first), QStringLiteral("one"));
    EXPECT_EQ(DocumentText(second), QStringLiteral("two"));

    // A spreadsheet in front: the text document behind it is chosen and
    // brought to the front.
    // (A visible Calc document crashes the headless LibreOffice 7.4; a
    // hidden one activated is current all the same.)
    const uno::Reference<frame::XModel> sheet = NewDocument("private:factory/scalc", true);
    Activate(sheet);
    ASSERT_TRUE(SameDocument(uno::Reference<frame::XModel>(m_uno.Desktop->getCurrentComponent(), uno::UNO_QUERY),
                             sheet));
    ASSERT_TRUE(m_app->ConnectTarget(false));
    const uno::Reference<frame::XModel> chosen = m_app->Uno()->Document;
    EXPECT_TRUE(SameDocument(chosen, first) || SameDocument(chosen, second));
    EXPECT_TRUE(chosen->getCurrentController()->getFrame()->isActive());
    for (const auto& document : {sheet, second, first})
        CloseDocument(document);
}

TEST_F(WriterConnectTest, AnOfficeEndedAndStartedAgainIsFoundByTheNextCommand)
{
    const QString url = m_office.Url();
    NewDocument();
    ASSERT_TRUE(m_app->ConnectTarget(false));
    EndOffice();
    // Nothing answers: no start without askUser, and no message.
    {
        TScopedMessageBoxScript boxes;
        EXPECT_FALSE(m_app->ConnectTarget(false));
        EXPECT_TRUE(boxes.Script().Shown().isEmpty());
    }
    StartOffice(url);
    const uno::Reference<frame::XModel> document = NewDocument();
    ASSERT_TRUE(m_app->ConnectTarget(false));
    m_app->InsertText(QStringLiteral("again"), TBWFont());
    EXPECT_EQ(DocumentText(document), QStringLiteral("again"));
    CloseDocument(document);
}

// The factory's target, through the default pipe of the user's login.
TEST_F(WriterConnectTest, TheFactoryConnectsThroughTheDefaultPipe)
{
    EndOffice();
    qputenv("LOGNAME", QStringLiteral("bw-test-%1").arg(QCoreApplication::applicationPid()).toUtf8());
    StartOffice(DefaultOfficeUrl());
    const std::unique_ptr<TTargetApp> target = CreateTargetApp(tkWriter);
    ASSERT_EQ(target->TargetKind(), tkWriter);
    const uno::Reference<frame::XModel> document = NewDocument();
    ASSERT_TRUE(target->ConnectTarget(false));
    target->InsertText(QStringLiteral("pipe"), TBWFont());
    EXPECT_EQ(DocumentText(document), QStringLiteral("pipe"));
    CloseDocument(document);
}
