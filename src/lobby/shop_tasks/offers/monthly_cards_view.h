// The month cards view: the basic and the pro card, each with its privileges, its daily gems, the days left while
// it is held and a claim button while today's gems wait. Cards are held by the server's say; nothing here sells one.
#pragma once

#include <vector>

#include "lobby/shell/lobby_side_view.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

namespace game {

class RwardItem;

class MonthlyCardsView : public LobbySideView {
 public:
  static constexpr int kBasic = 1, kPro = 2;
  /// `awardType` of the daily claim.
  static constexpr int kDailyAward = 2;

  engine::Ref<RwardItem> obj_NorClime, obj_AdvClime;
  engine::Ref<engine::Object> tex_NorTip, tex_AdvTip;
  engine::Ref<engine::ui::Text> tex_NorTime, tex_AdvTime;
  std::vector<engine::Ref<engine::ui::Text>> tex_NorPrivilege, tex_AdvPrivilege;
  engine::Ref<engine::ui::Button> btn_NorClaim, btn_AdvClaim;
  FIELDS_FROM(LobbySideView, obj_NorClime, obj_AdvClime, tex_NorTip, tex_AdvTip, tex_NorTime, tex_AdvTime,
              tex_NorPrivilege, tex_AdvPrivilege, btn_NorClaim, btn_AdvClaim)

  void RefreshView();
  void OnClickBtn(int cardType, int awardType);
  /// A held card's award of today has not been taken.
  static bool HasDailyReward();

  int Nor = 0, Adv = 0, NorGet = 0, AdvGet = 0;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void FillCards();
  void SetClaimButtons(bool enabled);

  LobbyRequest claim;
};

}  // namespace game
