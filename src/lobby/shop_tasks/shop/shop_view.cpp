/*
 * Builds the shop page once and then switches it between three tabs: boxes, daily goods and coin
 * packs. The first OnStart makes every cell, and each later OnShow refreshes those cells and the
 * titles instead of making them again. A tab change runs from PressTab through the click animation
 * to LayOut, which shows one section and sizes the scrolled content to it. The tutorials hang on
 * the same path: a scroll asked for too early is stored and carried out once the chest tab is laid
 * out. Cells reach the page through Instance to refresh the others and to update the red dots.
 */
#include "lobby/shop_tasks/shop/shop_view.h"

#include <fmt/format.h>

#include "engine/core/wall_clock.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_drawbox_data.h"
#include "foundation/tables/Template/static_gold_purchase.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/system_unlocks.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/card_pool_show_panel.h"
#include "lobby/shop_tasks/shop/draw_card_item.h"
#include "lobby/shop_tasks/shop/shop_item1.h"
#include "lobby/shop_tasks/shop/shop_item3.h"
#include "lobby/shop_tasks/shop/shop_title.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(ShopView);

namespace {

constexpr int kDailyGoods = 6;
// Section titles, by language id.
constexpr int kGoodsTitle = 701, kChestTitle = 702, kCoinTitle = 704;
constexpr float kSectionMargin = 100.f;
constexpr float kRefreshDelay = 1.7f;
constexpr float kGuideScrollWait = 0.2f;
/// The tutorials the shop starts or ends, the scroll at which the shop's tutorial shows the first box, the step
/// it has reached before its end, and the survival in the first chapter, in seconds, that ends it.
constexpr const char* kShopGuide = "guide_shop";
constexpr const char* kTalentGuide = "guide_talent";
constexpr const char* kHeroGuide = "guide_character";
constexpr const char* kEquipGuide = "guide_equipment";
constexpr float kGuideScroll = 0.21f;
constexpr int kGuideLastStep = 2;
constexpr int kGuideSurvival = 180;
/// What a draw gave, as the tutorials read it.
constexpr int kHeroDraw = account::kBackpackHero, kGearDraw = account::kBackpackEquipment;

// Any nonzero value counts as done.
bool GuideDone(const char* guide) { return PlayerData::NoviceGuide[guide] != 0; }
// The hero box is listed first.
constexpr int kHeroBox = 3;

float Height(const engine::Object& object) { return object.transform().Size().y; }

}  // namespace

void ShopView::OnCreate() {
  // Cells and purchase callbacks find the page through this and test it for null before use.
  Instance = this;
  btn_Chest->onClick.Add(this, [this] { PressTab(kChest, {}); });
  btn_Sales->onClick.Add(this, [this] { PressTab(kSales, {}); });
  btn_Primary->onClick.Add(this, [this] { PressTab(kPrimary, {}); });
}

void ShopView::OnShow() {
  if (scrollRect) scrollRect->vertical = true;
  // The shop's tutorial holds the scroll where its first step points, once a lobby.
  if (!GuideDone(kShopGuide)) {
    if (scrollRect) scrollRect->locked = true;
    // Asks for the scroll only on the first such show, as isFirstGuide is cleared right after; the
    // lock is set again at each show until the tutorial is done.
    OpenShopToSpecificPos(kChest, kGuideScroll, isFirstGuide);
    isFirstGuide = false;
  }
  // In the language chosen since.
  for (const auto& [text, languageId] : titles) {
    if (text) text->SetText(MultilingualManager::GetValue(languageId).value_or(""));
  }
  // Balances and counts may have changed while the page was hidden, and the cells do not follow
  // them by themselves.
  RefreshShopItem();
  // Counted down only when shown: the day's counts turn at the next local midnight.
  const std::int64_t now = engine::wall_clock::NowMs();
  // The difference is in milliseconds and the text takes seconds: at 22:00 on an ordinary day it
  // is 7200.
  const auto left = static_cast<float>(engine::wall_clock::StartOfDay(now, 1) - now) /
                    static_cast<float>(engine::wall_clock::kSecondMs);
  if (countdown) countdown->SetText(AccountManager::ToTimeFormat(left, true).value_or(""));
  FollowTutorials();
  // Before the first build the tab is left to OnStart, which has to make the cells first. A tab
  // chosen from elsewhere is kept.
  if (!outside && !isFirst) ShowTab(kChest);
}

