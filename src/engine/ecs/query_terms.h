// What a query asks for, written as its template arguments: `Query<Translation, Velocity, With<MonsterTag>,
// Without<Frozen>>` passes a Translation and a Velocity to its function, needs a MonsterTag, refuses a Frozen.
#pragma once

#include <vector>

#include "engine/ecs/component_mask.h"
#include "engine/ecs/component_pool.h"

namespace engine::ecs {

/// Needed, but not passed to the function.
template <class... Components>
struct With {};

/// Refused.
template <class... Components>
struct Without {};

namespace detail {

/// Every live entity has it: a query that needs nothing else visits all entities.
struct Alive {};
/// Marks a template, which no query sees.
struct TemplateMark {};

template <class... Types>
struct TypeList {};

template <class... Lists>
struct Concat;
template <>
struct Concat<> {
  using Type = TypeList<>;
};
template <class... A>
struct Concat<TypeList<A...>> {
  using Type = TypeList<A...>;
};
template <class... A, class... B, class... Rest>
struct Concat<TypeList<A...>, TypeList<B...>, Rest...> {
  using Type = typename Concat<TypeList<A..., B...>, Rest...>::Type;
};

}  // namespace detail

/// The run-time form of a query's terms.
struct QueryShape {
  ComponentMask all;
  ComponentMask none;
  /// In the order written. The first one's pool gives `Each` its order.
  std::vector<ComponentId> required;

  void Need(ComponentId id) {
    if (all.Test(id)) return;
    all.Set(id);
    required.push_back(id);
  }
};

namespace detail {

template <class Term>
struct TermOf {
  using Passed = TypeList<Term>;
  static void AddTo(QueryShape& shape) { shape.Need(IdOf<Term>()); }
};

template <class... Components>
struct TermOf<With<Components...>> {
  using Passed = TypeList<>;
  static void AddTo(QueryShape& shape) { (shape.Need(IdOf<Components>()), ...); }
};

template <class... Components>
struct TermOf<Without<Components...>> {
  using Passed = TypeList<>;
  static void AddTo(QueryShape& shape) { (shape.none.Set(IdOf<Components>()), ...); }
};

/// The component types that a query's function receives, in order.
template <class... Terms>
using PassedOf = typename Concat<typename TermOf<Terms>::Passed...>::Type;

}  // namespace detail

template <class... Terms>
const QueryShape& ShapeOf() {
  static const QueryShape shape = [] {
    QueryShape built;
    (detail::TermOf<Terms>::AddTo(built), ...);
    if (built.required.empty()) built.Need(IdOf<detail::Alive>());
    built.none.Set(IdOf<detail::TemplateMark>());
    return built;
  }();
  return shape;
}

}  // namespace engine::ecs
