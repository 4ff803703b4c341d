// The scenes stage: composes every scene and template, builds it once to check behaviours, fields and references,
// and writes it as a packed document.
#include <map>

#include <filesystem>

#include "content/scenes/compile_rigs.h"
#include "content/scenes/compose.h"
#include "content/stage.h"
#include "content/yaml.h"
#include "engine/core/resources.h"
#include "engine/scene/field_io.h"
#include "engine/scene/instantiate.h"

namespace content {
namespace {

using engine::Node;

class SceneCompiler {
 public:
  explicit SceneCompiler(Stage& stage) : stage(stage) {}

  void Run() {
    // Checks may look up sprites and texts that the earlier stages wrote.
    engine::resources::Mount(stage.OutputFolder());
    CompileRigs(stage);
    for (const std::string& source : stage.Sources("templates", ".yaml")) {
      stage.Try([&] { Emit("template", source, ComposeObject(Parsed(source))); });
    }
    for (const std::string& source : stage.Sources("scenes", ".yaml")) {
      stage.Try([&] { Emit("scene", source, ComposeScene(Parsed(source))); });
    }
  }

 private:
  const Node& Parsed(const std::string& source) {
    auto found = parsed.find(source);
    if (found == parsed.end()) found = parsed.emplace(source, ReadYaml(stage, source)).first;
    return found->second;
  }

  const Node& Template(const Node& at, std::string_view name) {
    const std::string source = fmt::format("templates/{}.yaml", name);
    if (!std::filesystem::exists(stage.SourcePath(source))) at.Refuse(fmt::format("there is no template {}", name));
    return Parsed(source);
  }

  Node ComposeObject(const Node& document) {
    return Compose(document,
                   [this](const Node& at, std::string_view name) -> const Node& { return Template(at, name); });
  }

  Node ComposeScene(const Node& document) {
    Node scene = document;
    Node* objects = scene.Find("objects");
    if (!objects) document.Refuse("a scene lists its objects under \"objects\"");
    for (Node& object : objects->items) object = ComposeObject(object);
    return scene;
  }

  void Emit(std::string_view kind, const std::string& source, const Node& document) {
    Check(kind, document);
    stage.Emit(kind, ResourceName(source), document.Pack());
  }

  /// Builds the objects apart, never shown, so that every behaviour, field and reference is tried.
  static void Check(std::string_view kind, const Node& document) {
    engine::Binder binder;
    std::vector<std::unique_ptr<engine::Object>> built;
    if (kind == "scene") {
      for (const Node& object : document["objects"].AsList()) built.push_back(engine::BuildObject(object, binder));
    } else {
      built.push_back(engine::BuildObject(document, binder));
    }
    std::vector<engine::Object*> roots;
    for (const auto& root : built) roots.push_back(root.get());
    binder.Resolve(roots, true);
  }

  Stage& stage;
  std::map<std::string, Node> parsed;
};

}  // namespace

void CompileScenes(Stage& stage) { SceneCompiler(stage).Run(); }

}  // namespace content