void ShopView::FollowTutorials() {
  // The first chapter survived long enough after the tutorial's draw: the shop's tutorial ends, and the draw's
  // kind picks the tutorial that follows.
  const bool survived = !PlayerData::AllLevelMap.empty() && PlayerData::AllLevelMap.front().Record >= kGuideSurvival;
  // All conditions have to hold together: the talent tutorial done, the shop's still open at its
  // stored step 2, and the survival reached.
  if (GuideDone(kTalentGuide) && !GuideDone(kShopGuide) && survived &&
      platform::preferences::GetInt(kShopGuide, 0) == kGuideLastStep && GuideManager::Self) {
    // The scroll is unlocked and the next tutorial chosen only in the completion callback, so a
    // following tutorial does not start while this one is still open.
    GuideManager::Self->CompleteGuide(kShopGuide, {this, [this] {
                                                     if (scrollRect) scrollRect->locked = false;
                                                     if (GuideDrawType == kHeroDraw) StartHeroGuide();
                                                     if (GuideDrawType == kGearDraw) AnnounceEquipment();
                                                   }});
  }
  // Later draws of the first chapter lead on to the heroes' or the equipment's tutorial.
  if (PlayerData::LockLevelCount != 1 || !GuideDone(kShopGuide)) return;
  // Heroes are tested before gear, and at most one of the two starts per show. A tutorial already
  // done is passed over, so later shows do not repeat it.
  if (!GuideDone(kHeroGuide) && SecondDrawType == kHeroDraw) {
    StartHeroGuide();
  } else if (!GuideDone(kEquipGuide) && SecondDrawType == kGearDraw) {
    AnnounceEquipment();
  }
}

void ShopView::StartHeroGuide() {
  if (GuideManager::Self) GuideManager::Self->GuideStepAction(kHeroGuide, 0);
}

void ShopView::AnnounceEquipment() {
  if (auto* notice = LobbyUIController::Part(&LobbyUIController::UnLockTipPanel)) notice->Announce(SystemRow::kEquip);
}

// The cells are built on the first start only; isFirst also tells OnShow whether there is anything
// to lay out yet.
void ShopView::OnStart() {
  if (!isFirst) return;
  Build();
  isFirst = false;
  if (!outside) ShowTab(kChest);
}

// The choice made from elsewhere lasts for one visit, so the next show starts on the chest tab
// again.
void ShopView::OnHide() { outside = false; }

void ShopView::OnDestroy() {
  allDraw.clear();
  allRandomItem.clear();
  allGoldItem.clear();
}

// Fills each section with its title and cells, then sizes the sections and sets the dots. Those
// two steps come last because they read the finished children and the filled cell lists.
void ShopView::Build() {
  allDraw.clear();
  allRandomItem.clear();
  allGoldItem.clear();
  if (engine::Object* unused = trans_content->FindChild("DrawEquipShop")) unused->SetActive(false);

  AddTitle(*shopRandom, kGoodsTitle, true);
  for (int index = 0; index < kDailyGoods; ++index) {
    auto& cell = engine::Instantiate(*shopItem1, item1Root.Get()).Require<ShopItem1>();
    // Each cell its own name, so that a touch can be aimed at it.
    cell.object().SetName(fmt::format("ShopGood{}", index + 1));
    cell.object().SetActive(true);
    // The index from 0 is the place in today's list, whereas boxes and packs below are numbered
    // from 1 like their table rows.
    cell.InitData(index);
    allRandomItem.emplace_back(&cell);
  }

  AddTitle(*shopDrawCard, kChestTitle, true);
  for (int box = 1; box <= Template::static_drawbox_data::Tables.Count(); ++box) {
    auto& cell = engine::Instantiate(*DrawCarditem, DrawCarditemRoot.Get()).Require<DrawCardItem>();
    cell.object().SetName(fmt::format("ShopBox{}", box));
    cell.object().SetActive(true);
    // Moves the cell on screen only; allDraw keeps the order of the box numbers.
    if (box == kHeroBox) cell.object().SetAsFirstSibling();
    cell.InitData(box);
    allDraw.emplace_back(&cell);
  }

  AddTitle(*shopCoin, kCoinTitle, false);
  for (int pack = 1; pack <= Template::static_gold_purchase::Tables.Count(); ++pack) {
    auto& cell = engine::Instantiate(*shopItem3, item3Root.Get()).Require<ShopItem3>();
    cell.object().SetName(fmt::format("ShopCoinPack{}", pack));
    cell.object().SetActive(true);
    cell.InitData(pack);
    allGoldItem.emplace_back(&cell);
  }

  // Every section is sized here, shown or not, because LayOut later adds up section heights and
  // does not measure the cells again.
  for (engine::Object* section : {shopRandom.Get(), shopCoin.Get(), shopDrawCard.Get()}) {
    RefreshSizeDelta(*section, false);
  }
  RefreshBtnRedPoint();
}

