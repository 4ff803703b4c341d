/*
 * Fills one day's page from the mission table and keeps its layout in step with the rows' states.
 * InitData binds rows to table keys, lets each row read its state and move into the matching
 * container, and only then calls RefreshItem, because the heights depend on where the rows ended
 * up. A row claimed later repeats the last part itself: it moves, then has its page resized.
 */
#include "lobby/shop_tasks/missions/novice_task_info_item.h"

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "lobby/shop_tasks/missions/novice_task_item.h"

namespace game {

REGISTER_BEHAVIOUR(NoviceTaskInfoItem);

namespace {

constexpr int kNoviceTaskType = 4;
/// What the list adds below its three containers.
constexpr float kContentMargin = 20.f;
constexpr float kMaskSeconds = 0.6f;

}  // namespace

const std::vector<engine::Ref<NoviceTaskItem>>& NoviceTaskInfoItem::Rows() {
  if (!rowsFound) {
    rowsFound = true;
    rows = object().GetAllInChildren<NoviceTaskItem>(true);
  }
  return rows;
}

void NoviceTaskInfoItem::InitData(int day) {
  // An empty key list means no tasks have been collected yet; once filled, it is kept whatever
  // `day` is passed.
  if (orderId.empty()) {
    for (const auto& row : Template::static_mission_data::Tables) {
      if (row.Type == kNoviceTaskType && row.UnlockDay == day) orderId.push_back(row.OrderId);
    }
  }
  const auto& bound = Rows();
  for (std::size_t i = 0; i < bound.size(); ++i) {
    if (!bound[i]) continue;
    // With 5 placed rows and 3 tasks, rows 0 to 2 are bound and rows 3 and 4 are hidden.
    if (i >= orderId.size()) {
      bound[i]->object().SetActive(false);
      continue;
    }
    bound[i]->InitData(orderId[i], *this);
    bound[i]->RefreshView(TaskRow::kReread);
    bound[i]->MoveToTrans();
  }
  RefreshItem();
}

engine::Object* NoviceTaskInfoItem::Trans(int status) const {
  switch (status) {
    case TaskRow::kNotDone: return UnDoneTrans.Get();
    case TaskRow::kClaimable: return DoneTrans.Get();
    case TaskRow::kClaimed: return GotTrans.Get();
    default: return nullptr;
  }
}

void NoviceTaskInfoItem::RefreshItem() {
  float height = kContentMargin;
  for (int status = TaskRow::kNotDone; status <= TaskRow::kClaimed; ++status) {
    if (engine::Object* container = Trans(status)) height += TaskRow::FitContainer(*container);
  }
  if (!Content) return;
  Content->transform().SetSize({Content->transform().Size().x, height});
  engine::Object* view = Content->Parent();
  if (auto* scroll = view ? view->Get<engine::ui::ScrollView>() : nullptr) scroll->SetVerticalPosition(1.f);
}

bool NoviceTaskInfoItem::HasTaskFinish() const {
  // Reads `rows` directly, so the answer is false until InitData has found them. OrderId 0 marks a
  // row with no task.
  return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row && row->OrderId && row->CanClaim(); });
}

void NoviceTaskInfoItem::ScrollViewAnimation() {
  SetActive(true);
  if (!mask) return;
  // The previous fade left the mask at zero alpha, so it is made opaque again before each fade.
  mask->color = {1.f, 1.f, 1.f, 1.f};
  engine::tween::Fade(*mask, 0.f, kMaskSeconds).Ease(engine::Ease::OutCubic);
}

}  // namespace game
