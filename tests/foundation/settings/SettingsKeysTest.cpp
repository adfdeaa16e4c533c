// The document of the settings file lists the keys of the settings table
// as they are.
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "foundation/settings/SettingsKeys.h"
#include "platform/files/TextFile.h"
#include "tests/support/SourceFolder.h"

namespace {

QString TypeName(TSettingType type)
{
    switch (type) {
    case stBoolean:
        return "Boolean";
    case stInteger:
        return "integer";
    case stText:
        return "text";
    case stLetter:
        return "letter";
    }
    return QString();
}

QString DefaultText(const TSettingKey& key)
{
    if (key.Default.Computed)
        return "worked out when read";
    if (key.Type == stBoolean || key.Type == stInteger)
        return '`' + QString::number(key.Default.Number) + '`';
    const QString text = QString::fromUtf8(key.Default.Text);
    return text.isEmpty() ? QStringLiteral("empty") : '`' + text + '`';
}

QString StartText(TSettingStart start)
{
    return start == ssBack ? "read, written back" : start == ssRead ? "read" : "-";
}

// The row of the key table in SettingsFileFormat.md that describes key.
QString DocumentRow(const TSettingKey& key)
{
    return QStringList{"", key.Section, key.Key, TypeName(key.Type), DefaultText(key), StartText(key.Start), ""}.join(" | ").trimmed();
}

// The rows of the first table under the heading "## Keys", without its
// header and rule.
QStringList DocumentedRows(const QString& fileName)
{
    QStringList lines;
    if (!ReadTextFileLines(fileName, lines))
        return {};
    qsizetype i = lines.indexOf("## Keys");
    if (i < 0)
        return {};
    while (++i < lines.size() && !lines[i].startsWith(u'|')) {
    }
    QStringList rows;
    for (; i < lines.size() && lines[i].startsWith(u'|'); ++i)
        rows.append(lines[i]);
    return rows.mid(2);
}

} // namespace

TEST(SettingsKeysTest, FileFormatDocumentListsEveryKeyOfTheTable)
{
    const QString document = ProjectSourceFolder() + "/foundation/settings/SettingsFileFormat.md";
    ASSERT_TRUE(QFileInfo::exists(document)) << document.toStdString();
    QStringList expected;
    for (const TSettingKey& key : SettingKeys)
        expected.append(DocumentRow(key));
    const QStringList documented = DocumentedRows(document);
    // The document may order its rows as it likes.
    QStringList missing;
    for (const QString& row : expected)
        if (!documented.contains(row))
            missing.append(row);
    QStringList extra;
    for (const QString& row : documented)
        if (!expected.contains(row))
            extra.append(row);
    EXPECT_TRUE(missing.isEmpty()) << "rows missing from " << document.toStdString() << ":\n" << missing.join('\n').toStdString();
    EXPECT_TRUE(extra.isEmpty()) << "rows of " << document.toStdString() << " that the table does not hold:\n"
                                 << extra.join('\n').toStdString();
    EXPECT_EQ(documented.size(), expected.size());
}
