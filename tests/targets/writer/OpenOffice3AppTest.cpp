// The Writer target where no office answers: the factory makes it, a
// command that may not start an office ends silently, and one that may but
// finds no soffice tells the user.
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/Global.h"

#include "targets/writer/OfficeProcess.h"
#include "targets/writer/OpenOffice3App.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

// A port on 127.0.0.1 nobody listens on.
const QString Nowhere = QStringLiteral("uno:socket,host=127.0.0.1,port=9;urp;StarOffice.ComponentContext");

// No soffice on the PATH for the life of the object.
class TNoOfficeOnPath {
public:
    TNoOfficeOnPath() : m_path(qgetenv("PATH")) { qputenv("PATH", "/nonexistent"); }
    ~TNoOfficeOnPath() { qputenv("PATH", m_path); }

private:
    QByteArray m_path;
};

}  // namespace

TEST(OpenOffice3App, TheFactoryMakesTheWriterKind)
{
    SetTargetAppFactory({});
    const std::unique_ptr<TTargetApp> target = CreateTargetApp(tkWriter);
    ASSERT_NE(dynamic_cast<TOpenOffice3App*>(target.get()), nullptr);
    EXPECT_EQ(target->TargetKind(), tkWriter);
    EXPECT_TRUE(static_cast<TOpenOffice3App*>(target.get())->Url().startsWith(QStringLiteral("uno:pipe,name=brushwell-")));
}

TEST(OpenOffice3App, NoOfficeMeansSilenceOrConnectionFailed)
{
    TOpenOffice3App target(Nowhere);
    TNoOfficeOnPath noOffice;
    {
        TScopedMessageBoxScript boxes;
        EXPECT_FALSE(target.ConnectTarget(false));
        EXPECT_TRUE(boxes.Script().Shown().isEmpty());
    }
    TScopedMessageBoxScript boxes({idOk});
    EXPECT_FALSE(target.ConnectTarget(true));
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown().first().Caption, QStringLiteral("Connection Failed"));
    EXPECT_EQ(boxes.Script().Shown().first().Text,
              QStringLiteral("Brushwell could not connect to LibreOffice Writer.\rPlease ensure that LibreOffice Writer is "
                             "installed correctly on your computer"));
    // Nothing connected: the buffer stays for nobody, and nothing is put.
    target.Builder.AppendRun(QStringLiteral("x"), TBWFont(), false, {});
    EXPECT_FALSE(target.CommitBuffer());
    EXPECT_EQ(target.Builder.PlainText, QStringLiteral("x"));
    QString error;
    EXPECT_FALSE(TOfficeProcess::StartForUser(Nowhere, error));
    EXPECT_EQ(error, OfficeMissingMessage());
}

#ifdef BW_HAS_UNO
// An office started for the user that does not answer yet: the wait can be
// cancelled, which ends the command without a message.
TEST(OpenOffice3App, TheWaitForAStartedOfficeCanBeCancelled)
{
    TOpenOffice3App target(Nowhere);
    int starts = 0;
    TOfficeProcess::SetUserStarter([&](const QString& Url, QString&) {
        ++starts;
        EXPECT_EQ(Url, Nowhere);
        return true;
    });
    QTimer cancel;
    cancel.setInterval(0);
    QObject::connect(&cancel, &QTimer::timeout, [] { ProgressCancelled = true; });
    cancel.start();
    TScopedMessageBoxScript boxes;
    EXPECT_FALSE(target.ConnectTarget(true));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(boxes.Script().Shown().isEmpty());
    TOfficeProcess::SetUserStarter({});
}
#endif
