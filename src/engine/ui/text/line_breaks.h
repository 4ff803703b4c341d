// Where a line of text may end. Latin words break only at spaces; Chinese and Japanese set no spaces, so a line may
// end between any two of their characters, except before closing punctuation or after opening punctuation, which
// stay with the character they belong to.
#pragma once

namespace engine::ui {

/// A space a line may end at: the plain one, the ideographic one and a tab. A no-break space is none.
bool IsBreakingSpace(char32_t c);
/// Written without spaces between words: CJK ideographs, kana, hangul, full-width forms and CJK punctuation.
bool IsWideScript(char32_t c);
/// Between two characters that are not spaces.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine::ui
