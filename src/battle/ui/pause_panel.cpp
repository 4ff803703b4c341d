/*
 * Runs the screen shown while a battle is paused. The buttons are bound once on creation, the
 * saved sound and music settings are read at start, and each showing hides the joystick and
 * refreshes the item slots. Most button handlers act only in the callback of UIManager's
 * BtnAnimation; continue and quit then shrink the panel and hide it before they call UIManager
 * again. The statistics page is built on demand: weapon damages are collected from HeroManager,
 * the top source is picked, and InitStatPanel turns the numbers into shares of one total.
 */
#include "battle/ui/pause_panel.h"

#include <fmt/core.h>

#include "battle/director/game_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/card_look.h"
#include "battle/ui/display_item.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(PausePanel);

namespace {

namespace preferences = platform::preferences;

/// A pop-in or pop-out of the panel's pages, in real time.
engine::Tween ScaleTo(engine::Object& object, float scale) {
  return engine::tween::Scale(object.transform(), scale, 0.25f).RealTime();
}

// The box is scaled to 0 before the page is activated, so it never shows at full size first. Page
// and box may be the same object, as they are for the statistics page.
void PopIn(engine::Object& page, engine::Object& box) {
  box.transform().SetLocalScale(0.f);
  page.SetActive(true);
  ScaleTo(box, 1.f);
}

}  // namespace

void PausePanel::OnCreate() {
  const auto wire = [this](const engine::Ref<engine::ui::Button>& button, void (PausePanel::*action)()) {
    if (button) button->onClick.Add(this, [this, action] { (this->*action)(); });
  };
  wire(okBtn, &PausePanel::onClickOKBtn);
  wire(lobbyBtn, &PausePanel::onClickLobbyBtn);
  wire(statBtn, &PausePanel::onClickStatBtn);
  wire(muteBtn, &PausePanel::onClickMuteBtn);
  wire(closestatPanelBtn, &PausePanel::onClickCloseBtn);
  wire(closeTipBtn, &PausePanel::OnClickCloseTipBtn);
  wire(quitBtn, &PausePanel::OnClickBtnQuit);
  // This button only hides the quit confirmation; the pause panel stays open and the battle stays
  // paused.
  if (resumeBtn) {
    resumeBtn->onClick.Add(this, [this] {
      if (UIManager::Instance)
        UIManager::Instance->BtnAnimation(resumeBtn->transform(), [this] {
          if (tipPanel) tipPanel->SetActive(false);
        });
    });
  }
  Init();
}

// A setting that was never stored counts as on (1). The icon is drawn last because it depends on
// both values.
void PausePanel::OnStart() {
  soundSetting = preferences::GetInt(SoundManager::kSoundSetting, 1);
  musicSetting = preferences::GetInt(SoundManager::kMusicSetting, 1);
  ShowMuteIcon();
}

// Binds each slot to its position in the hero's weapon or buff list. The position is fixed here
// once; what the slot shows is brought up to date by RefreshItem. Without a chosen character the
// portrait is "Icons/Hero".
void PausePanel::Init() {
  const std::string portrait = "Icons/" + PlayerData::NowUseRoleCharId.value_or("Hero");
  if (roleIcon) roleIcon->SetSprite(portrait);
  if (statPanelRoleIcon) statPanelRoleIcon->SetSprite(portrait);
  for (int k = 0; k < static_cast<int>(weaponItems.size()); ++k) {
    if (weaponItems[static_cast<std::size_t>(k)])
      weaponItems[static_cast<std::size_t>(k)]->InitData(k, DisplayItem::kWeapons);
  }
  for (int k = 0; k < static_cast<int>(propItems.size()); ++k) {
    if (propItems[static_cast<std::size_t>(k)])
      propItems[static_cast<std::size_t>(k)]->InitData(k, DisplayItem::kBuffs);
  }
}

void PausePanel::OnShow() {
  if (UIManager::Instance) UIManager::Instance->ControlJoystickShow(false);
  RefreshItem();
}

void PausePanel::RefreshItem() {
  for (const auto* list : {&weaponItems, &propItems}) {
    for (const auto& item : *list) {
      if (item) item->RefreshView();
    }
  }
}

// The icon is the mute button's first child. It shows `open` while either setting is on, so sound
// 0 with music 1 still counts as not muted.
void PausePanel::ShowMuteIcon() {
  if (!muteBtn || muteBtn->object().ChildCount() == 0) return;
  if (auto* image = muteBtn->object().Child(0).Get<engine::ui::Image>()) {
    image->SetSprite(soundSetting != 0 || musicSetting != 0 ? open : close);
  }
}

