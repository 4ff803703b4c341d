// What every stage of the content compiler works with: its sources, its output and the faults it found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

class Stage {
 public:
  Stage(std::string name, std::string sourceFolder, std::string outputFolder);

  /// The files below a folder of the sources with that extension, as sorted relative paths: "art/Kit/buttons.svg".
  std::vector<std::string> Sources(std::string_view folder, std::string_view extension) const;
  std::string SourcePath(std::string_view source) const;
  std::string ReadSource(std::string_view source) const;

  const std::string& OutputFolder() const { return outputFolder; }
  /// Where a resource's file goes.
  std::string OutputPath(std::string_view kind, std::string_view name) const;
  /// Writes a resource and lists it in the manifest.
  void Emit(std::string_view kind, std::string_view name, std::string_view bytes);
  /// Lists a resource whose file at `OutputPath` is already up to date.
  void Keep(std::string_view kind, std::string_view name);
  /// Writes the manifest; `Finish` does so too. For a stage that goes on to load its own output.
  void WriteManifest() const;

  /// Records a fault, as "file:line: reason". The stage goes on, so that one run shows them all.
  void Refuse(std::string fault);
  /// Runs a step and records what it throws as a fault.
  template <class Step>
  void Try(Step&& step) {
    try {
      step();
    } catch (const std::exception& error) {
      Refuse(error.what());
    }
  }
  const std::vector<std::string>& Faults() const { return faults; }

  /// Writes the manifest, or removes it when there were faults. True for success.
  bool Finish() const;

 private:
  std::string ManifestPath() const;

  std::string name;
  std::string sourceFolder;
  std::string outputFolder;
  std::string manifest;
  std::vector<std::string> faults;
};

/// A source's resource name: "templates/UI/Toast.yaml" gives "UI/Toast".
std::string ResourceName(std::string_view source);

// The stages, in the order they run. Each lives in the folder of its name.
void CompileTables(Stage& stage);
void CompileArt(Stage& stage);
void CompileSounds(Stage& stage);
void CompileScenes(Stage& stage);

}  // namespace content
