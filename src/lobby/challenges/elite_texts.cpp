/*
 * Looks up a language text and cuts or fills it at its first "%s" by plain string search, so other
 * percent signs stay as they are.
 */
#include "lobby/challenges/elite_texts.h"

#include "lobby/collection/card_face.h"

namespace game::elite_texts {

namespace {

constexpr std::string_view kNumber = "%s";

}  // namespace

std::string BeforeNumber(const std::string& key) {
  const std::string text = LanguageText(key);
  // Without a marker find returns npos, and substr then keeps the whole text.
  return text.substr(0, text.find(kNumber));
}

std::string WithNumber(const std::string& key, int number) {
  std::string text = LanguageText(key);
  if (const auto at = text.find(kNumber); at != std::string::npos)
    text.replace(at, kNumber.size(), std::to_string(number));
  return text;
}

}  // namespace game::elite_texts
