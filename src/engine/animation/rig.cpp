/*
 * Builds a rig from its document and refuses one that does not hold together. Read works in a
 * fixed order: parts first, then the clips, whose keys name parts, and last the default, which
 * must be one of the bound clips. Names are turned into indices here, so that posing and drawing
 * follow numbers: a part holds its parent's index, and a bound clip the index of each part it
 * keys.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/animation/clip_library.h"
#include "engine/render/sprite.h"

namespace engine::animation {
namespace {

// Hands back the parent as a node, not an index, since the parent may stand further down the list;
// the node also lets ReadParts refuse the right line.
RigPart ReadPart(const Node& node, const Node*& parent) {
  RigPart part;
  if (!node.IsMap()) node.Refuse("expected a part, {name, sprite?, ...}");
  part.name = node["name"].AsText();
  for (const Node& entry : node.items) {
    const std::string_view key = entry.key;
    if (key == "name") continue;
    if (key == "parent") {
      parent = &entry;
    } else if (key == "sprite") {
      part.sprite.Read(entry);
    } else if (key == "cell") {
      part.cell = entry.AsInt();
    } else if (key == "pivot") {
      part.pivot = entry.AsVec2();
    } else if (key == "position") {
      part.position = entry.AsVec2();
    } else if (key == "rotation") {
      part.rotation = entry.AsFloat();
    } else if (key == "scale") {
      part.scale = entry.AsVec2();
    } else if (key == "color") {
      part.color = entry.AsColor();
    } else {
      entry.Refuse("expected name, parent, sprite, cell, pivot, position, rotation, scale or color");
    }
  }
  return part;
}

/// Refuses a cell that the sprite lacks; a sprite that is not loaded cannot tell.
void CheckCell(const PartSprite& sprite, int cell, const Node& at) {
  // With 4 cells, 0 to 3 pass.
  if (sprite.sprite && (cell < 0 || cell >= sprite.sprite->CellCount())) {
    at.Refuse(fmt::format("sprite {} has no cell {}: it has {}", sprite.name, cell, sprite.sprite->CellCount()));
  }
}

}  // namespace

int Rig::FindPart(std::string_view part) const {
  const auto found = std::ranges::find(parts, part, &RigPart::name);
  return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

const BoundClip* Rig::FindClip(std::string_view clip) const {
  const auto found = clips.find(clip);
  return found == clips.end() ? nullptr : &found->second;
}

const BoundClip& Rig::GetClip(std::string_view clip) const {
  if (const BoundClip* found = FindClip(clip)) return *found;
  Fail("rig {} has no clip \"{}\"", name, clip);
}

std::unique_ptr<Rig> Rig::Read(const Node& document, std::string name) {
  auto rig = std::make_unique<Rig>();
  rig->name = std::move(name);
  if (!document.IsMap()) document.Refuse("expected a rig, {clips, default?, parts}");
  for (const Node& entry : document.items) {
    if (entry.key != "clips" && entry.key != "default" && entry.key != "parts") {
      entry.Refuse("a rig has clips, a default and parts");
    }
  }
  rig->ReadParts(document["parts"]);
  if (const Node* sets = document.Find("clips")) rig->BindClips(*sets);
  if (const Node* clip = document.Find("default")) {
    rig->defaultClip = clip->AsText();
    if (!rig->HasClip(rig->defaultClip)) clip->Refuse(fmt::format("no clip set of the rig has \"{}\"", clip->text));
  }
  return rig;
}

void Rig::ReadParts(const Node& list) {
  if (list.AsList().empty()) list.Refuse("a rig needs a part");
  std::vector<const Node*> parentNames;
  for (const Node& node : list.items) {
    const Node* parent = nullptr;
    RigPart part = ReadPart(node, parent);
    // Looks among the earlier parts only, as this one is not in yet; names must differ because
    // parents and clips find parts by them.
    if (FindPart(part.name) >= 0) node["name"].Refuse(fmt::format("a second part is called {}", part.name));
    CheckCell(part.sprite, part.cell, node);
    parts.push_back(std::move(part));
    // Pushed for every part, null or not, so that both lists share an index.
    parentNames.push_back(parent);
  }
  // A second pass, because the list is in drawing order and a child may come before its parent. A
  // part that names itself gets its own index here and is refused as a circle by OrderParents.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!parentNames[i]) continue;
    parts[i].parent = FindPart(parentNames[i]->AsText());
    if (parts[i].parent < 0) parentNames[i]->Refuse(fmt::format("there is no part {}", parentNames[i]->text));
  }
  OrderParents(list);
}

void Rig::OrderParents(const Node& list) {
  // Depth first: a part goes in once its parent has; one met again on the way up closes a circle.
  enum class Mark { None, Visiting, Done };
  std::vector<Mark> marks(parts.size(), Mark::None);
  // With hand under arm under body, listed in that order, the visit to hand climbs to body first
  // and gives 2, 1, 0; the later visits find their parts done.
  const auto visit = [&](auto& self, int part) -> void {
    const auto index = static_cast<std::size_t>(part);
    if (marks[index] == Mark::Done) return;
    if (marks[index] == Mark::Visiting) list.items[index].Refuse("parts are each other's parents in a circle");
    marks[index] = Mark::Visiting;
    if (parts[index].parent >= 0) self(self, parts[index].parent);
    marks[index] = Mark::Done;
    parentsFirst.push_back(part);
  };
  for (int part = 0; part < static_cast<int>(parts.size()); ++part) visit(visit, part);
}

void Rig::BindClips(const Node& sets) {
  std::vector<const Node*> names;
  if (sets.IsScalar()) {
    names.push_back(&sets);
  } else {
    for (const Node& set : sets.AsList()) names.push_back(&set);
  }
  for (const Node* setName : names) {
    if (!HasClipSet(setName->AsText())) setName->Refuse(fmt::format("there is no clip set {}", setName->text));
    const ClipSet& set = GetClipSet(setName->text);
    clipSets.push_back(set.name);
    for (const auto& clip : set.clips) {
      // FindClip knows a clip by name alone, so two of a name could not be told apart.
      if (clips.contains(clip->name)) {
        setName->Refuse(fmt::format("clip \"{}\" comes in two of the rig's sets", clip->name));
      }
      BoundClip bound;
      bound.clip = clip.get();
      for (const PartKeys& keys : clip->parts) {
        const int part = FindPart(keys.part);
        if (part < 0) keys.where.Refuse(fmt::format("rig {} has no part {}", name, keys.part));
        // When the clip keys the sprite too, its cells count in those sprites, not in the rest
        // sprite.
        if (keys.sprite.Empty()) {
          for (const Key<int>& cell : keys.cell.All())
            CheckCell(parts[static_cast<std::size_t>(part)].sprite, cell.value, keys.where);
        }
        // One entry for each of the clip's parts, in their order: Skeleton::Pose reads both lists
        // with the same index.
        bound.parts.push_back(part);
      }
      clips.emplace(clip->name, std::move(bound));
    }
  }
}

}  // namespace engine::animation
