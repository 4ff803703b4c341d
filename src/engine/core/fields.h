// FIELDS lists a type's members once, for table rows, JSON records, scene binding and copying.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

/// Goes in the public part of a type; the members themselves may be private. See `ForEachField`.
#define FIELDS(...)                                                                                        \
  template <class Visitor>                                                                                 \
  void VisitFields(Visitor&& visitor) {                                                                    \
    static constexpr auto kNames = ::engine::SplitNames<::engine::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    ::engine::VisitNamed(kNames.data(), visitor __VA_OPT__(, ) __VA_ARGS__);                               \
  }

/// The fields of `Base`, followed by the listed ones.
#define FIELDS_FROM(Base, ...)                                                                             \
  template <class Visitor>                                                                                 \
  void VisitFields(Visitor&& visitor) {                                                                    \
    Base::VisitFields(visitor);                                                                            \
    static constexpr auto kNames = ::engine::SplitNames<::engine::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    ::engine::VisitNamed(kNames.data(), visitor __VA_OPT__(, ) __VA_ARGS__);                               \
  }

namespace engine {

constexpr std::size_t CountNames(std::string_view list) {
  std::size_t count = 1;
  for (char c : list) count += c == ',';
  return count;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
  std::array<std::string_view, N> names{};
  std::size_t end = 0;
  for (std::string_view& name : names) {
    while (end < list.size() && (list[end] == ' ' || list[end] == ',')) ++end;
    const std::size_t begin = end;
    while (end < list.size() && list[end] != ' ' && list[end] != ',') ++end;
    name = list.substr(begin, end - begin);
  }
  return names;
}

template <class Visitor, class... Members>
void VisitNamed([[maybe_unused]] const std::string_view* names, [[maybe_unused]] Visitor& visitor,
                Members&... members) {
  (visitor(*names++, members), ...);
}

struct IgnoreFields {
  template <class T>
  void operator()(std::string_view, T&) const {}
};

template <class T>
concept HasFields = requires(std::remove_const_t<T>& value) {
  value.VisitFields(IgnoreFields{});
};

/// Calls `visitor(std::string_view name, member&)` for each listed member, in order.
template <HasFields T, class Visitor>
void ForEachField(T& value, Visitor&& visitor) {
  if constexpr (std::is_const_v<T>) {
    const_cast<std::remove_const_t<T>&>(value).VisitFields(
        [&visitor](std::string_view name, const auto& member) { visitor(name, member); });
  } else {
    value.VisitFields(visitor);
  }
}

// What the readers and writers of fields need to tell containers apart.
template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

}  // namespace engine
