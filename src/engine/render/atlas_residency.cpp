#include "engine/render/atlas_residency.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine::render {
namespace {

struct Residency {
  bool prefetch = false;
  /// None before the first scene.
  std::string scene;
  int frames = 0;
  /// The mounted atlases as the scene began, so that a frame need not look them up.
  std::vector<Ref<Texture>> pages;
  /// For each of them, whether the scene drew it on its last visit: it may well draw it again later on this one.
  std::vector<bool> drewLastTime;
  /// The pages each scene drew on its last visit, by name.
  std::map<std::string, std::set<std::string>, std::less<>> drawnBy;
};

Residency& State() {
  static Residency residency;
  return residency;
}

std::set<std::string> DrawnPages(const std::vector<Ref<Texture>>& atlases) {
  std::set<std::string> pages;
  for (const Ref<Texture>& atlas : atlases) {
    if (atlas->Drawn()) pages.insert(atlas->Name());
  }
  return pages;
}

}  // namespace

void SetAtlasPrefetch(bool on) { State().prefetch = on; }

void BeginSceneAtlases(std::string_view scene) {
  Residency& state = State();
  // A scene left before it settled has not shown all it draws; what it drew still counts.
  if (!state.scene.empty()) state.drawnBy[state.scene] = DrawnPages(state.pages);
  state.scene = scene;
  state.frames = 0;
  state.pages = MountedAtlases();
  state.drewLastTime.clear();
  const auto known = state.drawnBy.find(scene);
  for (const Ref<Texture>& atlas : state.pages) {
    atlas->ResetDrawn();
    const bool drewLastTime = known != state.drawnBy.end() && known->second.contains(atlas->Name());
    state.drewLastTime.push_back(drewLastTime);
    if (state.prefetch && (drewLastTime || known == state.drawnBy.end())) atlas->Prefetch();
  }
}

void CountAtlasFrame() {
  Residency& state = State();
  if (state.scene.empty() || ++state.frames < kAtlasSettleFrames) return;
  for (std::size_t i = 0; i < state.pages.size(); ++i) {
    const Ref<Texture>& atlas = state.pages[i];
    if (!atlas->Drawn() && !state.drewLastTime[i] && !atlas->Busy() && (atlas->OnGpu() || atlas->Decoding()))
      atlas->Release();
  }
}

bool AtlasesReady(std::initializer_list<const DrawList*> lists, int uploads) {
  std::vector<const Texture*> missing;
  for (const DrawList* list : lists) {
    for (const DrawItem& item : list->Items()) {
      const Texture* atlas = item.texture;
      if (atlas && !atlas->Name().empty() && !atlas->OnGpu() && std::ranges::find(missing, atlas) == missing.end()) {
        missing.push_back(atlas);
      }
    }
  }
  std::erase_if(missing, [&](const Texture* atlas) {
    if (!atlas->Decoding()) {
      GetAtlas(atlas->Name())->Prefetch();
      return false;
    }
    if (uploads == 0 || atlas->Busy()) return false;
    atlas->Handle();
    --uploads;
    return true;
  });
  return missing.empty();
}

void ResetAtlasResidency() { State() = {}; }

}  // namespace engine::render
