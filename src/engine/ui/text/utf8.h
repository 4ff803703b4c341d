// UTF-8 to code points. Text reaches the screen from tables, the server and the player, so a broken byte
// sequence is never an error: each bad sequence reads as one replacement character.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Overlong forms, surrogates, code points above U+10FFFF and cut-off sequences each become U+FFFD. At most
/// `maxCodePoints` are read; the rest of the text is dropped.
std::u32string DecodeUtf8(std::string_view text, std::size_t maxCodePoints = std::u32string::npos);

}  // namespace engine::ui
