#pragma once
// The sort of the definitions of one language by their order keys
// (DefinitionOrderKey) in the collation of the user's locale, equal keys
// in definition order.
//
// The definitions are sorted by the primary keys of their order keys (see
// TPrimaryKeys), cut out of ASCII definitions without converting them. The
// first eight bytes of each primary key are held beside its definition, the
// rest is kept in chunks and read eight bytes at a time where the bytes
// before are equal. Only definitions whose primary keys tie may need their
// full collation keys, and most ties are settled without them.
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

#include <functional>
#include <memory>

class TDefinitionKeySort {
public:
    // Kind is the language kind of the definitions (lkEnglish ...); TextOf
    // gives the UTF-8 text of each definition numbered 1 to LastDef.
    TDefinitionKeySort(quint8 Kind, int LastDef, std::function<QByteArrayView(int)> TextOf);
    ~TDefinitionKeySort();
    TDefinitionKeySort(const TDefinitionKeySort&) = delete;
    TDefinitionKeySort& operator=(const TDefinitionKeySort&) = delete;

    // Room for Count definitions.
    void Reserve(int Count);
    // Adds a definition; they come in increasing numbers.
    void Add(int Def);
    // The definitions added, in order, after an unused element 0.
    QList<qint32> Sorted();

private:
    struct TState;
    std::unique_ptr<TState> m_state;
};