void ShopView::AddTitle(engine::Object& section, int languageId, bool ownSprite) {
  engine::Object& made = engine::Instantiate(*shopTitleItem, &section);
  made.SetActive(true);
  // The title is made as the last child, so it is moved to the front to stand above what the
  // section already holds.
  made.SetAsFirstSibling();
  if (ownSprite) {
    if (auto* image = made.Get<engine::ui::Image>()) image->SetSprite(TitleBG);
  }
  const ShopTitle title(made, MultilingualManager::GetValue(languageId).value_or(""));
  // The text is kept with its language id, not with its words, so that OnShow can fetch it again
  // after a change of language.
  titles.emplace_back(title.text_title, languageId);
}

// Opens the page at a tab for callers outside it. Sales and Primary switch tabs and mark the visit
// as chosen from outside; the chest needs no switch here, since OnStart or OnShow shows it by
// default, so only the scroll is handled.
void ShopView::OpenShopToSpecificPos(int type, float value, bool first) {
  const auto scroll = [this, value, first] {
    // Without `first` the value is ignored and only the tab changes. The activity test runs when
    // the scroll is due, which for a tab switch is after the animation.
    if (first && IsActive()) ScrollTo(value);
  };
  if (type == kPrimary || type == kSales) {
    outside = true;
    ShowTab(type, engine::Action(this, scroll));
  } else if (type == kChest) {
    scroll();
  }
}

void ShopView::ScrollTo(float value) {
  // Until the chest tab has been laid out once, the content has no final height and a relative
  // position would land elsewhere. The value waits in pendingScroll, and LayOut calls this again.
  if (!isFit) {
    pendingScroll = value;
    return;
  }
  if (scrollRect) scrollRect->SetVerticalPosition(value);
  // The tutorial points at a box, so its step waits 0.2 seconds for the scrolled content to
  // settle.
  CallAfter("GuideStep", kGuideScrollWait, [] {
    if (GuideManager::Self) GuideManager::Self->GuideStepAction(kShopGuide, 1);
  });
}

// Redraws the cells in place from their own counts and the current balances; it makes no request
// and builds nothing. Each reference is tested, since a cell may be gone.
void ShopView::RefreshShopItem() {
  for (const auto& cell : allDraw) {
    if (cell) cell->RefreshView();
  }
  for (const auto& cell : allRandomItem) {
    if (cell) cell->RefreshView();
  }
  for (const auto& cell : allGoldItem) {
    if (cell) cell->RefreshView();
  }
}

// Gives a purchase or claim 1.7 seconds before all the cells are redrawn, so that prices in the
// other cells also follow the new balance.
void ShopView::DelayRefreshShopItem() { CallAfter("RefreshShopItem", kRefreshDelay, &ShopView::RefreshShopItem); }

