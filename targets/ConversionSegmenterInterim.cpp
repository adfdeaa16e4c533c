// Interim: a greedy longest match that lets the callers run until the
// conversion segmenter proper replaces this file.
#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/SortOrderTypes.h"
#include "targets/AppInterface.h"
#include "targets/WordInfoClear.h"
#include "dictionary/annotation/WordInfoFilling.h"
#include "dictionary/chardata/WordByChars.h"
int TTargetApp::SegmentForConversion(TWordInfo* words, int count, bool, bool, const TBWDocFormat& target,
                                     const TBWDocFormat& source, const QString&, const QString&, const QString& t)
{
    QString text = t;
    const int order = SortOrderForCharSet(source.Script);
    while (!text.isEmpty() && count < MaxConversionWords) {
        // Tries up to ten characters and shortens from the right; the cap by the text's size keeps
        // len within what is left. At length 1 the loop stops without asking the dictionary, so
        // one character is taken even when it is no headword and the outer loop is sure to
        // advance.
        int len = qMin<int>(10, text.size());
        int pos = 0;
        for (; len > 1; --len)
            if (GetDictionary()->FindHeadword(text.left(len), order, pos))
                break;
        TWordInfo& w = words[count++];
        ClearWordInfo(w);
        // Script - 1 picks the record, so the source needs a script of at least 1; 0 would index
        // before the array.
        w.Items[source.Script - 1].Text = text.left(len);
        if (!FillWordInfo(w, -1, source, target, 0, {}, {}, {}))
            FillWordInfoByChars(w, source, target, {}, {});
        text.remove(0, len);
    }
    return count;
}
bool TTargetApp::ResegmentFieldWords(TWordInfo*, int&, bool, const TBWDocFormat&, const TBWDocFormat&, const QString&, const QString&, int) { return false; }
