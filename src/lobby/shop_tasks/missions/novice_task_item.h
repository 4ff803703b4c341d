// A seven-day task row: one task of one day page, bound to its row of `static_mission_data` and to the event's
// record. Claiming it pays the task's reward, adds its points to the event's bar and moves it to the claimed rows.
#pragma once

#include "lobby/shop_tasks/task_row.h"

namespace game {

class NoviceTaskInfoItem;

class NoviceTaskItem : public TaskRow {
 public:
  FIELDS_FROM(TaskRow)

  /// The day (1 to 7) and the place within it (from 1) that locate the row's state in the record.
  int unLockDay = 0;
  int showPriority = 0;
  /// Tasks of one target type share their progress.
  int targetType = 0;
  /// The event points a claim adds.
  int point = 0;

  void InitData(int orderId, NoviceTaskInfoItem& page);
  void RefreshView(int refreshType);
  /// Becomes the last row of its page's container for its state.
  void MoveToTrans();

 private:
  void ReadRecord();
  void OnClickBtnGo() override;
  void Claimed();

  engine::Ref<NoviceTaskInfoItem> page;
};

}  // namespace game
