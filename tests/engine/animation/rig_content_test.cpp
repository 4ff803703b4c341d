// The rigs and clips step of the scenes stage: what it writes, and what it refuses with file and line.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "content/stage.h"
#include "engine/core/strings.h"
#include "tools/content/stage_fixture.h"

namespace content {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Writes small content trees of drawings, a rig, its clips and a template, compiles them, and
// checks the manifest or the faults that come back. One complete, valid set is the base of both
// tests: the first compiles it as it stands, the second replaces or adds a single file so that one
// rule is broken. The art stage has to run before the scenes stage, because rigs, clips and
// templates name sprites made from the drawings. No set number is used twice across the tests.
class RigContent : public StageFixture {
 protected:
  /// A rig, its clip set and a template that shows it. Names carry `id`: what a process once read it keeps.
  void WriteGood(int id) const {
    Write("art/Test/Red.svg", Square("16", "red", ""));
    // The sheet is 32 wide and split 2 by 1, so its cells are 0 and 1. The fault case that asks
    // for cell 2 is one past the end.
    Write("art/Test/Sheet.svg", Square("32", "blue", " data-cells=\"2 1\""));
    // The number goes in by plain replacement, since fmt::format would take the braces of the YAML
    // maps for fields of its own.
    Write(Source("rigs/Figure{}.yaml", id),
          engine::Replace("clips: Moves{id}\n"
                          "default: Wave\n"
                          "parts:\n"
                          "  - {name: body, sprite: Test/Red}\n"
                          "  - {name: arm, parent: body, sprite: Test/Sheet, position: [10, 0]}\n",
                          "{id}", std::to_string(id)));
    // Wave needs no number, as it is looked up within its own set, but it must match the rig's
    // default and the template's animation. Its last key is at 0.5, which is why the case with a
    // length of 0.2 is refused.
    Write(Source("clips/Moves{}.yaml", id),
          "Wave:\n"
          "  parts:\n"
          "    arm:\n"
          "      rotation: {0: 0, 0.5: 90}\n"
          "      cell: {0: 0, 0.25: 1}\n");
    Write(Source("templates/Fx/Figure{}.yaml", id),
          engine::Replace("Skeleton: {rig: Figure{id}, animation: Wave}\n", "{id}", std::to_string(id)));
  }

  // The settings go straight into the svg tag after the height, so a text that isn't empty must
  // bring its own leading space.
  static std::string Square(std::string_view width, std::string_view fill, std::string_view settings) {
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"16\"{2}><rect width=\"{0}\" height=\"16\" "
        "fill=\"{1}\"/></svg>\n",
        width, fill, settings);
  }

  static std::string Source(std::string_view pattern, int id) {
    // Every {} is replaced, not just the first: a fault may name both the clip file and the rig.
    return engine::Replace(pattern, "{}", std::to_string(id));
  }

  std::vector<std::string> Compile() const {
    std::vector<std::string> faults = Run("art", CompileArt);
    // Faults in the drawings end the run here, so that they aren't buried under complaints about
    // missing sprites.
    if (!faults.empty()) return faults;
    return Run("scenes", CompileScenes);
  }
};

TEST_F(RigContent, RigsAndClipsBecomeDocumentsThatTemplatesCanName) {
  WriteGood(0);
  EXPECT_THAT(Compile(), ::testing::IsEmpty());
  const std::string manifest = Manifest("scenes");
  EXPECT_THAT(manifest, HasSubstr("rig\tFigure0\trig/Figure0.bin\n"));
  EXPECT_THAT(manifest, HasSubstr("clips\tMoves0\tclips/Moves0.bin\n"));
  // The match stops at the tab after the name, which leaves the template's output path open.
  EXPECT_THAT(manifest, HasSubstr("template\tFx/Figure0\t"));
}

