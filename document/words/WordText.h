#pragma once
// The texts of a word: a four-byte handle to a text kept once for all the
// words that hold it (see SharedTable.h). It reads as the text it holds,
// with the few reading members of QString that words are asked for, and
// is set by assigning a text. Equal texts hold equal handles.
#include <QList>
#include <QString>
#include <string>

#include "document/words/SharedTable.h"

// The table of the texts of all words, made before main and never freed:
// words freed late at exit still give their texts back to it.
inline TSharedTable<QString>* const WordTexts = new TSharedTable<QString>(QString());
inline TSharedTable<QString>& WordTextTable() { return *WordTexts; }

class TWordText : public TSharedValue<QString, &WordTextTable> {
public:
    using TSharedValue::TSharedValue;
    using TSharedValue::operator=;

    const QString& Text() const noexcept { return Get(); }

    bool isEmpty() const noexcept { return Get().isEmpty(); }
    bool isNull() const noexcept { return Get().isNull(); }
    qsizetype size() const noexcept { return Get().size(); }
    qsizetype length() const noexcept { return Get().size(); }
    QChar at(qsizetype Index) const { return Get().at(Index); }
    QChar operator[](qsizetype Index) const { return Get()[Index]; }
    QChar front() const { return Get().front(); }
    QChar back() const { return Get().back(); }
    template <typename Arg>
    bool startsWith(const Arg& Text) const
    {
        return Get().startsWith(Text);
    }
    template <typename Arg>
    bool endsWith(const Arg& Text) const
    {
        return Get().endsWith(Text);
    }
    template <typename Arg>
    bool contains(const Arg& Text) const
    {
        return Get().contains(Text);
    }
    QString left(qsizetype Count) const { return Get().left(Count); }
    QString right(qsizetype Count) const { return Get().right(Count); }
    QString mid(qsizetype From, qsizetype Count = -1) const { return Get().mid(From, Count); }
    QString chopped(qsizetype Count) const { return Get().chopped(Count); }
    QString toLower() const { return Get().toLower(); }
    QList<uint> toUcs4() const { return Get().toUcs4(); }
    std::string toStdString() const { return Get().toStdString(); }

    friend bool operator==(const TWordText& A, const TWordText& B) noexcept { return A.SameAs(B); }
    friend bool operator==(const TWordText& A, const QString& B) noexcept { return A.Get() == B; }
    friend bool operator==(const TWordText& A, QLatin1StringView B) noexcept { return A.Get() == B; }
    friend bool operator==(const TWordText& A, QStringView B) noexcept { return QStringView(A.Get()) == B; }
    friend bool operator==(const TWordText& A, const char16_t* B) noexcept { return A.Get() == B; }
};
