// A request the server will not carry out. Thrown from anywhere inside a request; its transaction is rolled back and
// the caller gets an error envelope with the code.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace server {

class Refusal : public std::runtime_error {
 public:
  Refusal(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int Code() const { return code; }

 private:
  int code;
};

template <class... Args>
[[noreturn]] void Refuse(int code, fmt::format_string<Args...> format, Args&&... args) {
  throw Refusal(code, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace server