TEST_F(RigContent, FaultsAreRefusedWithTheirFileAndLine) {
  const struct {
    const char* source;
    const char* text;
    const char* fault;
  } cases[] = {
      {"clips/Moves{}.yaml", "Wave:\n  parts:\n    leg:\n      rotation: {0: 0}\n",
       "content/clips/Moves{}.yaml:3: leg: rig Figure{} has no part leg"},
      {"clips/Moves{}.yaml", "Wave:\n  parts:\n    arm:\n      rotation:\n        0.5: 90\n        0.2: 0\n",
       "content/clips/Moves{}.yaml:6: 0.2: keys go in time order, each after the last"},
      {"clips/Moves{}.yaml", "Wave:\n  parts:\n    arm:\n      sprite: {0: Test/Nope}\n",
       "content/clips/Moves{}.yaml:4: 0: there is no sprite Test/Nope"},
      {"clips/Moves{}.yaml", "Wave:\n  parts:\n    arm:\n      cell: {0: 2}\n",
       "content/clips/Moves{}.yaml:3: arm: sprite Test/Sheet has no cell 2: it has 2"},
      {"clips/Moves{}.yaml", "Wave:\n  parts:\n    arm:\n      spin: {0: 2}\n",
       "content/clips/Moves{}.yaml:4: spin: expected position, rotation, scale, color, sprite, cell or order"},
      {"clips/Moves{}.yaml", "Wave:\n  length: 0.2\n  parts:\n    arm:\n      rotation: {0: 0, 0.5: 90}\n",
       "content/clips/Moves{}.yaml:2: length: the clip has keys after its length"},
      {"rigs/Figure{}.yaml", "clips: Moves{}\nparts:\n  - {name: body, sprite: Test/Blue}\n",
       "content/rigs/Figure{}.yaml:3: sprite: there is no sprite Test/Blue"},
      {"rigs/Figure{}.yaml", "clips: Moves{}\ndefault: Jump\nparts:\n  - {name: arm}\n",
       "content/rigs/Figure{}.yaml:2: default: no clip set of the rig has \"Jump\""},
      {"rigs/Figure{}.yaml", "clips: Dances\nparts:\n  - {name: arm}\n",
       "content/rigs/Figure{}.yaml:1: clips: there is no clip set Dances"},
      {"rigs/Figure{}.yaml", "clips: Moves{}\nparts:\n  - {name: body, parent: arm}\n  - {name: arm, parent: body}\n",
       "content/rigs/Figure{}.yaml:3: parts are each other's parents in a circle"},
      {"rigs/Figure{}.yaml", "clips: Moves{}\nparts:\n  - {name: arm}\n  - {name: arm}\n",
       "content/rigs/Figure{}.yaml:4: name: a second part is called arm"},
      {"templates/Fx/Figure{}.yaml", "Skeleton: {rig: Figure{}, animation: Jump}\n",
       "content/templates/Fx/Figure{}.yaml:1: animation: rig Figure{} has no clip \"Jump\""},
      {"templates/Fx/Figure{}.yaml", "Skeleton: {rig: Nobody}\n",
       "content/templates/Fx/Figure{}.yaml:1: rig: there is no rig Nobody"},
      {"templates/Fx/Figure{}.yaml", "ParticleSystem: {emitters: [{sprite: Test/Nope}]}\n",
       "content/templates/Fx/Figure{}.yaml:1: sprite: there is no sprite Test/Nope"},
      {"clips/Spare{}.yaml", "Wave:\n  parts:\n    arm:\n      rotation: {0: 0}\n",
       "content/clips/Spare{}.yaml:1: no rig plays the clips of Spare{}"},
  };
  // Number 0 belongs to the test above.
  int id = 1;
  for (const auto& c : cases) {
    // Without this the broken files of earlier cases would be compiled again along with the new
    // set.
    std::filesystem::remove_all(root);
    WriteGood(id);
    // Written after the good set, this replaces the file of the same name. Only the Spare case
    // adds a file, one that no rig refers to.
    Write(Source(c.source, id), Source(c.text, id));
    // The whole message must match, but other faults may stand beside it, since one broken file
    // can upset those that refer to it.
    EXPECT_THAT(Compile(), Contains(Source(c.fault, id))) << c.fault;
    ++id;
  }
}

}  // namespace
}  // namespace content
