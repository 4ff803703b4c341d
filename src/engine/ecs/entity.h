// The handle of one entity of a world: an index into the world's slots and the version the slot had when it was made.
#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine::ecs {

/// Versions come from one process-wide sequence, so a handle never finds an entity of a later world, nor a later
/// occupant of its slot. Version 0 is never issued: `Entity{}` is the null entity.
struct Entity {
  std::uint32_t index = 0;
  std::uint32_t version = 0;

  bool IsNull() const { return version == 0; }
  explicit operator bool() const { return version != 0; }
  /// A stand-in that the command buffer hands out for an entity it will create at playback.
  bool IsPlaceholder() const { return (index & kPlaceholderBit) != 0; }

  friend auto operator<=>(const Entity&, const Entity&) = default;

  static constexpr std::uint32_t kPlaceholderBit = 0x8000'0000u;
};

inline constexpr Entity kNullEntity{};

/// A fresh version, never 0. Safe from any thread.
std::uint32_t NewEntityVersion();

}  // namespace engine::ecs

template <>
struct std::hash<engine::ecs::Entity> {
  std::size_t operator()(const engine::ecs::Entity& e) const noexcept {
    return std::hash<std::uint64_t>{}(std::uint64_t{e.version} << 32 | e.index);
  }
};

template <>
struct fmt::formatter<engine::ecs::Entity> : fmt::formatter<fmt::string_view> {
  template <class Context>
  auto format(const engine::ecs::Entity& e, Context& context) const {
    if (e.IsNull()) return fmt::format_to(context.out(), "null entity");
    if (e.IsPlaceholder()) {
      return fmt::format_to(context.out(), "placeholder {}:{}", e.index & ~engine::ecs::Entity::kPlaceholderBit,
                            e.version);
    }
    return fmt::format_to(context.out(), "entity {}:{}", e.index, e.version);
  }
};
