/*
 * Holds the drawing and layout that the different task rows share. A derived row sets its status
 * and numbers first and then calls Draw, which turns them into visible parts; moving the row into
 * a container comes before fitting that container, since the height is taken from the children
 * shown at that moment. Claim presses go through the bound request to the derived row's own
 * handler.
 */
#include "lobby/shop_tasks/task_row.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/rward_item.h"

namespace game {

std::string TaskRow::TaskText(const std::string& languageKey, int target) {
  const int row = TabGet::Get_static_language_list_ORDERID(languageKey);
  // Row 0 means the key has no language entry, and the key itself is then shown. A row without a
  // text gives an empty string, leaving just the number.
  const std::string text = row ? MultilingualManager::GetValue(row).value_or("") : languageKey;
  const std::size_t at = text.find("%s");
  if (at == std::string::npos) return text + std::to_string(target);
  // Only the first "%s" is replaced, and the 2 skips its two characters: "Win %s fights" with 5
  // gives "Win 5 fights".
  return text.substr(0, at) + std::to_string(target) + text.substr(at + 2);
}

void TaskRow::BindClaim() {
  // Rows are filled again and again, so the flag keeps the handler from being bound a second time.
  if (claimBound) return;
  claimBound = true;
  claim.Bind(buttonClaim, [this] { OnClickBtnGo(); });
}

float TaskRow::Fraction(int now, int target) {
  // Both numbers are cast before dividing, since 3 / 4 in integers would be 0 rather than 0.75.
  // The result is not capped: 12 of 10 gives 1.2.
  return target > 0 ? static_cast<float>(now) / static_cast<float>(target) : 0.f;
}

float TaskRow::FitContainer(engine::Object& container) {
  float height = 0.f;
  int rows = 0;
  for (const auto& child : container.Children()) {
    // Hidden rows take no space, so this has to run again whenever a row is shown, hidden or
    // moved.
    if (!child || !child->ActiveSelf()) continue;
    height += child->transform().Size().y;
    ++rows;
  }
  // The spacing is added once per shown row, the last included: three rows of height 100 give 300
  // + 3 * 7 = 321. An empty container gets height 0.
  height += kRowSpacing * static_cast<float>(rows);
  container.transform().SetSize({container.transform().Size().x, height});
  return height;
}

// Each part is optional, so a row whose scene lacks one is still drawn. The go button, claim
// button and finish mark each belong to one status, while the bar shows in both others than
// kClaimable.
void TaskRow::Draw(bool shortNumbers, int points) {
  const auto show = [](auto& ref, bool on) {
    if (ref) ref->object().SetActive(on);
  };
  show(buttonGo, status == kNotDone);
  show(buttonClaim, status == kClaimable);
  if (obj_Bar) obj_Bar->SetActive(status != kClaimable);
  if (obj_Finish) obj_Finish->SetActive(status == kClaimed);
  if (BG) BG->SetSprite(status == kClaimable ? spriteDone : spriteNormal);
  if (bar) bar->SetFill(Fraction(nowValue, targetValue));
  if (value) {
    value->SetText(shortNumbers
                       ? PlayerData::GetValueShowText(nowValue) + "/" + PlayerData::GetValueShowText(targetValue)
                       : fmt::format("{}/{}", nowValue, targetValue));
  }
  if (medalValue) {
    // A row that gives no points (an achievement) shows no medal at all.
    engine::Object* medal = medalValue->object().Parent();
    (medal ? *medal : medalValue->object()).SetActive(points > 0);
    medalValue->SetText(fmt::format("+{}", points));
  }
}

void TaskRow::ReportClaim(int taskId) {
  // Missions and achievements report under one mission type.
  constexpr const char* kMissionType = "3";
  platform::analytics::EventParameters parameters;
  parameters.Add("level_int", std::to_string(GameData::level_int));
  parameters.Add("mission_id", std::to_string(taskId));
  parameters.Add("mission_type", kMissionType);
  VoskSingleton<AnalysisManager>::Instance().Analysis("mission", &parameters);
}

void TaskRow::MakeRewardIcon(int reward, float scale) {
  if (!isFirst || !rewardTrans) return;
  // Cleared before the reward is looked up, so a group without rows is not searched again and a
  // later call with another reward keeps the first icon. A row without rewardTrans returns earlier
  // and may still get its icon later.
  isFirst = false;
  const std::vector<int> rows = TabGet::Get_static_reward_data_ORDERIDs(reward);
  if (rows.empty()) return;
  const auto& row = Template::static_reward_data::Tables[rows.front()];
  auto& icon = engine::Instantiate("UI/RwardItem", rewardTrans.Get()).Require<RwardItem>();
  icon.initData(engine::ParseInt(row.ItemId), row.ItemMinNum, false);
  icon.CloseChackInPut();
  icon.transform().SetLocalScale(scale);
}

void TaskRow::MoveInto(engine::Object* container) {
  if (!container) return;
  object().SetParent(container);
  // Children are laid out in sibling order, so the row goes to the end explicitly, even if it was
  // in this container already.
  object().SetAsLastSibling();
  SetActive(true);
}

}  // namespace game
