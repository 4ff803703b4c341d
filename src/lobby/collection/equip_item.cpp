/*
 * Turns an owned piece's id, level and quality into a filled equipment card and keeps its upgrade
 * arrow up to date. InitData is the base of everything else: it reads the gear and upgrade tables,
 * sets the fields that Recompute, ComputeCanUp and the tap depend on, and wires the button.
 * UpdateContent wraps it for grid cells, and Upgrade changes the level without a full refill.
 * Update then checks on each run whether the arrow should bob, while OnHide stops it and puts it
 * back. A merge screen can mark the card and replace its tap.
 */
#include "lobby/collection/equip_item.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/framework/vosk_singleton.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_gear_data.h"
#include "foundation/tables/Template/static_gear_paper.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/merge_card.h"
#include "lobby/collection/merge_view.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {

REGISTER_BEHAVIOUR(EquipItem);

namespace {

constexpr int kSlotBackground = 2;
/// How far the arrow bobs down, and how long each way takes.
constexpr float kArrowBob = -37.f;
constexpr float kArrowSeconds = 0.5f;

using Template::static_gear_data;
using Template::static_upgrade_data;

// The table holds its values by slot and quality together, so a change of either needs a new
// lookup.
const static_upgrade_data& UpgradeRow(EquipType slot, QualityType quality) {
  return static_upgrade_data::Tables[TabGet::Get_static_upgrade_data_ORDERID(static_cast<int>(slot),
                                                                             static_cast<int>(quality))];
}

}  // namespace

void EquipItem::InitData(int itemId, const std::string& _weaponId, bool isUse, int _level, int _qualityType,
                         bool inGameScene) {
  // The order matters from here on: ChangeIcon needs WeaponId, the upgrade row needs slot and
  // quality, and Recompute needs level and ValueType.
  WeaponId = _weaponId;
  InGameScene = inGameScene;
  ItemId = itemId;
  IsUse = isUse;
  const static_gear_data& row = static_gear_data::Tables[TabGet::Get_static_gear_data_ORDERID(_weaponId)];
  EquipType = static_cast<game::EquipType>(row.Type);
  QualityType = static_cast<game::QualityType>(_qualityType);

  ShowQuality(QualityType, img_equipIconBg.Get(), trans_quaImg.Get(), text_quaUp.Get());
  // An empty name selects the piece's own picture, which also removes a placeholder left from
  // earlier use of the card.
  ChangeIcon("");
  if (img_equipTypeBg) {
    // An empty sprite name leaves the present background in place; the colour below is still set.
    if (const std::string sprite = UIConst::GetQualityTypeSpriteBg(kSlotBackground, QualityType); !sprite.empty()) {
      img_equipTypeBg->SetSprite(sprite);
    }
    img_equipTypeBg->color = UIConst::GetQualityColor(QualityType);
  }
  if (img_equipTypeIcon) img_equipTypeIcon->SetSprite(UIConst::GetEquipTypeIconSprite(EquipType));
  level = _level;
  if (text_level) text_level->SetText(LevelText(level));

  const static_upgrade_data& upgrade = UpgradeRow(EquipType, QualityType);
  Maxlevel = upgrade.LevelCap;
  // The table decides the kind: a row with any base health makes a health piece, and only a base
  // health of 0 makes an attack piece.
  ValueType = upgrade.BaseHp != 0 ? kHealth : kAttack;
  Recompute();
  weaponSkills =
      QualitySkills({row.GreenSkill, row.BlueSkill, row.PurpleSkill, row.GoldSkill, row.RedSkill}, QualityType);
  if (Btn_click) {
    // Cards are refilled many times, and without the clear one tap would run the handler once per
    // fill. This also drops an action set by RefreshClickAddListener.
    Btn_click->onClick.Clear();
    Btn_click->onClick.Add(this, [this] { BtnClickEvent(); });
  }
}

