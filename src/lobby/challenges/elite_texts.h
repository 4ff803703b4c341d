// The elite screens' condition texts: a language text with one "%s" where the chapter's number goes.
#pragma once

#include <string>

namespace game::elite_texts {

/// The language text of `key` up to its "%s" (all of it when it has none).
std::string BeforeNumber(const std::string& key);
/// The language text of `key` with its first "%s" replaced by `number`.
std::string WithNumber(const std::string& key, int number);

}  // namespace game::elite_texts
