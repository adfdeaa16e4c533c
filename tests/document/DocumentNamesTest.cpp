// Every name the program's windows use of the document, words and word
// list is spelled here: a missing or misspelled name fails the build.
#include <gtest/gtest.h>

#include "document/Document.h"

namespace {

// Turns the use of a name into a compile-time check. Each list passes addresses of functions or
// fields to Count, whose parameter pack accepts differing types, and keeps the number of arguments
// as a constant. Since the types are deduced, a changed signature or field type goes unnoticed,
// while a name that is removed, renamed or made private stops the build. Classes and a
// constructor, which have no address to pass, are covered by the static assertions after the
// lists. The test at the end only reads the three constants.
template <typename... T>
constexpr int Count(T...)
{
    // The arguments are not read; only the length of the pack matters, so Count(&TBWWordList::Add,
    // &TBWWordList::Delete) is 2. They are pointers to members, so no document or word has to be
    // built to name them. A name listed twice counts twice, which does no harm because no exact
    // total is expected.
    return sizeof...(T);
}

// Functions and members whose address is taken.
constexpr int DocumentNames = Count(
    &FreeDocuments, &GetClipboardDocument, &GetCurrentDocument,
    &TBWDocument::AddDefLanguage, &TBWDocument::CountWordFrequencies, &TBWDocument::FindDefLanguage,
    &TBWDocument::FindParStyle, &TBWDocument::GetActiveToneColors, &TBWDocument::GetCaretMode,
    &TBWDocument::GetDefLanguageCount, &TBWDocument::GetDefLanguageName, &TBWDocument::GetDefLanguageUsed,
    &TBWDocument::GetFirstDefLanguage, &TBWDocument::GetNewStyleName, &TBWDocument::GetOutputDefLang,
    &TBWDocument::GetOutputDefLangAbbrev, &TBWDocument::GetOutputRomAbbrev, &TBWDocument::GetOutputScriptAbbrev,
    &TBWDocument::GetOutputScriptName, &TBWDocument::GetParStyle, &TBWDocument::GetParStyleCount,
    &TBWDocument::GetSelFirstWord, &TBWDocument::GetSelLastWord, &TBWDocument::GetSelWord,
    &TBWDocument::GetSelWordCount, &TBWDocument::HasCantoneseRom, &TBWDocument::HasColorOverrides,
    &TBWDocument::HasMandarinRom, &TBWDocument::HasScript, &TBWDocument::HasSelection,
    &TBWDocument::IsDefLanguageUsed, &TBWDocument::MoveCaretToStart, &TBWDocument::RemoveDefLanguage,
    &TBWDocument::ResetToNew, &TBWDocument::SaveDefaultLanguages, &TBWDocument::SelectAll,
    &TBWDocument::SelectNone, &TBWDocument::SelectParagraphs, &TBWDocument::SelectWord,
    &TBWDocument::SetAutoRefreshLinks, &TBWDocument::SetCaretMode, &TBWDocument::SetChineseMain,
    &TBWDocument::SetChineseSub, &TBWDocument::SetColorOverrides, &TBWDocument::SetCountFrequencies,
    &TBWDocument::SetDefaultParStyles, &TBWDocument::SetDualPDFOutput, &TBWDocument::SetExportLinks,
    &TBWDocument::SetFooterFont, &TBWDocument::SetFooterFromEdge, &TBWDocument::SetFooterText,
    &TBWDocument::SetHeaderFont, &TBWDocument::SetHeaderFromEdge, &TBWDocument::SetHeaderText,
    &TBWDocument::SetHeadFootDiffFirst, &TBWDocument::SetHeadFootDiffOddEven,
    &TBWDocument::SetHeadFootDiffSecond, &TBWDocument::SetHighlightUnchecked, &TBWDocument::SetLayoutDirty,
    &TBWDocument::SetLinkBorder, &TBWDocument::SetLinksDirty, &TBWDocument::SetMarginBottom,
    &TBWDocument::SetMarginLeft, &TBWDocument::SetMarginRight, &TBWDocument::SetMarginTop,
    &TBWDocument::SetMirrorMargins, &TBWDocument::SetNotesAtPageBottom, &TBWDocument::SetOutputChars,
    &TBWDocument::SetOutputDefLang, &TBWDocument::SetOutputInvertLines, &TBWDocument::SetOutputMonoColor,
    &TBWDocument::SetOutputRom, &TBWDocument::SetOutputToneColorsChin, &TBWDocument::SetOutputToneColorsRom,
    &TBWDocument::SetPaperHeight, &TBWDocument::SetPaperSize, &TBWDocument::SetPaperWidth,
    &TBWDocument::SetPortrait, &TBWDocument::SetPreviewZoom, &TBWDocument::SetPunctNextToMainText,
    &TBWDocument::SetReferencesBold, &TBWDocument::SetReferencesItalic, &TBWDocument::SetRomanization1,
    &TBWDocument::SetRomanization2, &TBWDocument::SetSaved, &TBWDocument::SetSegmentChinOnlyText,
    &TBWDocument::SetSelectionColor, &TBWDocument::SetSelectionTextColor, &TBWDocument::SetSelFirstWord,
    &TBWDocument::SetSelLastWord, &TBWDocument::SetShowCharNumbers, &TBWDocument::SetShowFullRomWithChin,
    &TBWDocument::SetShowLineNumbers, &TBWDocument::SetShowWordNumbers);

// A function listed here must not be overloaded. With a second overload, such as a const and a
// non-const form, the bare address no longer tells which one is meant, T cannot be deduced and the
// build fails although the name exists; a static_cast to the wanted signature picks one.
// Similarly, a member of the fields list below cannot become a bit-field or a reference, as
// neither can have a pointer to member.
constexpr int WordNames = Count(
    &TBWWord::Backspace, &TBWWord::AssignFormat, &TBWWord::CanBackspace, &TBWWord::ClearDefinitions,
    &TBWWord::GetDefinition, &TBWWord::GetGridRowText, &TBWWord::GetMainText, &TBWWord::GetParStyleIndex,
    &TBWWord::GetPlainText, &TBWWord::GetRom1Display, &TBWWord::GetRom1Text, &TBWWord::GetRom2Display,
    &TBWWord::GetRom2Text, &TBWWord::GetSubText, &TBWWord::GetSuffixLength, &TBWWord::HasChineseText,
    &TBWWord::HasLineBreak, &TBWWord::IsCapitalized, &TBWWord::IsKeptWithNext, &TBWWord::MarkChanged,
    &TBWWord::Reset, &TBWWord::SetBold, &TBWWord::SetCantoneseReading, &TBWWord::SetCapitalization,
    &TBWWord::SetChapterID, &TBWWord::SetChecked, &TBWWord::SetDefinition, &TBWWord::SetEndParagraph,
    &TBWWord::SetFontSizeRatio, &TBWWord::SetFootnoteSource, &TBWWord::SetInvisibleStop,
    &TBWWord::SetIsReference, &TBWWord::SetIsSymbol, &TBWWord::SetItalic, &TBWWord::SetItemID,
    &TBWWord::SetKeepWithNext, &TBWWord::SetLeadingText, &TBWWord::SetLocked, &TBWWord::SetMainText,
    &TBWWord::SetMandarinReading, &TBWWord::SetNewLine, &TBWWord::SetNoSpaceAfter, &TBWWord::SetPageBreak,
    &TBWWord::SetParanote, &TBWWord::SetParStyleIndex, &TBWWord::SetRom1Text, &TBWWord::SetRom2Text,
    &TBWWord::SetSectionID, &TBWWord::SetSubText, &TBWWord::SetSuffixLength, &TBWWord::SetSuperscript,
    &TBWWord::SetTabsBefore, &TBWWord::SetTrailingText, &TBWWord::SetYiBuPending,
    &TBWWordList::Add, &TBWWordList::Delete, &TBWWordList::GetItem, &TBWWordList::Insert,
    &TBWWord::HasSubTextChoice, &TBWWord::HasRom1Choice, &TBWWord::HasRom2Choice,
    &TBWWord::AddSubTextChoices, &TBWWord::AddReadingChoices, &TBWWord::AddDefinitionChoices,
    &TBWWord::HasDefinitionChoice, &TBWWord::GetDefinitionChoiceState, &TDocRange::HasBookmark);

// Fields read or written directly.
constexpr int FieldNames = Count(
    &TBWDocument::Words, &TBWDocument::FileName, &TBWDocument::Saved, &TBWDocument::LayoutDirty,
    &TBWDocument::ChineseMain, &TBWDocument::ChineseSub, &TBWDocument::Romanization1,
    &TBWDocument::Romanization2, &TBWDocument::OutputChars, &TBWDocument::OutputRom,
    &TBWDocument::OutputMonoColor, &TBWDocument::OutputToneColorsChin, &TBWDocument::OutputToneColorsRom,
    &TBWDocument::OutputInvertLines, &TBWDocument::SegmentChinOnlyText, &TBWDocument::PunctNextToMainText,
    &TBWDocument::ShowFullRomWithChin, &TBWDocument::AutoRefreshLinks, &TBWDocument::ExportLinks,
    &TBWDocument::ReferencesBold, &TBWDocument::ReferencesItalic, &TBWDocument::LinkBorder,
    &TBWDocument::HighlightUnchecked, &TBWDocument::DualPDFOutput, &TBWDocument::NotesAtPageBottom,
    &TBWDocument::ShowLineNumbers, &TBWDocument::ShowWordNumbers, &TBWDocument::ShowCharNumbers,
    &TBWDocument::PreviewZoom, &TBWDocument::PageLayout, &TBWDocument::DefaultFonts,
    &TBWDocument::ToneColorsMand, &TBWDocument::ToneColorsCant, &TBWDocument::Lines, &TBWDocument::Rows,
    &TBWDocument::DistinctRows, &TBWPageLayout::PaperSize, &TBWPageLayout::PaperWidth,
    &TBWPageLayout::PaperHeight, &TBWPageLayout::Portrait, &TBWPageLayout::MarginTop,
    &TBWPageLayout::MarginBottom, &TBWPageLayout::MarginLeft, &TBWPageLayout::MarginRight,
    &TBWPageLayout::MirrorMargins, &TBWPageLayout::HeadFootDiffFirst, &TBWPageLayout::HeadFootDiffSecond,
    &TBWPageLayout::HeadFootDiffOddEven, &TBWPageLayout::HeaderFromEdge, &TBWPageLayout::FooterFromEdge,
    &TBWWord::Data, &TBWWord::Range, &TBWWord::Paranote, &TBWWordData::EntryID, &TBWWordData::Frequency,
    &TBWWordData::LeadingText, &TBWWordData::Simplified, &TBWWordData::Traditional,
    &TBWWordData::TrailingText, &TBWWordData::MandarinReading, &TBWWordData::CantoneseReading,
    &TBWWordData::Locked, &TBWWordData::Checked, &TBWWordData::EndParagraph, &TBWWordData::PageBreak,
    &TBWWordData::InvisibleStop, &TBWWordData::NoSpaceAfter, &TBWWordData::Bold, &TBWWordData::Italic,
    &TBWWordData::Superscript, &TBWWordData::IsReference, &TBWWordData::IsSymbol,
    &TBWWordData::FootnoteSource, &TBWWordData::SizePercent, &TBWWordData::Capitalization,
    &TBWWordData::TabsBefore, &TBWWordData::SectionID, &TBWWordData::ChapterID, &TBWWordData::ItemID,
    &TBWWordData::FontSimp, &TBWWordData::FontTrad, &TBWWordData::FontRom, &TBWWordData::FontDef,
    &TBWFont::InUse, &TDocRange::BookmarkName, &TDocRange::LinkStartCode, &TDocRange::LinkEndCode,
    &TDocRange::GlobalBookmark, &TDocRange::InOutline, &TDocRange::OutlineLevel, &TDocRange::LinkTarget,
    &TBWLineData::FirstWord, &TBWLineData::LastWord, &TBWLineData::SpaceAbove, &TBWLineData::SpaceBelow,
    &TBWLineData::ViewTop, &TBWLineXRef::Kind, &TBWLineXRef::Line, &TBWLineXRef::Page, &TBWLineXRef::Height,
    &TBWParStyle::StyleName, &TBWParStyle::Alignment, &TBWParStyle::ParagraphType, &TBWParStyle::IndentLeft,
    &TBWParStyle::IndentRight, &TBWParStyle::IndentFirstLine, &TBWParStyle::SpaceAbove,
    &TBWParStyle::SpaceBelow, &TBWParStyle::LineSpacing, &TBWParStyle::IgnoreSpaceAtPageTop,
    &TBWParStyle::KeepWithNext, &TBWParStyle::KeepLinesTogether, &TBWParStyle::PageBreakBefore,
    &TBWParStyle::BorderWidthTop, &TBWParStyle::BorderWidthBottom, &TBWParStyle::BorderWidthLeft,
    &TBWParStyle::BorderWidthRight, &TBWParStyle::BorderSpaceFromText, &TBWParStyle::BorderColor,
    &TBWParStyle::DefaultCaps, &TBWParStyle::DefaultFontStyle, &TBWParStyle::DefFontSimp,
    &TBWParStyle::DefFontTrad, &TBWParStyle::DefFontRom, &TBWParStyle::DefFontDef);

// The trait takes the base first. It is also true for a private base, so this proves the relation
// but not that a TBWClipboard pointer converts to a TBWDocument pointer.
static_assert(std::is_base_of_v<TBWDocument, TBWClipboard>);
// Neither class appears in the lists above, so only this line checks their names. It fails when
// either is renamed as well as when the inheritance is dropped.
static_assert(std::is_base_of_v<TDocWordTexts, TWordTextsOf>);
// The trait asks whether a TBWWord can be built from a list pointer and a pointer to a const word;
// it also needs an accessible destructor. If the constructor took its second argument as a pointer
// to a non-const word, this would fail. Nothing is constructed, so what happens with the
// arguments, null included, is not tested.
static_assert(std::is_constructible_v<TBWWord, TBWWordList*, const TBWWord*>);

} // namespace

// By the time this runs the names have already been checked, since the file would not have
// compiled otherwise.
TEST(DocumentNames, EveryNameTheWindowsUseExists)
{
    // The sum uses all three constants, so none is left unused in the unnamed namespace. It is
    // above zero as soon as one list has an entry, so a name taken out of a list is not noticed
    // here.
    EXPECT_GT(DocumentNames + WordNames + FieldNames, 0);
}
