// Base64 with the standard alphabet and '=' padding.
#pragma once

#include <string>
#include <string_view>

namespace game {

std::string Base64Encode(std::string_view bytes);
/// Throws an engine error for a character outside the alphabet or a length that is no multiple of four.
std::string Base64Decode(std::string_view text);

}  // namespace game
