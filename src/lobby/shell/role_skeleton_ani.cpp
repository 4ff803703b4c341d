#include "lobby/shell/role_skeleton_ani.h"

#include <fmt/core.h>

#include "engine/animation/clip_library.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "foundation/tables/tab_get.h"

namespace game {

REGISTER_BEHAVIOUR(RoleSkeletonAni);

namespace {

constexpr const char* kFigureTemplate = "Lobby/HeroFigure";
constexpr const char* kPortrait = "Portrait";

}  // namespace

std::string RoleSkeletonAni::RigOf(const std::string& charId) {
  // Rigs are named by the hero's row, as the battle names its heroes, or by the hero id itself.
  if (const int row = TabGet::Get_static_character_attribute_ORDERID(charId); row != 0) {
    if (std::string rig = fmt::format("Heroes/Hero{}", row); engine::animation::HasRig(rig)) return rig;
  }
  if (std::string rig = "Heroes/" + charId; engine::animation::HasRig(rig)) return rig;
  return {};
}

std::string RoleSkeletonAni::LoopOf(const std::string& charId) {
  if (charId == "C002") return kShow;
  if (charId == "C014") return kShowIdle;
  return kIdle;
}

engine::Object& RoleSkeletonAni::MakeFigure(const std::string& charId, engine::Object& parent) {
  engine::Object& figure = engine::Instantiate(kFigureTemplate, &parent);
  figure.SetName(charId);
  const std::string rig = RigOf(charId);
  if (auto* skeleton = figure.Get<engine::animation::Skeleton>(); skeleton && !rig.empty()) skeleton->SetRig(rig);
  if (engine::Object* portrait = figure.FindChild(kPortrait)) {
    portrait->SetActive(rig.empty());
    if (auto* image = portrait->Get<engine::ui::Image>()) image->SetSprite("Icons/" + charId);
  }
  return figure;
}

void RoleSkeletonAni::OnShow() {
  listening = true;
  CallAfter("PlayShow", kDelay, &RoleSkeletonAni::PlayShow);
}

void RoleSkeletonAni::OnHide() { listening = false; }

void RoleSkeletonAni::PlayShow() {
  if (!listening) return;
  if (!sa) sa = object().Get<engine::animation::Skeleton>();
  if (!sa || !sa->HasAnimation(kShow)) return;
  // Whatever a battle or an earlier show left on the figure is washed off.
  sa->flash = 0.f;
  sa->fade = 1.f;
  sa->tint = engine::Color{};
  sa->SetAnimation(0, kShow, false).OnComplete({this, &RoleSkeletonAni::OnShowDone});
}

void RoleSkeletonAni::OnShowDone() {
  if (!listening || !sa) return;
  std::string loop = LoopOf(object().Name());
  // A rig drawn without its hero's own loop stands in the common one.
  if (!sa->HasAnimation(loop)) loop = kIdle;
  if (sa->HasAnimation(loop)) sa->SetAnimation(0, loop, true);
}

}  // namespace game
