#pragma once
// The document's cache of measured texts: a text (ideographs already made
// one character) in one font and side correction, and its full extent.
// It lives as long as the document; its keys are small structs, never
// long strings built per call.
#include <QHash>
#include <QSize>
#include <QString>

struct TMeasureKey {
    QString Text;
    QString Face;
    int Points = 0;
    bool Bold = false;
    bool Italic = false;
    bool AdjustSides = false;

    bool operator==(const TMeasureKey&) const = default;
};

inline size_t qHash(const TMeasureKey& Key, size_t Seed = 0)
{
    return qHashMulti(Seed, Key.Text, Key.Face, Key.Points, Key.Bold, Key.Italic, Key.AdjustSides);
}

using TMeasureCache = QHash<TMeasureKey, QSize>;
