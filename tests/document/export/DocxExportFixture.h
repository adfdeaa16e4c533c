#pragma once
// Exports the current document as DOCX into a scratch folder and reads the
// parts back.
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/files/ZipArchive.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/ScriptedMessageBox.h"

class DocxExportTest : public DocumentTest {
protected:
    QTemporaryDir Dir;

    QString PackagePath() const { return Dir.filePath(u"out.docx"_s); }

    // Exports and returns the parts by name, in archive order (Names).
    QMap<QString, QString> Export()
    {
        TScopedMessageBoxScript boxes;
        EXPECT_TRUE(Doc().ExportDocx(PackagePath(), ColorUnset, -1));
        EXPECT_TRUE(boxes.Script().Shown().isEmpty());
        TZipReader zip;
        EXPECT_TRUE(zip.Open(PackagePath()));
        Names = zip.MemberNames();
        QMap<QString, QString> parts;
        for (int i = 0; i < Names.size(); ++i) {
            QByteArray data;
            EXPECT_TRUE(zip.ReadMember(i, data, 1 << 26));
            parts.insert(Names[i], QString::fromUtf8(data));
        }
        return parts;
    }

    // The body of word/document.xml between <w:body> and <w:sectPr>.
    QString Body()
    {
        const QString document = Export().value(u"word/document.xml"_s);
        const qsizetype start = document.indexOf(u"<w:body>"_s) + 8;
        return document.mid(start, document.indexOf(u"<w:sectPr>"_s) - start);
    }

    // A document of characters with readings, shown as the given lines.
    void ShowLines(qint8 chars, quint8 rom, int defSlot)
    {
        Doc().OutputChars = chars;
        Doc().OutputRom = rom;
        Doc().OutputDefLang = defSlot;
        if (defSlot > 0)
            Doc().DefLanguages[defSlot - 1] = u"English"_s;
    }

    QStringList Names;
};
