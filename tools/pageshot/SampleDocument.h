#pragma once
// A small document that shows what the painter draws: three-line words
// with tone colours, a heading kept with its paragraph, a bordered
// paragraph, a footnote and paragraph notes, line numbers and a header and
// footer of three parts.
class TBWDocument;

void FillSampleDocument(TBWDocument& Doc);