// The steps are chained: the press animation, the shrink, hiding, then the request to resume.
// UIManager is checked again at the end because time has passed since the first check.
void PausePanel::onClickOKBtn() {
  if (!UIManager::Instance || !okBtn) return;
  UIManager::Instance->BtnAnimation(okBtn->transform(), [this] {
    ScaleTo(object(), 0.f).OnComplete(this, [this] {
      SetActive(false);
      if (UIManager::Instance) UIManager::Instance->ResumeWhenFree();
    });
  });
}

// The dialog is child 1 of the confirmation, hence the need for at least two children.
void PausePanel::onClickLobbyBtn() {
  if (!UIManager::Instance || !lobbyBtn || !tipPanel || tipPanel->ChildCount() < 2) return;
  UIManager::Instance->BtnAnimation(lobbyBtn->transform(), [this] { PopIn(*tipPanel, tipPanel->Child(1)); });
}

void PausePanel::OnClickCloseTipBtn() {
  if (tipPanel) tipPanel->SetActive(false);
}

// `quitting` is set before the animations start and is not cleared again in this class, so a
// second press during the shrink cannot call the game-over window twice.
void PausePanel::OnClickBtnQuit() {
  // A battle ends once, however often the button is pressed.
  if (quitting || GameManager::GameStateProxy == GameState::Over || !UIManager::Instance || !quitBtn) return;
  quitting = true;
  quitBtn->SetInteractable(false);
  UIManager::Instance->BtnAnimation(quitBtn->transform(), [this] {
    ScaleTo(object(), 0.f).OnComplete(this, [this] {
      SetActive(false);
      if (UIManager::Instance) UIManager::Instance->CallGameOverWindow();
    });
  });
}

// One press sets both settings to the same value: if either was 1 both become 0, otherwise both
// become 1. Sound 1 with music 0 therefore ends as 0 and 0. The button is locked until the
// callback has finished, so a quick second press cannot toggle again.
void PausePanel::onClickMuteBtn() {
  if (!muteBtn || !UIManager::Instance) return;
  muteBtn->SetInteractable(false);
  UIManager::Instance->BtnAnimation(muteBtn->transform(), [this] {
    const bool on = soundSetting == 1 || musicSetting == 1;
    soundSetting = musicSetting = on ? 0 : 1;
    preferences::SetInt(SoundManager::kSoundSetting, soundSetting);
    preferences::SetInt(SoundManager::kMusicSetting, musicSetting);
    if (SoundManager::Instance) {
      // Unmuting during a boss fight must bring back the boss music instead of the normal battle
      // track.
      if (!on && UIManager::Instance && UIManager::Instance->bossFight) {
        SoundManager::Instance->PlayBGM(Bgm::kBoss);
      } else {
        // With the music off this leaves it silent.
        SoundManager::Instance->PlayFightBGM();
      }
    }
    ShowMuteIcon();
    muteBtn->SetInteractable(true);
  });
}

void PausePanel::onClickStatBtn() {
  if (!statBtn || !statPanel || !UIManager::Instance) return;
  statBtn->SetInteractable(false);
  UIManager::Instance->BtnAnimation(statBtn->transform(), [this] {
    PopIn(*statPanel, *statPanel);
    std::vector<std::pair<std::string, int>> dps;
    std::string highest;
    if (HeroManager::Instance) {
      // The hero's skill is the first candidate for the top source. With skill 500 and weapons 500
      // and 300, the first weapon takes the lead through the tie rule and the second leaves it
      // there.
      highest = HeroManager::Instance->SkillWeaponId;
      int top = HeroManager::Instance->SkillTotalDmg;
      for (const LvupItem& weapon : HeroManager::Instance->HeroWeapons) {
        dps.emplace_back(weapon.WeaponID, weapon.TotalDmg);
        // A tie goes to the later weapon.
        if (weapon.TotalDmg >= top) {
          top = weapon.TotalDmg;
          highest = weapon.WeaponID;
        }
      }
    }
    InitStatPanel(dps, highest);
    statBtn->SetInteractable(true);
  });
}