// Each box can have a free draw, so all are asked. Among goods and packs only the first has free
// or video claims, so the front cell answers for its tab. An empty list gives no dot, and the
// lobby's shop button lights when any of the three tabs does.
void ShopView::RefreshBtnRedPoint() {
  bool chest = false;
  for (const auto& cell : allDraw) chest = chest || (cell && cell->hasFree());
  const bool sales = !allRandomItem.empty() && allRandomItem.front() && allRandomItem.front()->hasFree();
  const bool primary = !allGoldItem.empty() && allGoldItem.front() && allGoldItem.front()->hasFree();
  const auto dot = [](const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (!button) return;
    if (engine::Object* red = button->object().FindChild("RedPoint")) red->SetActive(shown);
  };
  dot(btn_Chest, chest);
  dot(btn_Sales, sales);
  dot(btn_Primary, primary);
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->DownBtns) lobby->DownBtns->SetRedDotActive(ClickBtnType::Shop, chest || sales || primary);
}

// Adds up the heights of the active children and sets the sum on the section, leaving its width
// alone. For a section with active children of 200 and 300 the result is 600, as the margin adds
// 100.
void ShopView::RefreshSizeDelta(engine::Object& section, bool isContent) {
  float height = 0.f;
  for (const auto& child : section.Children()) {
    if (child && child->ActiveSelf()) height += Height(*child);
  }
  if (!isContent) {
    height += kSectionMargin;
  } else {
    if (const auto* layout = section.Get<engine::ui::VerticalLayout>()) {
      // Spacing is counted once per child, hidden ones included: a top padding of 20, a spacing of
      // 10 and four children add 60.
      height += layout->padding.top + layout->spacing * static_cast<float>(section.ChildCount());
    }
    // The strip of tab buttons adds its height too, so the content can scroll far enough for its
    // last row to clear it.
    if (engine::Object* strip = object().FindChild("Buttons")) height += Height(*strip);
  }
  engine::Transform& place = section.transform();
  place.SetSize({place.Size().x, height});
}

// Returns a reference to the member itself, so a caller can test it for null again later. Any
// value other than chest or sales gives the Primary button.
engine::Ref<engine::ui::Button>& ShopView::TabButton(int tab) {
  return tab == kChest ? btn_Chest : tab == kSales ? btn_Sales : btn_Primary;
}

// The button is off while its animation plays, so the same tab cannot be pressed twice. It is
// looked up again afterwards, because it may have gone in the meantime.
void ShopView::PressTab(int tab, engine::Action action) {
  engine::ui::Button& pressed = *TabButton(tab);
  pressed.SetInteractable(false);
  LobbyUIController::ClickAni(pressed.transform(), engine::Action(this, [this, tab, action = std::move(action)] {
                                LayOut(tab, action);
                                if (TabButton(tab)) TabButton(tab)->SetInteractable(true);
                              }));
}

// A tab opened by code takes the same path as a press, so its layout also happens only after the
// click animation.
void ShopView::ShowTab(int tab, engine::Action action) { PressTab(tab, std::move(action)); }

// Reads the tab from the active sections instead of a stored value, so it reports the old tab
// until LayOut has run, and 0 when none is active.
int ShopView::ShownTab() const {
  if (shopDrawCard && shopDrawCard->ActiveSelf()) return kChest;
  if (shopRandom && shopRandom->ActiveSelf()) return kSales;
  if (shopCoin && shopCoin->ActiveSelf()) return kPrimary;
  return 0;
}

void ShopView::LayOut(int tab, engine::Action action) {
  for (int each : {kChest, kSales, kPrimary}) {
    if (auto* image = TabButton(each)->object().Get<engine::ui::Image>()) {
      image->SetSprite(each == tab ? selectBtn : unSelectBtn);
    }
  }
  shopDrawCard->SetActive(tab == kChest);
  shopRandom->SetActive(tab == kSales);
  shopCoin->SetActive(tab == kPrimary);
  // Has to follow the three SetActive calls: the content's height counts active children only, so
  // an earlier call would measure the previous tab.
  RefreshSizeDelta(*trans_content, true);
  if (tab == kChest) {
    // Set before the stored scroll is replayed, as ScrollTo would otherwise just store the value
    // again.
    isFit = true;
    if (pendingScroll >= 0.f) {
      const float value = pendingScroll;
      // A negative value means that no scroll is waiting. It is cleared before the call, so a
      // later layout of this tab does not scroll again.
      pendingScroll = -1.f;
      ScrollTo(value);
    }
  } else if (action) {
    action();
  }
}

}  // namespace game
