/*
 * Stops the battle, offers level-up cards and lets the battle go on after a pick. OpenLvUpPanel
 * sets the time scale to 0, has RefreshRogueView draw from CardPoolData::LvupList and fill the
 * cards, and then plays the opening. After a pick, SetIsSelect locks the buttons and HideSelf
 * plays the close, which ends in UIManager::ResumeWhenFree. A reroll goes through the same draw,
 * so it also moves the counters roleWeapon and level1Chance. The tweens run in real time, since
 * the game clock stands still while the panel is open.
 */
#include "battle/ui/lvup_controller.h"

#include <algorithm>

#include "battle/heroes/hero_manager.h"
#include "battle/ui/card_item.h"
#include "battle/ui/card_look.h"
#include "battle/ui/card_pool_data.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/utility/vosk_algo.h"

namespace game {

REGISTER_BEHAVIOUR(LvupController);

namespace {

constexpr int kRerollPlacement = 9;
/// Draws without the hero's weapon after which its evolution is forced, when it is ready.
constexpr int kPityDraws = 10;
// Scale of the chosen card during the close; both FinishClose and the next opening set it back to
// 1.
constexpr float kPickedScale = 1.2f;

/// A new player's first two level-ups on the first level, by card position; "J" is the hero's weapon.
constexpr const char* kScripted[2][3] = {{"W001", "W002", "J"}, {"W006", "W002", "W010"}};

// Finds the first pool entry for a scripted id: "J" matches an id that starts with J, the others
// must match exactly. The result is null when the pool does not hold it, and otherwise points into
// LvupList, so it must not be kept across a change of that list.
const LvupItem* Offer(std::string_view id) {
  for (const LvupItem& item : CardPoolData::LvupList) {
    if (id == "J" ? item.WeaponID.starts_with('J') : item.WeaponID == id) return &item;
  }
  return nullptr;
}

// Slot k shows held item k. Slots past the last item become transparent, which is why a filled
// slot also gets its full colour back; items beyond the last slot are not shown.
void ShowHeldIcons(const std::vector<engine::Ref<engine::ui::Image>>& images, const std::vector<LvupItem>& items) {
  for (std::size_t k = 0; k < images.size(); ++k) {
    if (!images[k]) continue;
    if (k < items.size()) {
      images[k]->SetSprite(card_look::Icon(items[k].WeaponID, items[k].Lv));
      images[k]->color = engine::Color{1.f, 1.f, 1.f, 1.f};
    } else {
      images[k]->SetSprite({});
      images[k]->SetAlpha(0.f);
    }
  }
}

}  // namespace

void LvupController::OnCreate() {
  Instance = this;
  if (trans_reward) trans_reward->SetActive(false);
  if (btn_Refresh) btn_Refresh->onClick.Add(this, [this] { OnClickRefresh(); });
  // Read before an opening moves the figure off the screen; PlayOpening slides it back to this x.
  if (god) godX = god->transform().AnchoredPosition().x;
  SetActive(false);
}

void LvupController::ShowHeroFace() {
  // The face that slides in beside the title is the fighting hero's own.
  const HeroManager* heroes = HeroManager::Instance.Get();
  if (!god || !heroes || !heroes->HeroBaseProxy) return;
  const auto* hero = Template::static_character_attribute::Tables.Find(heroes->CurHeroID());
  if (auto* face = god->Get<engine::ui::Image>(); face && hero) face->SetSprite("Icons/" + hero->CharacterId);
}

// Masks and card scales are reset here as well as in FinishClose, because killing the close also
// drops the FinishClose it would have run. The cards are drawn before PlayOpening, so the panel
// grows in with its new content.
void LvupController::OpenLvUpPanel() {
  // A second level-up may open the panel while the first one's close still runs.
  closing.Kill();
  engine::game_time::SetScale(0.f);
  isSelect = false;
  for (const auto& mask : maskImage) {
    if (mask) mask->object().SetActive(false);
  }
  for (const auto& card : cardItems) {
    if (card) card->transform().SetLocalScale(1.f);
  }
  if (god) god->SetActive(false);
  ShowHeroFace();
  if (trans_reward) trans_reward->SetActive(false);
  if (HeroManager::Instance) {
    ShowHeldIcons(leftImages, HeroManager::Instance->HeroWeapons);
    ShowHeldIcons(rightImage, HeroManager::Instance->HeroBuffs);
  }
  if (RefreshRogueView() == 0) {
    // Nothing left to raise: the battle goes on without a panel.
    if (UIManager::Instance) UIManager::Instance->ResumeWhenFree();
    return;
  }
  PlayOpening();
  if (btn_Refresh) {
    btn_Refresh->object().SetActive(true);
    btn_Refresh->SetInteractable(true);
  }
  // The hint shows until guide_3pick1 holds a value other than 0; a missing entry counts as not
  // done.
  const int* guideDone = PlayerData::NoviceGuide.Find("guide_3pick1");
  if (guide && (!guideDone || *guideDone == 0)) guide->SetActive(true);
}

void LvupController::PlayOpening() {
  engine::Transform& panel = transform();
  panel.SetLocalScale(0.f);
  SetActive(true);
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(panel, 1.1f, 0.3f))
      .Append(engine::tween::Scale(panel, 0.9f, 0.1f))
      .AppendCallback(this,
                      [this] {
                        if (god) {
                          const engine::Vec2 at = god->transform().AnchoredPosition();
                          god->transform().SetAnchoredPosition({-engine::ui::Canvas::FrameSize().x, at.y});
                          god->SetActive(true);
                          engine::tween::AnchoredPosition(god->transform(), {godX, at.y}, 0.3f).RealTime();
                        }
                        if (trans_reward) {
                          engine::Transform& cards = trans_reward->transform();
                          cards.SetLocalScale(0.f);
                          trans_reward->SetActive(true);
                          engine::tween::NewSequence()
                              .Append(engine::tween::Scale(cards, 1.1f, 0.2f))
                              .Append(engine::tween::Scale(cards, 0.9f, 0.2f))
                              .Append(engine::tween::Scale(cards, 1.f, 0.2f))
                              .RealTime();
                        }
                      })
      .Append(engine::tween::Scale(panel, 1.f, 0.1f))
      .RealTime();
}

