// One chest of the shop's chest tab: the white box (white keys), the black box (black keys) and the hero box (one or
// ten draws for gems), each also free or after a rewarded video while the day allows. A draw is one request; its
// answer is applied to the account first, then the box opening shows what came. Each box counts the draws left to
// its guaranteed prize; a draw changes only its own box's count, here and in the cached shop record.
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

class DrawCardItem : public engine::Behaviour {
 public:
  enum PayType : int { kFree = 1, kVideo = 2, kKey = 3, kGems = 4 };
  /// Box keys: the white box, the black box, the hero box.
  enum Box : int { kWhiteBox = 1, kBlackBox = 2, kHeroBox = 3 };

  engine::Ref<engine::ui::Button> button_Free, button_Ads, button_Key, button_Gem, button_Ten, button_Detailed;
  engine::Ref<engine::ui::Text> text_name, text_info1, text_guaranteed, text_Up, text_btnOneInfo, text_btnTenInfo,
      text_chance;
  engine::Ref<engine::ui::Image> image_box, image_BG;
  engine::Ref<engine::Object> obj_RedPointFree, obj_RedPointAds, obj_RedPointKey, CharC;
  std::string box1 = "Lobby/BoxWhite";
  std::string box2 = "Lobby/BoxWood";
  std::string BG1 = "Kit/CardBlue";
  std::string BG2 = "Kit/CardPurple";
  std::string BG3 = "Kit/CardOrange";
  std::string Key1 = "Sprite/key_white";
  std::string Key2 = "Sprite/key_black";
  FIELDS(button_Free, button_Ads, button_Key, button_Gem, button_Ten, button_Detailed, text_name, text_info1,
         text_guaranteed, text_Up, text_btnOneInfo, text_btnTenInfo, text_chance, image_box, image_BG, obj_RedPointFree,
         obj_RedPointAds, obj_RedPointKey, CharC, box1, box2, BG1, BG2, BG3, Key1, Key2)

  void InitData(int orderId);
  void RefreshView();
  /// A free or video draw is left, or any chest key is held.
  bool hasFree() const { return Ads != 0 || Free != 0 || Key != 0 || GoldKey != 0; }
  /// Takes the answer's guarantee count as this box's own.
  void RefreshGuaranteed();
  /// Draws counted toward this box's guaranteed prize.
  int Guarantee() const;

  int orderId = 0;
  /// White and black keys held, as the props counted them at the last refresh.
  int Key = 0;
  int GoldKey = 0;
  int Free = 0;
  int Ads = 0;
  int whiteGuarantee = 0;
  int blackGuarantee = 0;
  int roleGuarantee = 0;
  /// The gem price of the gem draw being made.
  int price = 0;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void SetTexts();
  /// Sends a draw through the press's request; `supplyType` 1 one draw, 2 ten.
  void Draw(LobbyRequest& request, int payType, int supplyType);
  void OnClickBtnDraw(LobbyRequest& request, int payType);
  /// The draw's analytics: the draw itself, what it gave, and what it cost (`spent` gems for a gem draw).
  void Report(int payType, int spent, bool ten) const;
  void PressKey();
  void PressGems(LobbyRequest& request, engine::ui::Button& button, int cost, int supplyType);

  LobbyRequest freePress, videoPress, keyPress, gemPress, tenPress;
};

}  // namespace game
