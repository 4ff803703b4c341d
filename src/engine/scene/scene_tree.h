// The running state behind the scene API: the loaded scenes, every behaviour in creation order, the starts still to
// run and the objects destroyed this frame. The loop drives it phase by phase.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class Behaviour;

class SceneTree {
 public:
  static SceneTree& Get();

  Scene& Current() { return *current; }
  Scene& Survivors() { return survivors; }

  // Phases of the frame.
  void RunStarts();
  void Update();
  void FixedUpdate();
  void LateUpdate();
  /// Frees what was destroyed this frame.
  void FreeDestroyed();
  /// Switches to a requested scene; true when it did.
  bool SwitchScene();
  void Quit();

  void RequestLoad(std::string name) { pending = std::move(name); }
  const std::string& PendingLoad() const { return pending; }
  void SetBuilder(scenes::Builder value) { builder = value; }
  /// Replaces the current scene at once; for the start of the game and for tests.
  void LoadNow(const std::string& name);
  /// Destroys every object, survivors too, and frees them; for tests.
  void Reset();

  // Called by objects and behaviours.
  void Register(Behaviour& behaviour) { behaviours.push_back(&behaviour); }
  void QueueStart(Behaviour& behaviour) { starts.push_back(&behaviour); }
  void Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }

 private:
  SceneTree();
  template <class Hook>
  void ForEachShown(Hook hook);
  void DestroyScene(Scene& scene);

  std::unique_ptr<Scene> current;
  Scene survivors{"Survivors"};
  std::vector<Behaviour*> behaviours;
  std::vector<Behaviour*> starts;
  std::vector<std::unique_ptr<Object>> graveyard;
  std::string pending;
  scenes::Builder builder = nullptr;
};

}  // namespace engine
