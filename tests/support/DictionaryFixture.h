#pragma once
// A dictionary made from a handful of words through StoreWord, for the
// dictionary tests and the tests of the code built on the dictionary.
//
//   auto dict = MakeDictionary({
//       {"你好", "你好", "ni3 hao3", "nei5 hou2", {Def("hello"), Def("hallo", 2)}},
//       {"中国", "中國", "Zhong1 guo2", "Jung1 gwok3", {}},
//   });
#include <QString>
#include <initializer_list>
#include <memory>

#include "dictionary/DictionaryClass.h"

struct TFixtureWord {
    QString Simplified;
    QString Traditional;
    QString Pinyin;
    QString Cantonese;
    TDefsDataArray Defs;
};

inline TDefsData Def(const QString& text, quint8 language = 1, const QString& notes = QString())
{
    TDefsData def;
    def.Text = text;
    def.Notes = notes;
    def.Language = language;
    return def;
}

inline TChinWordData WordData(const QString& simplified, const QString& traditional, const QString& pinyin,
                              const QString& cantonese)
{
    TChinWordData word;
    word.Simplified = simplified;
    word.Traditional = traditional;
    word.Pinyin = pinyin;
    word.Cantonese = cantonese;
    return word;
}

// Stores the words as new entries, in order (entry k is the k-th word), as
// the entry editor does, then rebuilds the record index.
inline void AddWords(TDictionary& dict, std::initializer_list<TFixtureWord> words)
{
    for (const TFixtureWord& w : words)
        dict.StoreWord(-1, WordData(w.Simplified, w.Traditional, w.Pinyin, w.Cantonese), 0, false, 3, w.Defs);
    dict.RebuildRecordIndex(dict.GetEntryCount(), 0);
}

inline std::unique_ptr<TDictionary> MakeDictionary(std::initializer_list<TFixtureWord> words)
{
    auto dict = std::make_unique<TDictionary>();
    dict->Languages = QStringList{QStringLiteral("English=1"), QStringLiteral("German=2")};
    dict->PartsOfSpeech = QStringList{QStringLiteral("- (-)=0")};
    dict->Categories = QStringList{QStringLiteral("- (-)=0")};
    AddWords(*dict, words);
    return dict;
}
