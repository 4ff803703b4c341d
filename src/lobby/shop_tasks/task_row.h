// What every task row of the lobby shares, daily and weekly missions, achievements and the seven-day tasks: a text
// with its target, a progress bar with its numbers, the points it gives, a go button while it is not done, a claim
// button once it is, a mark once claimed, and one reward icon made the first time the row is bound.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class TaskRow : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> buttonGo, buttonClaim;
  engine::Ref<engine::ui::Text> info, value, medalValue;
  engine::Ref<engine::ui::Image> bar, BG;
  engine::Ref<engine::Object> obj_Bar, obj_Finish, rewardTrans;
  /// The row background while it waits to be claimed, and otherwise.
  std::string spriteDone = "Kit/CardGreen";
  std::string spriteNormal = "Kit/ButtonCream";
  FIELDS(buttonGo, buttonClaim, info, value, medalValue, bar, BG, obj_Bar, obj_Finish, rewardTrans, spriteDone,
         spriteNormal)

  /// Its key in `static_mission_data`.
  int OrderId = 0;
  /// The states of a task, as the server sends them too.
  static constexpr int kNotDone = 0, kClaimable = 1, kClaimed = 2;
  /// How a row's `RefreshView` goes: re-reading the server's entry first, or only redrawing.
  static constexpr int kReread = 1, kRedraw = 2;

  int status = kNotDone;
  int targetValue = 0;
  int nowValue = 0;
  bool CanClaim() const { return status == kClaimable; }

  /// The language text of `TaskText` with the target in place of its "%s"; a text without one is followed by it.
  static std::string TaskText(const std::string& languageKey, int target);
  /// Progress as a fraction, 0 for a target of 0.
  static float Fraction(int now, int target);
  /// Row spacing within a state's container.
  static constexpr float kRowSpacing = 7.f;
  /// Sizes a container of rows to its shown rows and their spacing; gives the new height.
  static float FitContainer(engine::Object& container);
  /// Tells analytics that the task `taskId` of a mission or an achievement row has been claimed.
  static void ReportClaim(int taskId);

 protected:
  /// Draws the row from its fields; `shortNumbers` writes 12.3k for large amounts.
  void Draw(bool shortNumbers, int points);
  /// The icon of the first row of reward group `reward`, made once per row.
  void MakeRewardIcon(int reward, float scale);
  /// Shows the row last in its state's container; without a container it stays where it is.
  void MoveInto(engine::Object* container);
  /// Lets the claim button send the row's claim, once; a row filled before it was ever shown binds it then.
  void BindClaim();
  /// The claim button was pressed; `claim` sends the request and gives the button back.
  virtual void OnClickBtnGo() = 0;

  LobbyRequest claim;

 private:
  bool isFirst = true;
  bool claimBound = false;
};

}  // namespace game
