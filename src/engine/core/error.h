// Engine errors: faults of code or content that the player never sees and that fail every test.
#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Throw(const std::string& text);

/// Throws an `Error` with the formatted text.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  Throw(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs and counts an error without leaving the running function.
void ReportError(std::string_view text);

/// The errors reported so far (the first hundred), and their number.
std::vector<std::string> ReportedErrors();
int ErrorCount();
/// Forgets the reported errors and returns them, for a test that expects some.
std::vector<std::string> TakeErrors();

/// Runs one callback of the loop. What it throws is reported, and the caller goes on with the next.
template <class Function>
bool Guard(Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& error) {
    ReportError(error.what());
    return false;
  }
}

/// Indexing that throws on a bad index; use it wherever the index comes from data.
template <class Container>
decltype(auto) At(Container&& items, std::ptrdiff_t index) {
  if (index < 0 || index >= std::ssize(items)) Fail("index {} is outside a list of {}", index, std::size(items));
  return items[static_cast<std::size_t>(index)];
}

/// A container's size as the `int` that the game counts in.
template <class Container>
constexpr int Count(const Container& items) {
  return static_cast<int>(std::size(items));
}

}  // namespace engine
