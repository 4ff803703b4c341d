// The talent tree: one row of general talents per account level, level 1 at the bottom, with the core talents on
// its spine. Talents are unlocked one after the other along a fixed path; the server keeps only the newest general
// and core talent, and everything below them counts as owned. A tap shows the talent in a bubble, with its price
// and an unlock button when it is offered. The first visit runs the talent tutorial.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"
#include "net/records/talent.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class ScrollView;
}  // namespace engine::ui

namespace game {

class TalentItem;

class TalentView : public engine::Behaviour {
 public:
  static constexpr const char* kGuide = "guide_talent";
  /// Key of the first general talent, and the core keys from the bottom of the spine to its top.
  static constexpr int kFirstKey = 1;
  /// The name the first talent's button takes, for the tutorial to find it.
  static constexpr const char* kFirstTalentName = "FirstTalent";
  static constexpr int kFirstCore = 241;
  static constexpr int kLastCore = 261;
  /// Room left above the tree in the scroll content.
  static constexpr float kHeadroom = 700.f;

  FIELDS(FrameItem, talentItemPre, AllTalentTrans, talentContent, talentPool, scrollRect, trans_unLockInfo,
         trans_lockInfo, button_closeInfo, button_unLock, button_mainTalent, gold, dna)

  /// The talent progress of the account; an account not logged in owns nothing.
  static account::Talent& Progress();
  static bool GuideDone();
  /// Stat index 0 attack, 1 health, 2 damage reduction, 3 healing, of a talent's first non-zero column; -1 none.
  static int StatIndex(int orderId);
  /// Type 0 the stat value as text (none without a stat); type 2 adds the value to its sum of the player state.
  static std::optional<std::string> GetTalentInfo(int orderId, int type);

  void RefreshAllItems();
  void RefreshItems();
  /// Fills the bubble of a talent offered for unlock and shows it at the pressed button.
  void ShowUnLockInfo(int orderId, engine::Transform& buttontrans, const std::function<void()>& act);
  /// The bubble without price or unlock button, for a talent owned or not yet offered.
  void ShowLockInfo(int orderId, engine::Transform& buttontrans, const std::function<void()>& act);
  /// Scales in 0.1 s steps to 1.1, 0.9 and 1, from 0 with `type` 0, then runs `action`.
  void ScaleAnimation(engine::Transform& temp, float time, int type, const std::function<void()>& action);
  void OnClickBtnUnLock();
  void OnClickBtnClose();
  void OnClickBtnMain();

  /// The lobby's input switch, through the lobby when it is there.
  static void SetInput(bool on);
  void DelayOpenEventSystem(float seconds);
  /// Whether a talent could be bought now: the Talent tab's red dot.
  bool HasRedDot() const;

  // The selection, written by the rows and nodes.
  int talentOrderId = 0;
  int orderIdIndex = 0;
  int talentIndex = 0;
  int MainTalentOrderId = 0;
  int TalentGold = 0;
  /// The next core key to place while building, from the top.
  int mainTalentOrderId = kLastCore;
  std::vector<engine::Ref<engine::Object>> AllFarme;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Build();
  void GeneralDone();
  void CoreDone();
  void SendUnlock(int orderId, void (TalentView::*done)());
  /// The unlock was not sent, or was given up: everything as before the press, and the tutorial can go on.
  void GiveBack();
  void AfterGuide();
  TalentItem* SelectedRow() const;
  void FillInfo(engine::Object& panel, int orderId, bool withPrice);

  engine::Ref<engine::Object> FrameItem;
  engine::Ref<engine::Object> talentItemPre;
  engine::Ref<engine::Object> AllTalentTrans;
  engine::Ref<engine::Object> talentContent;
  engine::Ref<engine::Object> talentPool;
  engine::Ref<engine::ui::ScrollView> scrollRect;
  engine::Ref<engine::Object> trans_unLockInfo;
  engine::Ref<engine::Object> trans_lockInfo;
  engine::Ref<engine::ui::Button> button_closeInfo;
  engine::Ref<engine::ui::Button> button_unLock;
  engine::Ref<engine::ui::Button> button_mainTalent;
  /// Price icons.
  std::string gold;
  std::string dna;
  bool built = false;
  /// The unlock button's wait on the server.
  LobbyRequest unlockRequest;
};

}  // namespace game
