#pragma once
// A paragraph style as the lines of its file section, in the file's key
// order. The same lines serve the [Paragraph style N] sections and the
// inline overrides, which keep only the lines that differ from the style.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <unordered_map>

#include "foundation/DocumentRecords.h"

class TBWIniFile;

// The font texts of one save: the overrides of a long document repeat a
// few fonts thousands of times.
class TFontTextCache {
public:
    const QString& Text(const TBWFont& Font, bool Full);

private:
    struct THash {
        size_t operator()(const TBWFont& Font) const;
    };
    std::unordered_map<TBWFont, QString, THash> m_texts[2];
};

// "key=value" lines of the record, values as the ini part keeps them.
QStringList ParStyleLines(const TBWParStyle& Style, TFontTextCache* Fonts = nullptr);

// The lines of the written style sections, read from the ini once per
// style while the word lines of one save are written.
struct TParStyleLineCache {
    explicit TParStyleLineCache(const TBWIniFile& Ini) : Ini(Ini) {}
    const QSet<QString>& StyleLines(int StyleIndex);

    const TBWIniFile& Ini;
    QHash<int, QSet<QString>> Lines;
    TFontTextCache Fonts;
};

// "{" + the differing lines joined by ";" + "}", each item quoted where it
// holds a blank, a control character, a double quote or ";"; empty when
// nothing differs.
QString OverrideText(const TBWParStyle& Override, const QSet<QString>& StyleLines, TFontTextCache* Fonts = nullptr);
// The items of an override text, unquoted.
QStringList SplitOverrideItems(const QString& Text);
