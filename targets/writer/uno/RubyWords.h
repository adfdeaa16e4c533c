#pragma once
// Writer's word moves, taking a ruby whole. Writer breaks a run of Chinese
// characters into words by its own dictionary, so one annotated word (a
// ruby over all its characters, as a merge makes it) may be two words or
// more to Writer; these moves never stop inside a ruby. Each moves the
// cursor as XWordCursor's move of the same name and answers as it does.
#include <com/sun/star/text/XTextCursor.hpp>

bool GotoStartOfRubyWord(const css::uno::Reference<css::text::XTextCursor>& Cursor, bool Expand);
bool GotoEndOfRubyWord(const css::uno::Reference<css::text::XTextCursor>& Cursor, bool Expand);
// To the next word's start; out of the ruby the cursor is in, to the first
// word's start after that ruby.
bool GotoNextRubyWord(const css::uno::Reference<css::text::XTextCursor>& Cursor);
bool GotoPreviousRubyWord(const css::uno::Reference<css::text::XTextCursor>& Cursor);
