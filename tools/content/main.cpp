// hordefall-content: compiles the text sources of content/ into the resources that the game loads.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "content/stage.h"
#include "engine/core/resources.h"

namespace {

// A null compile is allowed: Run then skips the call and goes straight to Finish.
struct NamedStage {
  std::string name;
  void (*compile)(content::Stage&);
};

// Stages run in this order, whatever order the command line names them in: "scenes art" still runs
// art first. Scenes must stay last, as it mounts the output folder to look up what earlier stages
// wrote. A new name must also go into the IsMember list in main, or it cannot be asked for.
const NamedStage kStages[] = {
    {"tables", content::CompileTables},
    {"art", content::CompileArt},
    {"sounds", content::CompileSounds},
    {"scenes", content::CompileScenes},
};

bool Run(const NamedStage& named, const std::string& source, const std::string& output) {
  content::Stage stage(named.name, source, output);
  if (named.compile) stage.Try([&] { named.compile(stage); });
  for (const std::string& fault : stage.Faults()) fmt::print(stderr, "{}\n", fault);
  return stage.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  std::string source = "content";
  std::string output = engine::resources::DefaultFolder();
  std::vector<std::string> wanted;

  CLI::App options("Compiles Hordefall's content.");
  options.add_option("--source", source, "The folder of sources")->check(CLI::ExistingDirectory)->capture_default_str();
  options.add_option("--output", output, "The folder to write")->capture_default_str();
  options.add_option("stages", wanted, "The stages to run; all by default")
      ->check(CLI::IsMember({"tables", "art", "sounds", "scenes"}));
  // Returns from main by itself for --help or a bad option.
  CLI11_PARSE(options, argc, argv);

  for (const NamedStage& stage : kStages) {
    const bool runs = wanted.empty() || std::ranges::count(wanted, stage.name) > 0;
    // The first stage to fail ends the run, so later ones do not build on its output.
    if (runs && !Run(stage, source, output)) return 1;
  }
  return 0;
}
