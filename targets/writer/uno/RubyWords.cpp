#include "targets/writer/uno/RubyWords.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextRangeCompare.hpp>
#include <com/sun/star/text/XWordCursor.hpp>

using namespace css;

namespace {

uno::Reference<text::XWordCursor> RubyWordCursor(const uno::Reference<text::XTextCursor>& Cursor)
{
    return uno::Reference<text::XWordCursor>(Cursor, uno::UNO_QUERY_THROW);
}

// 1 when A starts before B, 0 at the same place, -1 after (both in one
// text).
sal_Int16 CompareStarts(const uno::Reference<text::XTextRange>& A, const uno::Reference<text::XTextRange>& B)
{
    const uno::Reference<text::XTextRangeCompare> compare(A->getText(), uno::UNO_QUERY_THROW);
    return compare->compareRegionStarts(A, B);
}

bool StartsBefore(const uno::Reference<text::XTextRange>& A, const uno::Reference<text::XTextRange>& B)
{
    return CompareStarts(A, B) == 1;
}

// Where a ruby starts and ends: the empty portions Writer marks it with.
struct TRubySpan {
    uno::Reference<text::XTextRange> Start;
    uno::Reference<text::XTextRange> End;
};

// The ruby that Position lies inside (after its first character, before
// its end), or with AtStart also one that starts at Position, through the
// text portions of Position's paragraph.
bool RubyAround(const uno::Reference<text::XTextRange>& Position, TRubySpan& Span, bool AtStart = false)
{
    const uno::Reference<text::XParagraphCursor> paragraph(
        Position->getText()->createTextCursorByRange(Position), uno::UNO_QUERY_THROW);
    paragraph->gotoStartOfParagraph(false);
    paragraph->gotoEndOfParagraph(true);
    const uno::Reference<container::XEnumeration> paragraphs =
        uno::Reference<container::XEnumerationAccess>(paragraph, uno::UNO_QUERY_THROW)->createEnumeration();
    if (!paragraphs->hasMoreElements())
        return false;
    // A table has no portions and no ruby of its own.
    const uno::Reference<container::XEnumerationAccess> portionsOf(paragraphs->nextElement(), uno::UNO_QUERY);
    if (!portionsOf.is())
        return false;
    const uno::Reference<container::XEnumeration> portions = portionsOf->createEnumeration();
    uno::Reference<text::XTextRange> start;
    while (portions->hasMoreElements()) {
        const uno::Reference<beans::XPropertySet> portion(portions->nextElement(), uno::UNO_QUERY);
        if (!portion.is())
            continue;
        rtl::OUString type;
        portion->getPropertyValue(rtl::OUString::createFromAscii("TextPortionType")) >>= type;
        if (!type.equalsAscii("Ruby"))
            continue;
        // A range of its own: Writer's cursors take no portion as a range.
        const uno::Reference<text::XTextRange> mark =
            uno::Reference<text::XTextRange>(portion, uno::UNO_QUERY_THROW)->getStart();
        bool isStart = false;
        portion->getPropertyValue(rtl::OUString::createFromAscii("IsStart")) >>= isStart;
        if (isStart) {
            // The rubies come in order: one that starts later (or at
            // Position, unless asked for) holds nothing before it.
            const sal_Int16 order = CompareStarts(mark, Position);
            if (order < 0 || (order == 0 && !AtStart))
                return false;
            start = mark;
        } else if (start.is() && StartsBefore(Position, mark)) {
            Span = {start, mark};
            return true;
        }
    }
    return false;
}

}  // namespace

bool GotoStartOfRubyWord(const uno::Reference<text::XTextCursor>& Cursor, bool Expand)
{
    const bool moved = RubyWordCursor(Cursor)->gotoStartOfWord(Expand);
    TRubySpan ruby;
    if (!RubyAround(Cursor->getStart(), ruby))
        return moved;
    Cursor->gotoRange(ruby.Start, Expand);
    return true;
}

bool GotoEndOfRubyWord(const uno::Reference<text::XTextCursor>& Cursor, bool Expand)
{
    const bool moved = RubyWordCursor(Cursor)->gotoEndOfWord(Expand);
    TRubySpan ruby;
    if (!RubyAround(Cursor->getEnd(), ruby))
        return moved;
    Cursor->gotoRange(ruby.End, Expand);
    return true;
}

bool GotoNextRubyWord(const uno::Reference<text::XTextCursor>& Cursor)
{
    const uno::Reference<text::XTextRange> from = Cursor->getStart();
    // Each round passes one ruby, so the loop ends with the text.
    while (RubyWordCursor(Cursor)->gotoNextWord(false)) {
        TRubySpan ruby;
        if (!RubyAround(Cursor->getStart(), ruby))
            return true;
        // A word inside a ruby that starts after the cursor: the ruby is
        // the next word.
        if (StartsBefore(from, ruby.Start)) {
            Cursor->gotoRange(ruby.Start, false);
            return true;
        }
        // Past it: a word, or a ruby, that starts right there is next.
        Cursor->gotoRange(ruby.End, false);
        if (RubyWordCursor(Cursor)->isStartOfWord() || RubyAround(Cursor->getStart(), ruby, true))
            return true;
    }
    return false;
}

bool GotoPreviousRubyWord(const uno::Reference<text::XTextCursor>& Cursor)
{
    const bool moved = RubyWordCursor(Cursor)->gotoPreviousWord(false);
    TRubySpan ruby;
    if (moved && RubyAround(Cursor->getStart(), ruby))
        Cursor->gotoRange(ruby.Start, false);
    return moved;
}
