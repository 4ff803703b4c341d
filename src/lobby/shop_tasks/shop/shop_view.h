// The lobby's shop tab: the chests with their card draws, today's daily goods and the coin packs, one section at a
// time under three tab buttons, and a countdown to the next local midnight, when the server renews the day's counts.
// The cells are built once per lobby and keep their own counts, patched with the cached shop record after every
// claim, so that the lobby built after a battle shows the same.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace game {

class DrawCardItem;
class ShopItem1;
class ShopItem3;
class CardPoolShowPanel;

class ShopView : public engine::Behaviour {
 public:
  /// The shop of the loaded lobby, or absent.
  static inline engine::Ref<ShopView> Instance;
  /// The backpack type (1 hero, 2 equipment) of the first item of the key draw made while the shop's guide runs,
  /// and of the first item of a later draw; later guides read them.
  static inline int GuideDrawType = 0;
  static inline int SecondDrawType = 0;
  /// From the answer of the guide's key draw until the next draw's answer.
  static inline bool isFirstDraw = false;

  enum Tab : int { kChest = 1, kSales = 2, kPrimary = 3 };

  engine::Ref<engine::ui::ScrollView> scrollRect;
  engine::Ref<engine::Object> trans_content;
  /// The section roots, and the cell parents inside them.
  engine::Ref<engine::Object> shopDrawCard, shopRandom, shopCoin;
  engine::Ref<engine::Object> DrawCarditemRoot, item1Root, item3Root;
  /// Hidden templates: a section title and the three kinds of cell.
  engine::Ref<engine::Object> shopTitleItem, DrawCarditem, shopItem1, shopItem3;
  engine::Ref<engine::ui::Button> btn_Chest, btn_Sales, btn_Primary;
  engine::Ref<engine::ui::Text> countdown;
  engine::Ref<game::CardPoolShowPanel> CardPoolShowPanel;
  std::string TitleBG = "Kit/PopupHeader";
  std::string selectBtn = "Kit/ButtonYellow";
  std::string unSelectBtn = "Kit/ButtonCream";
  FIELDS(scrollRect, trans_content, shopDrawCard, shopRandom, shopCoin, DrawCarditemRoot, item1Root, item3Root,
         shopTitleItem, DrawCarditem, shopItem1, shopItem3, btn_Chest, btn_Sales, btn_Primary, countdown,
         CardPoolShowPanel, TitleBG, selectBtn, unSelectBtn)

  /// Shows tab `type` (3 coin packs, 2 daily goods; 1 keeps the tab) and, with `isFirst`, scrolls to `value`
  /// (1 top, 0 bottom) once the chest tab has been laid out.
  void OpenShopToSpecificPos(int type, float value, bool isFirst);
  /// Every cell redraws from its counts and the balances.
  void RefreshShopItem();
  /// The same 1.7 s later, after a reward pop-up has had its say.
  void DelayRefreshShopItem();
  /// The dots of the three tab buttons and of the shop's tab in the bottom bar.
  void RefreshBtnRedPoint();
  /// A section's height from its shown children, or the content's from the sections and the tab strip.
  void RefreshSizeDelta(engine::Object& section, bool isContent);
  /// Shows a section as a press of its tab button does; `action` follows the layout of tabs 2 and 3.
  void ShowTab(int tab, engine::Action action = {});
  /// The tab whose section is laid out now; 0 before the first.
  int ShownTab() const;

  const std::vector<engine::Ref<DrawCardItem>>& AllDraw() const { return allDraw; }
  const std::vector<engine::Ref<ShopItem1>>& AllRandomItem() const { return allRandomItem; }
  const std::vector<engine::Ref<ShopItem3>>& AllGoldItem() const { return allGoldItem; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnStart() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void Build();
  void AddTitle(engine::Object& section, int languageId, bool ownSprite);
  void PressTab(int tab, engine::Action action);
  void LayOut(int tab, engine::Action action);
  engine::Ref<engine::ui::Button>& TabButton(int tab);
  void ScrollTo(float value);
  /// Ends the shop's tutorial once the first chapter has been survived after its draw, and starts the tutorial that
  /// a draw's kind leads to.
  void FollowTutorials();
  void StartHeroGuide();
  void AnnounceEquipment();

  std::vector<engine::Ref<DrawCardItem>> allDraw;
  std::vector<engine::Ref<ShopItem1>> allRandomItem;
  std::vector<engine::Ref<ShopItem3>> allGoldItem;
  /// The section titles' texts and their language ids.
  std::vector<std::pair<engine::Ref<engine::ui::Text>, int>> titles;
  bool isFirst = true;
  bool isFit = false;
  /// The tutorial's scroll has not run yet in this lobby.
  bool isFirstGuide = true;
  bool outside = false;
  /// A scroll asked for before the chest tab was first laid out.
  float pendingScroll = -1.f;
};

}  // namespace game
