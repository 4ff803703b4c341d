#include "engine/scene/scene_tree.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scheduler.h"

namespace engine {

SceneTree::SceneTree() : current(std::make_unique<Scene>("")) {}

SceneTree& SceneTree::Get() {
  static SceneTree tree;
  return tree;
}

void SceneTree::RunStarts() {
  // A start may show objects whose starts then join the queue; they run in this same call.
  for (std::size_t i = 0; i < starts.size(); ++i) {
    Behaviour* behaviour = starts[i];
    if (!behaviour->IsAlive() || behaviour->started) continue;
    if (!behaviour->IsActive()) {
      // It waits until it is shown again.
      behaviour->wantsStart = false;
      continue;
    }
    behaviour->started = true;
    Guard([&] { behaviour->OnStart(); });
  }
  starts.clear();
}

template <class Hook>
void SceneTree::ForEachShown(Hook hook) {
  // Behaviours added meanwhile wait for the next frame.
  const std::size_t count = behaviours.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = behaviours[i];
    if (behaviour->IsAlive() && behaviour->started && behaviour->IsActive()) Guard([&] { hook(*behaviour); });
  }
}

void SceneTree::Update() {
  ForEachShown([](Behaviour& behaviour) { behaviour.Update(); });
}

void SceneTree::FixedUpdate() {
  ForEachShown([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void SceneTree::LateUpdate() {
  ForEachShown([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void SceneTree::Quit() {
  ForEachShown([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

void SceneTree::FreeDestroyed() {
  // Freeing may destroy what the dead held, which may bury more; each round forgets its dead before it frees them.
  while (!graveyard.empty()) {
    std::erase_if(behaviours, [](const Behaviour* behaviour) { return !behaviour->IsAlive(); });
    std::erase_if(starts, [](const Behaviour* behaviour) { return !behaviour->IsAlive(); });
    auto dead = std::move(graveyard);
    graveyard.clear();
    dead.clear();
  }
}

void SceneTree::DestroyScene(Scene& scene) {
  // The hooks of the dying may make new roots; they go too, or the scene would free them unseen. A scene whose
  // objects keep making others is cut short.
  constexpr int kMostRounds = 16;
  for (int round = 0; scene.RootCount() > 0; ++round) {
    if (round == kMostRounds) {
      ReportError(fmt::format("the objects of scene \"{}\" make new ones as fast as they are destroyed", scene.Name()));
      while (scene.RootCount() > 0) {
        Object& root = scene.Root(0);
        root.ExpireTree();
        Bury(root.Detach());
      }
      return;
    }
    for (const Ref<Object>& root : scene.Roots()) {
      if (root) root->Destroy();
    }
  }
}

bool SceneTree::SwitchScene() {
  if (pending.empty()) return false;
  const std::string name = std::exchange(pending, {});
  LoadNow(name);
  return true;
}

void SceneTree::LoadNow(const std::string& name) {
  DestroyScene(*current);
  FreeDestroyed();
  current = std::make_unique<Scene>(name);
  if (!builder) Fail("no scene builder is installed");
  builder(*current, name);
}

void SceneTree::Reset() {
  pending.clear();
  // Survivors first: what their hooks make lands in the current scene, which goes next.
  DestroyScene(survivors);
  DestroyScene(*current);
  FreeDestroyed();
  current = std::make_unique<Scene>("");
  behaviours.clear();
  starts.clear();
  Timers::Get().Clear();
  Routines::Get().Clear();
}

}  // namespace engine
