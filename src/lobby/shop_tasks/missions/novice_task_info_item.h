// One day page of the seven-day tasks: that day's task rows in three containers (not done, done, claimed) of a
// scrolling list. The page collects its task keys once per lobby scene.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
}

namespace game {

class NoviceTaskItem;

class NoviceTaskInfoItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> UnDoneTrans, DoneTrans, GotTrans, Content;
  /// Covers the list when the page is switched to, and fades away.
  engine::Ref<engine::ui::Image> mask;
  FIELDS(UnDoneTrans, DoneTrans, GotTrans, Content, mask)

  /// Binds the page's rows to the day's tasks in table order, draws them and sizes the list.
  void InitData(int day);
  /// Sizes the containers to their rows and the list to the containers.
  void RefreshItem();
  /// A row of the page waits to be claimed.
  bool HasTaskFinish() const;
  /// The container of a state: 0 not done, 1 done, 2 claimed.
  engine::Object* Trans(int status) const;
  /// Shows the page with the mask fading off it.
  void ScrollViewAnimation();

 private:
  const std::vector<engine::Ref<NoviceTaskItem>>& Rows();

  std::vector<int> orderId;
  std::vector<engine::Ref<NoviceTaskItem>> rows;
  bool rowsFound = false;
};

}  // namespace game
