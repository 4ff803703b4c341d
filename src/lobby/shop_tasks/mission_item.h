// A daily or weekly mission row of the missions pop-up: bound to a row of `static_mission_data` and to the server's
// entry of the same task, it moves between the not-done, done and claimed containers and claims its mission.
#pragma once

#include "lobby/shop_tasks/task_row.h"

namespace game {

class MissionPanel;

class MissionItem : public TaskRow {
 public:
  FIELDS_FROM(TaskRow)

  /// The row's `Type`: 1 daily, 2 weekly.
  int type = 0;
  int showPriority = 0;
  int point = 0;

  void InitData(int orderId);
  /// Kind 1 first re-reads the server's entry; kind 2 only redraws.
  void RefreshView(int refreshType);
  void MoveToTrans();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ReadEntry();
  void OnClickBtnGo() override;
  /// The claim's answers are in: the row moves to the claimed rows and the points move on.
  void Claimed();
};

}  // namespace game
