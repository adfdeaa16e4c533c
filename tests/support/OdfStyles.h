#pragma once
// Reading the styles of an OpenDocument text as LibreOffice wrote it
// (content.xml, styles.xml or a flat file).
#include <QRegularExpression>
#include <QString>

// The text properties of a named automatic or common style.
inline QString StyleProperties(const QString& Document, const QString& Name)
{
    const QRegularExpression style(QStringLiteral("<style:style style:name=\"") + QRegularExpression::escape(Name) +
                                   QStringLiteral("\"[^>]*>\\s*<style:text-properties([^>]*)/>"));
    return style.match(Document).captured(1);
}

// One property of text properties, empty when absent.
inline QString Property(const QString& Properties, const QString& Name)
{
    return QRegularExpression(Name + QStringLiteral("=\"([^\"]*)\"")).match(Properties).captured(1);
}
