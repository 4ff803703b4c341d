/*
 * Gives each tracked object a counter that its handles share. A handle is alive while the
 * generation it remembers equals the counter; expiring raises the counter and frees it for the
 * next object.
 */
#include "engine/core/ref.h"

#include <deque>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

struct Counters {
  // A deque, because adding at its end leaves the addresses of the others unchanged.
  std::deque<std::uint32_t> all;
  std::vector<std::uint32_t*> unused;
};

// Never destroyed: statics that hold handles are torn down in no known order.
Counters& TheCounters() {
  static auto* counters = new Counters;
  return *counters;
}

}  // namespace

Tracked::Tracked() {
  Counters& counters = TheCounters();
  if (counters.unused.empty()) {
    life.counter = &counters.all.emplace_back(0);
  } else {
    life.counter = counters.unused.back();
    counters.unused.pop_back();
  }
  life.generation = *life.counter;
}

void Tracked::Expire() {
  // An early `Expire` is followed by the destructor's; without this check the counter would be
  // listed as unused twice and shared by two objects.
  if (!life.IsAlive()) return;
  ++*life.counter;
  TheCounters().unused.push_back(life.counter);
}

void FailAbsent(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();
  Fail("used an absent {}", name);
}

}  // namespace engine