// Each widget may be null and is then skipped. The bar takes the fraction and the text the
// percentage: 250 of a total of 1000 fills 0.25 and reads "25.00%".
void PausePanel::FillRow(engine::ui::Text* name, engine::ui::Text* share, engine::ui::Image* bar,
                         const std::string& nameText, int damage, float total, bool top) {
  // Before any damage the shares are all 0.
  const float part = total > 0.f ? static_cast<float>(damage) / total : 0.f;
  if (name) name->SetText(nameText);
  if (share) share->SetText(fmt::format("{:.2f}%", part * 100.f));
  if (bar) {
    bar->SetFill(part);
    bar->SetSprite(top ? yellowBar : greenBar);
  }
}

// The total covers the skill and each weapon in `dps`, including those that find no free row, so
// the visible shares need not add up to 100%.
void PausePanel::InitStatPanel(const std::vector<std::pair<std::string, int>>& dps, const std::string& highestId) {
  const HeroManager* heroes = HeroManager::Instance.Get();
  const int skillDamage = heroes ? heroes->SkillTotalDmg : 0;
  float total = static_cast<float>(skillDamage);
  for (const auto& [id, damage] : dps) total += static_cast<float>(damage);
  // An id without a table row gives an empty name.
  const auto name = [](std::string_view id) {
    const auto* row = Template::static_weapon_attribute::Tables.Find(GetWeaponOrderID(id));
    return row ? card_look::Text(row->Name) : std::string();
  };
  // For the hero with id 1 the skill row is hidden, though the skill's damage stays in the total.
  const bool firstHero = heroes && heroes->HeroBaseProxy && heroes->HeroBaseProxy->ID() == 1;
  if (skillTrans) skillTrans->SetActive(heroes && !firstHero);
  if (heroes && !firstHero) {
    FillRow(statRoleSkillName.Get(), statRoleSkillDPS.Get(), statRoleSkillBar.Get(), name(heroes->SkillWeaponId),
            skillDamage, total, highestId == heroes->SkillWeaponId);
  }
  std::size_t row = 0;
  for (const auto& [id, damage] : dps) {
    // Ids starting with 'J' go to the separate role-weapon row and do not advance `row`, so the
    // general rows fill without a gap.
    if (id.starts_with('J')) {
      FillRow(statRoleWeaponName.Get(), statRoleWeaponDPS.Get(), statRoleWeaponBar.Get(), name(id), damage, total,
              highestId == id);
      continue;
    }
    if (row >= statWeaponName.size()) break;
    // The icon depends on the weapon's level; level 1 stands in when the hero's list does not hold
    // the id.
    const LvupItem* held = heroes ? card_look::First(heroes->HeroWeapons, id) : nullptr;
    if (row < statWeaponIcon.size() && statWeaponIcon[row]) {
      statWeaponIcon[row]->SetSprite(card_look::Icon(id, held ? held->Lv : 1));
      // Restores full opacity, since an earlier opening may have left this row's icon at alpha 0
      // in the clearing loop below.
      statWeaponIcon[row]->color = engine::Color{1.f, 1.f, 1.f, 1.f};
    }
    FillRow(statWeaponName[row].Get(), row < statWeaponDPS.size() ? statWeaponDPS[row].Get() : nullptr,
            row < statWeaponBar.size() ? statWeaponBar[row].Get() : nullptr, name(id), damage, total, highestId == id);
    ++row;
  }
  // Blanks the rows left over. With six rows and four weapons drawn, rows 4 and 5 lose their icon,
  // texts and bar fill.
  for (; row < statWeaponName.size(); ++row) {
    if (row < statWeaponIcon.size() && statWeaponIcon[row]) statWeaponIcon[row]->SetAlpha(0.f);
    if (statWeaponName[row]) statWeaponName[row]->SetText({});
    if (row < statWeaponDPS.size() && statWeaponDPS[row]) statWeaponDPS[row]->SetText({});
    if (row < statWeaponBar.size() && statWeaponBar[row]) statWeaponBar[row]->SetFill(0.f);
  }
}

// The page is deactivated only once the shrink is complete, otherwise the animation would not be
// seen.
void PausePanel::onClickCloseBtn() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonBack);
  if (!statPanel) return;
  ScaleTo(*statPanel, 0.f).OnComplete(this, [this] {
    if (statPanel) statPanel->SetActive(false);
  });
}

// Table keys start at 1, so the loop includes Count() and 0 is free to mean "not found". When
// several rows share the weapon id, the lowest key wins.
int PausePanel::GetWeaponOrderID(std::string_view weaponId) {
  const auto& rows = Template::static_weapon_attribute::Tables;
  for (int key = 1; key <= rows.Count(); ++key) {
    const auto* row = rows.Find(key);
    if (row && row->WeaponId == weaponId) return key;
  }
  return 0;
}

}  // namespace game
