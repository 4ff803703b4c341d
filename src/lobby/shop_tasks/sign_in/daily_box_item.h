// One box of the sign-in's cumulative track: it opens when the days signed in altogether reach its count. A box not
// yet earned previews what it holds; an earned one claims; a claimed one does nothing.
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

class DailyBoxItem : public engine::Behaviour {
 public:
  /// `status` of a box.
  static constexpr int kNotEarned = 0, kClaimable = 1, kClaimed = 2;

  engine::Ref<engine::ui::Button> btn_click;
  engine::Ref<engine::ui::Text> text_day;
  engine::Ref<engine::Object> trans_tipGet;
  /// The button's pictures before and after the claim.
  std::string get, got;
  FIELDS(btn_click, text_day, trans_tipGet, get, got)

  void Init(int day, int status);
  void refreshShown();

  int day = 0;
  int status = kNotEarned;
  bool IsCanGet = false;

 protected:
  void OnCreate() override;

 private:
  void btnClickEvent();

  LobbyRequest claim;
};

}  // namespace game