// False only clears the flag and does not turn the buttons back on.
void LvupController::SetIsSelect(bool value) {
  isSelect = value;
  if (!value) return;
  for (const auto& card : cardItems) {
    if (card && card->button) card->button->SetInteractable(false);
  }
  // A reroll after the pick would offer, and apply, a second level.
  if (btn_Refresh) btn_Refresh->SetInteractable(false);
}

// Weapons that are stuck before their evolution are left out of the draw. With two candidates and
// three cards, count is 2 and the third card is hidden. The order matters: the random draw fills
// the cards, the forced evolution may replace the last one, and the script has the final word.
int LvupController::RefreshRogueView() {
  ++roleWeapon;
  std::vector<const LvupItem*> candidates;
  for (const LvupItem& offer : CardPoolData::LvupList) {
    const LvupItem* held =
        HeroManager::Instance ? card_look::First(HeroManager::Instance->HeroWeapons, offer.WeaponID) : nullptr;
    if (card_look::IsWeapon(offer.WeaponID) && held && card_look::StuckBeforeEvolution(*held)) continue;
    candidates.push_back(&offer);
  }
  // Late in a battle fewer than three may be left: the panel then offers what there is.
  const int count = std::min<int>(static_cast<int>(candidates.size()), static_cast<int>(cardItems.size()));
  const std::vector<int> drawn =
      count > 0 ? VoskAlgo::GetRandom(0, static_cast<int>(candidates.size()) - 1, count, 0) : std::vector<int>{};
  const LvupItem* heroWeapon = nullptr;
  if (HeroManager::Instance) {
    for (const LvupItem& weapon : HeroManager::Instance->HeroWeapons) {
      if (weapon.WeaponID.starts_with('J')) {
        heroWeapon = &weapon;
        break;
      }
    }
  }
  for (int p = 0; p < static_cast<int>(cardItems.size()); ++p) {
    CardItem* card = cardItems[static_cast<std::size_t>(p)].Get();
    if (!card) continue;
    card->object().SetActive(p < count);
    if (p >= count) continue;
    const LvupItem& pick = *candidates[static_cast<std::size_t>(drawn[static_cast<std::size_t>(p)])];
    card->Init(pick.WeaponID, pick.Lv, true);
    if (heroWeapon && pick.WeaponID == heroWeapon->WeaponID) roleWeapon = 0;
  }
  // Leaves before the last card is looked up at count - 1, and before ApplyScript can use up a
  // scripted turn.
  if (count == 0) return 0;
  // After nine draws without the weapon the counter is 9; the tenth raises it to 10 and, if the
  // weapon is missing again, gets here. The card is replaced only when the weapon is one level
  // below the top and its buff matches, but the counter restarts in either case.
  if (heroWeapon && heroWeapon->Lv < card_look::kTopWeaponLevel && roleWeapon == kPityDraws) {
    if (heroWeapon->Lv == card_look::kTopWeaponLevel - 1 && UIManager::Instance &&
        UIManager::Instance->HasBuffMatch(heroWeapon->WeaponID)) {
      CardItem& last = *cardItems[static_cast<std::size_t>(count - 1)];
      last.KillSeq();
      last.Init(heroWeapon->WeaponID, card_look::kTopWeaponLevel - 1, true);
    }
    roleWeapon = 0;
  }
  ApplyScript(count);
  return count;
}

