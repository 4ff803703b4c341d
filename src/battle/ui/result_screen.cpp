/*
 * Holds the steps that the battle's result screens are put together from: tweened reveals, access
 * to the server's last clearing answer, the stored count of losses, and the restart. The functions
 * keep no state of their own; the answer lives in AccountManager and the count in the preferences.
 * The tweens run in real time, so they do not depend on the game's time scale.
 */
#include "battle/ui/result_screen.h"

#include <string_view>

#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game::result_screen {

namespace {
constexpr std::string_view kLossesKey = "Difficulty";
constexpr float kPopSeconds = 0.3f;
constexpr float kCountSeconds = 1.f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.5f;

// Both conditions matter, because the level number alone could also match in another kind of
// battle.
bool OnNewestStoryLevel() {
  return GlabolData::CurMapKind == kStoryKind && GlabolData::CurMapID == PlayerData::LockLevelCount;
}
}  // namespace

void PopIn(engine::Object& temp) {
  temp.transform().SetLocalScale(0.f);
  temp.SetActive(true);
  engine::tween::Scale(temp.transform(), 1.f, kPopSeconds).Ease(engine::Ease::OutBack).RealTime();
}

// The label is checked on each step, so it may vanish while the count runs. Fractions are cut off:
// 18.5 shows as 18.
void CountUp(engine::Behaviour& owner, engine::Ref<engine::ui::Text> text, int to) {
  engine::tween::To(
      &owner, [] { return 0.f; },
      [text](const float& value) {
        if (text) text->SetText(std::to_string(static_cast<int>(value)));
      },
      static_cast<float>(to), kCountSeconds)
      .From(0.f)
      .RealTime();
}

// The whole burst takes 0.12 s: from 3.5 down to 0.95, up to 1.3, then to 1.
void RevealIcon(engine::Object& icon) {
  icon.SetActive(true);
  icon.transform().SetLocalScale(3.5f);
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(icon.transform(), 0.95f, 0.05f))
      .Append(engine::tween::Scale(icon.transform(), 1.3f, 0.04f))
      .Append(engine::tween::Scale(icon.transform(), 1.f, 0.03f))
      .RealTime();
}

// 99 and 1000 show the group, 100 and 999 hide it. The text is set either way.
void ShowLevel(engine::ui::Text& level, int number) {
  level.SetText(std::to_string(number));
  if (engine::Object* group = level.object().Parent()) group->SetActive(number < 100 || number > 999);
}

// Alpha is cleared before activation to avoid a flash. An object without an Image simply appears.
void FadeIn(engine::Object& image) {
  auto* graphic = image.Get<engine::ui::Image>();
  if (graphic) graphic->color = {1.f, 1.f, 1.f, 0.f};
  image.SetActive(true);
  if (graphic) engine::tween::Fade(*graphic, 1.f, kFadeSeconds).Ease(engine::Ease::OutQuart).RealTime();
}

// The reference points into AccountManager's stored answer or to a static empty reward, so the
// caller must not keep it beyond that answer.
const account::Reward& ClearedReward() {
  static const account::Reward kNone;
  const auto& answer = AccountManager::Instance().LevelClearingData;
  if (!answer || !answer->body || !answer->body->reward) return kNone;
  return *answer->body->reward;
}

// Only the first record is used; an empty list gives null like a missing one.
const account::LevelData* ClearedLevel() {
  const auto& answer = AccountManager::Instance().LevelClearingData;
  if (!answer || !answer->body || !answer->body->levelData || answer->body->levelData->empty()) return nullptr;
  return &answer->body->levelData->front();
}

void CountLoss() {
  if (OnNewestStoryLevel()) platform::preferences::SetInt(kLossesKey, platform::preferences::GetInt(kLossesKey, 0) + 1);
}

// The caller says whether the level was the newest; unlike CountLoss, this does not compare the
// level number with LockLevelCount.
void ClearLosses(bool wonNewest) {
  if (GlabolData::CurMapKind == kStoryKind && wonNewest) platform::preferences::SetInt(kLossesKey, 0);
}

// The restart waits for the shrink to complete.
void ShrinkAndRestart(engine::Behaviour& screen) {
  engine::tween::Scale(screen.transform(), 0.f, kShrinkSeconds)
      .Ease(engine::Ease::Linear)
      .RealTime()
      .OnComplete(&screen, [] {
        if (GameManager::Instance) GameManager::Instance->RestartGame();
      });
}

}  // namespace game::result_screen