void EquipItem::Recompute() {
  const static_upgrade_data& upgrade = UpgradeRow(EquipType, QualityType);
  // Level 1 carries no upgrade share. With base 10, evolve 5 and 3 per level, a level 4 piece
  // gives 10 + 5 + 3 * 3 = 24.
  const int steps = level - 1;
  Value = ValueType == kAttack ? upgrade.BaseAtk + upgrade.EvolveATK + upgrade.UpgradeATK * steps
                               : upgrade.BaseHp + upgrade.EvolveHp + upgrade.UpgradeHp * steps;
}

void EquipItem::UpdateContent(const EquipItemData& itemData) {
  // The cell data must hold an entry; the pointer is dereferenced without a test.
  const BackpackItemData& entry = *itemData.BackpackItemData;
  InitData(entry.ItemId, entry.NameId, entry.Status == 2, entry.Level, static_cast<int>(entry.QualityType), false);
  if (GameData::PlayerData) RegisterCard(GameData::PlayerData->AllEquips, this);
  const LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (const game::EquipView* view = lobby ? lobby->EquipView.Get() : nullptr) {
    // The dot shows only while the slot for this kind of piece is empty. Without a lobby view it
    // keeps its last state.
    if (const ServiceDeck* slot = view->SlotOf(EquipType)) SetRedDotActive(!slot->BindEquip, true);
  }
  // Comes after InitData, so the merge screen works on the new values and on a freshly wired tap.
  if (auto* merge = MergeView<EquipItem>::Active()) merge->ApplyStates(*this, entry);
}

void EquipItem::Upgrade(int _level) {
  level = _level;
  // Only the bonus depends on the level; the cap and the skills follow from the quality and stay
  // as InitData set them.
  Recompute();
  if (text_level) text_level->SetText(LevelText(level));
  if (GameData::PlayerData) {
    // The owned entry has to follow, or the next UpdateContent would fill the card with the old
    // level.
    if (const auto entry = GameData::PlayerData->GetBackpackItem(ItemId)) entry->Level = _level;
  }
  const AnalysisParameters parameters{{"equipment_id", WeaponId},
                                      {"level_int", std::to_string(GameData::level_int)},
                                      {"upgrade_type", "1"},
                                      {"after_level", std::to_string(level)},
                                      {"after_quality", std::to_string(static_cast<int>(QualityType))},
                                      {"is_use", IsUse ? "True" : "False"}};
  VoskSingleton<AnalysisManager>::Instance().Analysis("equipment_upgrade", &parameters);
}

void EquipItem::SetRedDotActive(bool active, bool isEquipDot) {
  engine::ui::Image* dot = isEquipDot ? img_redDotForEquip.Get() : img_redDot.Get();
  if (dot) dot->object().SetActive(active);
}

void EquipItem::setBtnClick(bool enabled) {
  if (Btn_click) Btn_click->SetInteractable(enabled);
}

void EquipItem::setLevelTextActive(bool isShow, int _level) {
  if (!text_level) return;
  // Switches the text component, whereas ShowUpTip switches the text's object, so neither undoes
  // the other. A level of 0 means the card's own.
  text_level->SetEnabled(isShow);
  text_level->SetText(LevelText(_level == 0 ? level : _level));
}

void EquipItem::ChangeIcon(const std::string& sprite) {
  if (!img_equipIcon) return;
  if (!sprite.empty()) {
    // A card that has not been filled has no picture of its own and keeps the present one.
    img_equipIcon->SetSprite(sprite);
  } else if (!WeaponId.empty()) {
    img_equipIcon->SetSprite("Icons/" +
                             static_gear_data::Tables[TabGet::Get_static_gear_data_ORDERID(WeaponId)].ImageId);
  }
}

void EquipItem::CloseChackInPut() {
  // The button stays interactable; the card ignores taps because these graphics no longer catch
  // the pointer.
  if (auto* own = object().Get<engine::ui::Graphic>()) own->raycastTarget = false;
  if (img_equipIcon) img_equipIcon->raycastTarget = false;
  if (Btn_click) {
    if (auto* picture = Btn_click->object().Get<engine::ui::Graphic>()) picture->raycastTarget = false;
  }
}