// Applies while level_int is 0, on level 1, for the first two draws. A reroll counts as a draw:
// rerolling the first level-up shows the second row. The script has three columns, so cardItems
// must hold no more than three. An id missing from the pool leaves the drawn card in place.
void LvupController::ApplyScript(int count) {
  if (GameData::level_int != 0 || PlayerData::NowSelectLevel != 1 || level1Chance > 1) return;
  for (int p = 0; p < count; ++p) {
    CardItem& card = *cardItems[static_cast<std::size_t>(p)];
    card.KillSeq();
    if (const LvupItem* offer = Offer(kScripted[level1Chance][p])) card.Init(offer->WeaponID, offer->Lv, true);
  }
  ++level1Chance;
}

void LvupController::HideSelf(const std::string& itemID) {
  for (std::size_t k = 0; k < cardItems.size(); ++k) {
    CardItem* card = cardItems[k].Get();
    if (!card) continue;
    card->KillSeq();
    // A hidden card may still carry the id of an earlier draw, so the id alone does not mark the
    // picked one.
    if (card->itemID != itemID || !card->object().ActiveSelf()) {
      if (k < maskImage.size() && maskImage[k]) maskImage[k]->object().SetActive(true);
    } else {
      engine::tween::Scale(card->transform(), kPickedScale, 0.2f).RealTime();
    }
  }
  closing = engine::tween::NewSequence()
                .AppendInterval(0.5f)
                .AppendCallback(this,
                                [this] {
                                  // Hidden now, so that a level-up waiting behind this one can open.
                                  SetActive(false);
                                  transform().SetLocalScale(0.f);
                                })
                .AppendInterval(0.5f)
                .AppendCallback(this, [this] { FinishClose(); })
                .RealTime();
}

// Runs one second after the pick, half a second after the panel is hidden. The time scale is not
// restored here: ResumeWhenFree is asked instead, as it is after an empty draw.
void LvupController::FinishClose() {
  for (const auto& mask : maskImage) {
    if (mask) mask->object().SetActive(false);
  }
  for (const auto& card : cardItems) {
    if (card) card->transform().SetLocalScale(1.f);
  }
  if (UIManager::Instance) UIManager::Instance->ResumeWhenFree();
}

// The failure action and the cleared flag must be in place before IsVip, which may call Reroll
// before it returns. In that case rerolled is true and the state Reroll gave the button stands.
void LvupController::OnClickRefresh() {
  if (!btn_Refresh || isSelect) return;
  btn_Refresh->SetInteractable(false);
  AdManager::FailAction({this, [this] {
                           if (btn_Refresh && !isSelect) btn_Refresh->SetInteractable(true);
                         }});
  rerolled = false;
  AdManager::IsVip(kRerollPlacement, {this, [this] { Reroll(); }});
  // A video is showing: the button comes back at once, under the video's own cover.
  if (!rerolled && !isSelect) btn_Refresh->SetInteractable(true);
}

void LvupController::Reroll() {
  // Set before the check below, so that the request counts as answered even when the cards are not
  // redrawn.
  rerolled = true;
  // A video's reward that arrives after the pick must not redraw the chosen cards.
  if (isSelect || !object().ActiveSelf()) return;
  for (const auto& card : cardItems) {
    if (card) card->KillSeq();
  }
  RefreshRogueView();
  btn_Refresh->SetInteractable(true);
  // Normally the button goes after one reroll. With skill 2008 and admCount at 1, the first reroll
  // lowers it to 0 and keeps the button, and the second hides it. Opening the panel again shows
  // the button but does not refill admCount.
  if (HeroManager::Instance && HeroManager::Instance->isSkill2008 && admCount > 0) {
    --admCount;
  } else {
    btn_Refresh->object().SetActive(false);
  }
}

}  // namespace game
