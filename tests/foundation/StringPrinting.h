#pragma once
// Readable failure messages for Qt texts: the text itself, with control
// characters such as the #31 syllable boundary written as \xNN.
#include <ostream>

#include <QByteArray>
#include <QString>

inline void PrintTo(const QString& text, std::ostream* os)
{
    QString shown;
    for (QChar ch : text) {
        if (ch.unicode() < 0x20)
            shown += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QChar(u'0'));
        else
            shown += ch;
    }
    *os << '"' << shown.toStdString() << '"';
}

inline void PrintTo(const QByteArray& text, std::ostream* os)
{
    PrintTo(QString::fromLatin1(text), os);
}
