// Each clip set and rig is read by the engine's own reader, which refuses, with file and line, keys out of order,
// unknown channels, parts, sprites and cells, and names the engine would not find.
#include "content/scenes/compile_rigs.h"

#include <map>
#include <set>

#include "content/yaml.h"
#include "engine/animation/clip.h"
#include "engine/animation/part_sprite.h"
#include "engine/animation/rig.h"
#include "engine/core/resources.h"

namespace content {
namespace {

using engine::Node;

/// Rigs read their clip sets, and templates their rigs, through the resources, as the game does.
void MountWhatIsWritten(Stage& stage) {
  stage.WriteManifest();
  engine::resources::Mount(stage.OutputFolder());
}

}  // namespace

void CompileRigs(Stage& stage) {
  std::map<std::string, Node> sets;
  for (const std::string& source : stage.Sources("clips", ".yaml")) {
    stage.Try([&] {
      const Node document = ReadYaml(stage, source);
      const std::string name = ResourceName(source);
      engine::animation::ClipSet::Read(document, name);
      stage.Emit("clips", name, document.Pack());
      sets.emplace(name, engine::animation::Where(document));
    });
  }
  MountWhatIsWritten(stage);

  std::set<std::string> played;
  for (const std::string& source : stage.Sources("rigs", ".yaml")) {
    stage.Try([&] {
      const Node document = ReadYaml(stage, source);
      const std::string name = ResourceName(source);
      const auto rig = engine::animation::Rig::Read(document, name);
      played.insert(rig->clipSets.begin(), rig->clipSets.end());
      stage.Emit("rig", name, document.Pack());
    });
  }
  // A set that no rig plays would never have its parts checked.
  for (const auto& [name, where] : sets) {
    if (!played.contains(name)) stage.Try([&] { where.Refuse(fmt::format("no rig plays the clips of {}", name)); });
  }
  MountWhatIsWritten(stage);
}

}  // namespace content
