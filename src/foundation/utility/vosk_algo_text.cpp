/*
 * Reads numbers out of loosely formatted text, strips colour tags and overwrites single
 * characters. The integer list is built on the string list, which cuts the digit runs first;
 * turning digits into values is left to the engine's parsers. Characters are tested against ASCII
 * ranges, so the result does not depend on the locale.
 */
#include "foundation/utility/vosk_algo.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace game {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWordCharacter(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

/// The length of a colour tag at the front of `text`: "<color=" + quote + "#" + six word characters + quote + ">".
std::size_t ColorTagLength(std::string_view text, std::string_view quote) {
  const std::string opening = fmt::format("<color={}#", quote);
  if (!text.starts_with(opening)) return 0;
  std::size_t at = opening.size();
  for (int i = 0; i < 6; ++i, ++at) {
    // Any word character passes, not only hexadecimal digits; a text that ends early is no tag.
    if (at >= text.size() || !IsWordCharacter(text[at])) return 0;
  }
  const std::string closing = fmt::format("{}>", quote);
  // Zero means "no tag here", which the caller uses directly as its condition. With a
  // one-character quote the length is 9 + 6 + 2 = 17, with an empty quote 8 + 6 + 1 = 15.
  return text.substr(at).starts_with(closing) ? at + closing.size() : 0;
}

/// One pass, deleting the opening tags of one quoting and every closing tag.
std::string RemoveTags(std::string_view text, std::string_view quote) {
  constexpr std::string_view kClosing = "</color>";
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(kClosing)) {
      at += kClosing.size();
    } else if (const std::size_t tag = ColorTagLength(rest, quote)) {
      at += tag;
    } else {
      // An opening tag in another quoting, or a malformed one, also lands here and is kept
      // character by character.
      kept += text[at++];
    }
  }
  return kept;
}

}  // namespace

std::vector<int> VoskAlgo::GetNumListFromString(std::string_view str) {
  std::vector<int> numbers;
  for (const std::string& run : GetStringListFromString(str)) numbers.push_back(engine::ParseInt(run));
  return numbers;
}

std::vector<std::string> VoskAlgo::GetStringListFromString(std::string_view str) {
  std::vector<std::string> runs;
  std::string run;
  // Whatever is not a digit separates runs, signs and decimal points included: "-3.5,12" gives
  // "3", "5" and "12".
  for (char c : str) {
    if (IsDigit(c)) {
      run += c;
    } else if (!run.empty()) {
      // The exchange also empties `run`, ready for the next digits.
      runs.push_back(std::exchange(run, {}));
    }
  }
  // A run that reaches the end of the text has no separator after it to close it.
  if (!run.empty()) runs.push_back(run);
  return runs;
}

std::vector<float> VoskAlgo::GetFloatListFromString(std::string_view str) {
  std::vector<float> numbers;
  for (const std::string& piece : engine::Split(str, '|')) numbers.push_back(engine::ParseFloat(piece));
  return numbers;
}

std::string VoskAlgo::RemoveRichTextColor(std::string_view sourceText, bool isTextPro) {
  // Single-quoted tags go in either mode. The second pass takes the unquoted opening tags; the
  // closing ones are already gone by then.
  std::string text = RemoveTags(sourceText, "'");
  return isTextPro ? RemoveTags(text, "") : text;
}

// Joins all digits into one number, unlike the list readers: "a1b23" gives 123, not 1 and 23.
int VoskAlgo::GetNumFromString(std::string_view str) {
  std::string digits;
  for (char c : str) {
    if (IsDigit(c)) digits += c;
  }
  return engine::ParseInt(digits);
}

std::map<int, int> VoskAlgo::ParseTableArray(std::string_view str) {
  std::map<int, int> pairs;
  for (const std::string& pair : engine::Split(str, '|')) {
    const std::vector<std::string> numbers = engine::Split(pair, ',');
    // The text has the form "1,10|2,20", which maps 1 to 10 and 2 to 20; a piece with fewer or
    // more than two fields is refused.
    if (numbers.size() != 2) engine::Fail("\"{}\" is not a pair of numbers", pair);
    const int key = engine::ParseInt(numbers[0]);
    // `emplace` leaves an existing entry alone and returns false, which is how a repeated key
    // shows.
    if (!pairs.emplace(key, engine::ParseInt(numbers[1])).second) engine::Fail("the key {} is given twice", key);
  }
  return pairs;
}

std::string VoskAlgo::ReplaceString(std::string_view s, int num, char repla) {
  std::string text(s);
  engine::At(text, num) = repla;
  return text;
}

}  // namespace game
