/*
 * Writes a small content folder and mounts it, so the animation tests run without the game's own
 * content. The YAML texts are parsed and packed to binary, the atlas is painted in code, and a
 * manifest ties each file to its kind and name. The folder is made at the first mount of a
 * process, shared by the later ones and deleted at exit. A sprite, rig or clip set added here
 * needs its name to agree in the texts, the atlas and the manifest.
 */
#include "animation_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "content/yaml.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/render/image.h"

namespace engine::testing {
namespace {

constexpr std::string_view kSprites = R"(
Test/Red: {atlas: anim, rect: [0, 0, 16, 16], pivot: [0.5, 0.5]}
Test/Green: {atlas: anim, rect: [16, 0, 16, 16], pivot: [0.5, 0.5]}
Test/Sheet: {atlas: anim, rect: [32, 0, 32, 16], pivot: [0.5, 0.5], cells: [2, 1]}
)";

constexpr std::string_view kDuo = R"(
clips: Test
default: Bob
parts:
  - {name: body, sprite: Test/Red}
  - {name: arm, parent: body, sprite: Test/Green, position: [10, 0]}
)";

// The clip set is given as a list here and as a single name in the rig above, so both spellings
// are read. No default clip is named.
constexpr std::string_view kTrio = R"(
clips: [Test]
parts:
  - {name: tail, sprite: Test/Sheet, cell: 1}
  - {name: body, sprite: Test/Red, position: [0, 5]}
  - {name: arm, parent: body, sprite: Test/Green, position: [0, 20], rotation: 45}
)";

// Most clips give no length and last until their latest key, so "Swing" takes 0.5 s. "Flash" has
// keys at 0 only and needs its length written out.
constexpr std::string_view kClips = R"(
Bob:
  length: 0.5
  parts:
    body: {position: {0: [0, 0], 0.25: [0, 10], 0.5: [0, 0]}}
Swing:
  parts:
    arm: {rotation: {0: 0, 0.5: 90}}
Blink:
  parts:
    arm: {color: {0: "#ffffff", 0.5: "#000000"}}
Show Idle:
  parts:
    body: {scale: {0: 1, 1: 2}}
Attack_Rush:
  parts:
    arm: {position: {0: [0, 0], 0.25: [5, 0]}, order: {0: -5}}
Flash:
  length: 0.2
  parts:
    arm: {color: {0: "#ff0000"}, sprite: {0: Test/Red}}
Hop:
  parts:
    body: {position: {0: {value: [0, 0], curve: stepped}, 0.5: [0, 10]}}
)";

// The columns match the sprite rects: 0 to 15 red, 16 to 31 green, and 32 to 63 left white for the
// two cells of "Test/Sheet".
render::Image Atlas() {
  render::Image atlas = render::Image::Filled({64, 16}, {255, 255, 255, 255});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) atlas.Set(x, y, x < 16 ? render::Rgba{255, 0, 0, 255} : render::Rgba{0, 255, 0, 255});
  }
  return atlas;
}

std::string Packed(std::string_view yaml, std::string_view name) {
  return content::ParseYaml(std::string(yaml), fmt::format("test/{}.yaml", name)).Pack();
}

/// One folder a process, since tests run side by side; removed when the process ends.
struct ContentFolder {
  ContentFolder() {
    EXPECT_TRUE(render::SavePng(Atlas(), path + "/atlas/anim.png"));
    WriteFile(path + "/sprites/index.bin", Packed(kSprites, "sprites"));
    WriteFile(path + "/rig/Duo.bin", Packed(kDuo, "Duo"));
    WriteFile(path + "/rig/Trio.bin", Packed(kTrio, "Trio"));
    WriteFile(path + "/clips/Test.bin", Packed(kClips, "Test"));
    // One entry a line, split by tabs: kind, name, file. The name is what the tests ask for and
    // may differ from the path, as "Test/Duo" does from "rig/Duo.bin".
    WriteFile(path + "/test.manifest",
              "atlas\tanim\tatlas/anim.png\nsprites\tindex\tsprites/index.bin\nrig\tTest/Duo\trig/Duo.bin\n"
              "rig\tTest/Trio\trig/Trio.bin\nclips\tTest\tclips/Test.bin\n");
  }
  ~ContentFolder() { std::filesystem::remove_all(path); }

  const std::string path = ::testing::TempDir() + "hordefall-animation-" + std::to_string(getpid());
};

}  // namespace

void MountAnimationContent() {
  // A function-local static: the first call writes the files, later calls only mount the folder
  // again, and its destructor runs at process exit.
  static const ContentFolder folder;
  ASSERT_TRUE(resources::Mount(folder.path));
}

}  // namespace engine::testing
