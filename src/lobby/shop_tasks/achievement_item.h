// An achievement row: one step of a chain of achievements. Claiming it moves the row on to the step the server now
// lists in the same place of its achievement list, within the row's own group.
#pragma once

#include "lobby/shop_tasks/task_row.h"
#include "net/records/task.h"

namespace game {

class AchievementItem : public TaskRow {
 public:
  FIELDS_FROM(TaskRow)

  int type = 0;
  int targetType = 0;
  int showPriority = 0;
  /// Position of its entry in the server's achievement list; -1 for a finished chain.
  int index = -1;
  /// Bound by the last refresh; a row left unbound is not drawn.
  bool bound = false;

  /// `finish`: the chain is done, shown as its last step claimed.
  void InitData(int orderId, bool finish);
  void RefreshView(int refreshType);
  /// Moves the row on along its chain from a claim's achievement list.
  void Got(const std::vector<account::TaskEntry>& achievements);
  void MoveToPool();
  void MoveToTrans();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ReadEntry();
  void OnClickBtnGo() override;
};

}  // namespace game
