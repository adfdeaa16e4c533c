/*
 * Overloads GoogleTest's PrintTo hook, chosen by argument type, so that a failed comparison shows
 * quoted text, hex bytes or a code unit.
 */
#pragma once
// Readable GoogleTest failure messages for Qt text types.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << "bytes \"" << bytes.toHex(' ').toStdString() << '"';
}

// Pads to four hex digits: 'A' prints as U+0041.
inline void PrintTo(QChar ch, std::ostream* os)
{
    *os << "U+" << QString::number(ch.unicode(), 16).rightJustified(4, u'0').toUpper().toStdString();
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            *os << ", ";
        PrintTo(list[i], os);
    }
    *os << ']';
}
