#pragma once
// An office as the program finds it, for the tests of what the program
// offers: a program folder of the test's own with a soffice that does
// nothing and, when asked, the generic VCL plugin (an office with a user
// interface), put first on the PATH; and the session's display variables.
// The office states its product name and version (bootstraprc's
// ProductKey) when given one.
// Everything is put back when the object goes.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

class TFakeOffice {
public:
    // UserInterface: the office has its windows' plugin; Display: the value
    // of DISPLAY (WAYLAND_DISPLAY is emptied).
    TFakeOffice(bool UserInterface, const char* Display, const char* ProductKey = nullptr)
    {
        QFile soffice(m_dir.filePath(QStringLiteral("soffice")));
        if (soffice.open(QIODevice::WriteOnly))
            soffice.write("#!/bin/sh\nexit 0\n");
        soffice.close();
        soffice.setPermissions(soffice.permissions() | QFileDevice::ExeOwner);
        if (UserInterface) {
            QFile plugin(m_dir.filePath(QStringLiteral("libvclplug_genlo.so")));
            plugin.open(QIODevice::WriteOnly);
        }
        if (ProductKey) {
            QFile bootstrap(m_dir.filePath(QStringLiteral("bootstraprc")));
            if (bootstrap.open(QIODevice::WriteOnly))
                bootstrap.write(QByteArray("[Bootstrap]\nInstallMode=<installmode>\nProductKey=") + ProductKey
                                + "\nUserInstallation=$SYSUSERCONFIG/libreoffice/4\n");
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()));
        qputenv("DISPLAY", Display);
        qputenv("WAYLAND_DISPLAY", "");
    }
    ~TFakeOffice()
    {
        for (const TVariable& variable : m_kept)
            if (variable.Set)
                qputenv(variable.Name, variable.Value);
            else
                qunsetenv(variable.Name);
    }
    TFakeOffice(const TFakeOffice&) = delete;
    TFakeOffice& operator=(const TFakeOffice&) = delete;

private:
    struct TVariable {
        const char* Name;
        bool Set;
        QByteArray Value;
    };
    static TVariable Kept(const char* Name) { return {Name, qEnvironmentVariableIsSet(Name), qgetenv(Name)}; }

    const TVariable m_kept[3] = {Kept("PATH"), Kept("DISPLAY"), Kept("WAYLAND_DISPLAY")};
    QTemporaryDir m_dir;
};
