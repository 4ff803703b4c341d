// Columns listed in parts, for row types that share a run of columns: `TABLE_COLUMNS(VisitStats, Hp, Dph)` lists a
// part the way FIELDS lists them all, and the row's own `VisitFields` calls its parts in file order.
#pragma once

#include "engine/core/fields.h"

#define TABLE_COLUMNS(Part, ...)                                                                           \
  template <class Visitor>                                                                                 \
  void Part(Visitor&& visitor) {                                                                           \
    static constexpr auto kNames = ::engine::SplitNames<::engine::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    ::engine::VisitNamed(kNames.data(), visitor, __VA_ARGS__);                                             \
  }