bool EquipItem::ComputeCanUp() const {
  const auto& cost = Template::static_gear_paper::Tables[level];
  const int blueprints =
      PlayerData::PropsData ? PlayerData::PropsData->GetDrawingsNumber(static_cast<int>(EquipType)) : 0;
  // All three must hold: with a price of 100 coins and 3 blueprints, 99 coins are not enough
  // however many blueprints there are. Without props data the blueprints count as 0.
  return PlayerData::Coin >= cost.Gold && blueprints >= cost.Amount && level < Maxlevel;
}

bool EquipItem::UnderRewardRoot() const {
  const engine::Object* parent = object().Parent();
  // Only the direct parent is compared, so a card nested deeper below such an object is not
  // treated as a reward.
  return parent && parent->Name() == kRewardRoot;
}

void EquipItem::Update() {
  if (!InGameScene) ShowUpTip();
}

void EquipItem::ShowUpTip() {
  // A card that has not been filled has no row to price its next level by.
  if (WeaponId.empty()) return;
  // Computed for unworn pieces too, though the arrow also needs IsUse.
  IsCandUp = ComputeCanUp();
  const bool inReward = UnderRewardRoot();
  const bool show = IsUse && IsCandUp && setActive && !inReward;
  if (text_level) text_level->object().SetActive(!inReward);
  if (!img_up) return;
  img_up->object().SetActive(show);
  engine::Transform& arrow = img_up->transform();
  // The tween starts only when the arrow turns visible; without isShowUp each Update would stack
  // another endless one. From a rest height of 20 it swings between 20 and -17.
  if (show && !isShowUp) {
    isShowUp = true;
    arrowRestY = arrow.AnchoredPosition().y;
    engine::tween::AnchoredPosition(arrow, {arrow.AnchoredPosition().x, arrowRestY + kArrowBob}, kArrowSeconds)
        .Loops(-1, engine::LoopType::Yoyo);
  } else if (!show && isShowUp) {
    OnHide();
  }
}

void EquipItem::OnHide() {
  if (!isShowUp || !img_up) return;
  isShowUp = false;
  // The tween is stopped before the height is restored, or it could move the arrow again. Without
  // the restore, the next bob would take a height in mid-swing as its rest height.
  engine::tween::KillTarget(img_up->transform());
  img_up->transform().SetAnchoredPosition({img_up->transform().AnchoredPosition().x, arrowRestY});
}

void EquipItem::BtnClickEvent() {
  // The merge screen is looked up inside the callback, so what counts is whether it is active when
  // the callback runs, not when the card was filled.
  PressFeedback(transform(), {this, [this] {
                                // In the equipment merge screen a tap chooses instead of opening the panel.
                                if (auto* merge = MergeView<EquipItem>::Active()) return merge->OnCardTap(*this);
                                if (CollectionLinks::OpenEquip) CollectionLinks::OpenEquip(*this);
                              }});
}

MergeMarks EquipItem::Marks() const {
  return {.select = trans_select.Get(), .lock = trans_lock.Get(), .use = trans_use.Get(), .button = Btn_click.Get()};
}

void EquipItem::SetSynState(bool isSelectToSyn, bool islock) {
  ShowMergeMarks(object(), Marks(), isSelectToSyn, islock, IsUse);
}

void EquipItem::SetMaterialMASK(bool isMask) { SetMaterialMask(object(), Marks(), isMask); }

void EquipItem::RefreshClickAddListener(engine::Action action) {
  if (!Btn_click) return;
  // Replaces the tap wired by InitData and lasts until the next InitData, which puts the usual tap
  // back.
  Btn_click->onClick.Clear();
  Btn_click->onClick.Add(this, [this, action = std::move(action)] { CollectionLinks::Press(transform(), action); });
}

}  // namespace game
