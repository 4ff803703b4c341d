/*
 * Fills the cells from the account and then runs a swap as a chain of callbacks. Picking a
 * candidate opens its details, Use brings that kind's group forward, a press there sends the
 * request, the server's answer starts a flight, and the landing writes the loadout. nowSelectItem
 * carries the picked cell through the chain, and isSelect is raised while a swap is under way. A
 * pick ends in Unpick, after a close, a cancel or a swap, or is dropped when Init rebuilds the
 * page.
 */
#include "lobby/collection/layout_treasure_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/Template/static_buff_data.h"
#include "foundation/tables/Template/static_gearskill_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/lobby_view_of.h"
#include "lobby/collection/merge_card.h"
#include "lobby/collection/museum_view.h"
#include "lobby/collection/treasure_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(LayoutTreasureView);

namespace {

using Template::static_artifact_data;

constexpr float kPanelSeconds = 0.3f;
/// The tutorial's steps in the loadout, and the pause before the second one.
constexpr int kFirstVisitStep = 2;
constexpr int kReturnStep = 6;
constexpr float kReturnDelay = 0.3f;
constexpr float kGroupSeconds = 0.2f;
constexpr float kFlySeconds = 0.6f;
constexpr float kForwardScale = 1.2f;

/// Where each in-use group stands, forward for a swap and back at rest.
struct GroupPlace {
  engine::Vec2 forward;
  engine::Vec2 back;
};
// Anchored positions. For a weapon swap the group goes from (-382, -246) to (-540, -511) while it
// grows from 1 to 1.2, and Cancel or Back takes it the same way home.
constexpr GroupPlace kWeaponGroup{{-540.f, -511.f}, {-382.f, -246.f}};
constexpr GroupPlace kBuffGroup{{-540.f, -550.f}, {-273.f, -658.f}};
/// Where the cell that flies into the pressed place starts.
constexpr engine::Vec2 kWeaponFlyStart{337.f, -604.f};
constexpr engine::Vec2 kBuffFlyStart{236.f, -476.f};

// Swap turns input off; the abandoned request, the early returns of Swapped and its normal end
// turn it on again. A new way out of the swap must do the same, or the event system stays
// inactive.
void SetInput(bool on) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby) return;
  if (on) {
    lobby->OpenEventSystem();
  } else if (lobby->EventSystem) {
    lobby->EventSystem->SetActive(false);
  }
}

// A missing child, or one without a Text, is skipped silently, so a path that no longer matches
// the panel's tree shows up as stale text and not as an error.
void SetChildText(engine::Object& root, const char* path, const std::string& value) {
  if (engine::Object* child = root.FindChild(path)) {
    if (auto* text = child->Get<engine::ui::Text>()) text->SetText(value);
  }
}

}  // namespace

void LayoutTreasureView::OnCreate() {
  for (auto* cells : {&nowUseWeapon, &nowUseBuff, &Weapons, &Buffs}) {
    for (auto& cell : *cells) cell->Adopt(*this);
  }
  changeWeaponItem->Adopt(*this);
  changeBuffItem->Adopt(*this);
  btn_Exit->onClick.Add(this, [this] { CloseView(); });
  btn_Weapon->onClick.Add(this, [this] { OnClickBtnWeapon(); });
  btn_Buff->onClick.Add(this, [this] { OnClickBtnBuff(); });
  btn_Collection->onClick.Add(this, [this] { OnClickBtnCollection(); });
  btn_Use->onClick.Add(this, [this] { OnClickBtnUse(); });
  btn_Cancel->onClick.Add(this, [this] { OnClickBtnCancel(); });
  btn_CloseSelect->onClick.Add(this, [this] { OnClickBtnCloseSelect(); });
  // A swap given up leaves the loadout in the Use state with its input back and its in-use cells free, so that
  // the player can try again or cancel.
  swapRequest.onAbandoned = [this] {
    IsSelect(false);
    SetInput(true);
  };
  // The details, their close control and Cancel start hidden; a pick brings the first two, and
  // Cancel waits until Use has moved the group forward.
  SelectPanel->SetActive(false);
  btn_CloseSelect->object().SetActive(false);
  btn_Cancel->object().SetActive(false);
}

void LayoutTreasureView::OnShow() {
  Init();
  const MuseumView* museum = LobbyViewOf<MuseumView>(ViewType::Museum);
  // The dot can be right before the museum was ever opened, since the view is found through the
  // lobby's list. Without a museum it goes off.
  if (engine::Object* dot = btn_Collection->object().FindChild("RedPoint")) dot->SetActive(museum && museum->HasItem());
  if (PlayerData::NoviceGuide[kGuide] != 0) return;
  // The tutorial comes here twice: first on its way to the museum, then back from it to put the artifact in use.
  const int step = platform::preferences::GetInt(kGuide, 0);
  // Step 2 asks for its guide at once and step 6 after 0.3 seconds; at other saved steps the page
  // opens without asking.
  if (step == kFirstVisitStep) MuseumView::AskGuide(kFirstVisitStep);
  if (step == kReturnStep) CallAfter("Guide", kReturnDelay, &LayoutTreasureView::Guide);
}

void LayoutTreasureView::Guide() { MuseumView::AskGuide(kReturnStep); }

// Rebuilds the page from the account in a fixed order: hero, cells in use, candidates, then the
// selection and the tab. The tab comes last because HideAndShow decides by the fields the earlier
// steps fill.
void LayoutTreasureView::Init() {
  const std::string heroId = PlayerData::NowUseRoleCharId.value_or("");
  // Weapon art is named after the last two characters of the hero id: an id ending in 03 gives the
  // sprite Icons/J003A and the table key J003. A shorter id is used whole.
  const std::string tail = heroId.size() >= 2 ? heroId.substr(heroId.size() - 2) : heroId;
  img_RoleWeapon->SetSprite("Icons/J0" + tail + "A");
  const int weaponRow = TabGet::Get_static_Weapon_attribute_ORDERID("J0" + tail);
  // Key 0 means no row was found, and the body picture then stays as it was.
  if (weaponRow != 0)
    img_RoleWeaponbody->SetSprite("Icons/" + Template::static_weapon_attribute::Tables[weaponRow].Formula);
  for (const auto& figure : rolesShownTra->Children()) figure->SetActive(figure->Name() == heroId);

  std::size_t weaponsInUse = 0;
  std::size_t buffsInUse = 0;
  for (const Treasure& treasure : PlayerData::NowUseTreasure) {
    auto& cells = treasure.Type != TreasureItem::kBuff ? nowUseWeapon : nowUseBuff;
    auto& used = treasure.Type != TreasureItem::kBuff ? weaponsInUse : buffsInUse;
    // Entries beyond the cells of their kind are not shown, but they remain in the loadout.
    if (used >= cells.size()) continue;
    TreasureItem& cell = *cells[used++];
    cell.InitData(treasure.Id, 0, treasure.Type != TreasureItem::kBuff ? TreasureItem::kWeapon : TreasureItem::kBuff,
                  0);
    // Status 1 marks a cell in use and 0 a candidate. Pressed tells the two kinds of press apart
    // by this alone.
    cell.status = 1;
    cell.object().SetActive(true);
  }
  // The places the account has no artifact for stay empty.
  for (std::size_t i = weaponsInUse; i < nowUseWeapon.size(); ++i) nowUseWeapon[i]->object().SetActive(false);
  for (std::size_t i = buffsInUse; i < nowUseBuff.size(); ++i) nowUseBuff[i]->object().SetActive(false);

  std::size_t weapons = 0;
  std::size_t buffs = 0;
  for (auto* cells : {&Weapons, &Buffs}) {
    // Emptied first, so that a cell which gets no artifact below fails the usable test and stays
    // out of the grid, whatever it held on the last visit.
    for (auto& cell : *cells) cell->OrderId = 0;
  }
  const auto& data = AccountManager::Instance().ArtifactData;
  if (data && data->body && data->body->artifact) {
    for (const account::Artifact& artifact : *data->body->artifact) {
      const std::string id = artifact.id.value_or("");
      // Level 0 is an artifact not unlocked yet, and status 1 one that already stands in the
      // loadout.
      if (artifact.level <= 0 || artifact.status == 1) continue;
      const int key = TabGet::Get_static_artifact_data_ORDERID(id, artifact.level);
      // The first letter picks the grid: F goes to the buffs, W to the weapons. An id with neither
      // letter goes to the weapons while they have room, then to the buffs. A W artifact that
      // finds the weapon cells full gets no cell.
      if (!id.starts_with('F') && weapons < Weapons.size()) {
        Weapons[weapons++]->InitData(key, 0, TreasureItem::kWeapon, 0);
      } else if (!id.starts_with('W') && buffs < Buffs.size()) {
        Buffs[buffs++]->InitData(key, 0, TreasureItem::kBuff, 0);
      }
    }
  }
  nowSelectItem = nullptr;
  IsSelect(false);
  OnClickBtnWeapon();
}

void LayoutTreasureView::HideAndShow(int type) {
  // A filled cell, unlocked and not in use; the three conditions together decide whether the open
  // tab offers it.
  const auto usable = [](const TreasureItem& cell) { return cell.OrderId != 0 && cell.Level > 0 && cell.status == 0; };
  for (auto& cell : Weapons) {
    if (type == 1 && usable(*cell)) {
      cell->object().SetName(TreasureItem::kUsableName);
      cell->Move(2);
    } else {
      cell->Move(1);
    }
  }
  for (auto& cell : Buffs) cell->Move(type == 2 && usable(*cell) ? 2 : 1);
  RefreshFrome();
}

// Refits the grid to its cells. HideAndShow, Unpick and RefreshCanUse end with it because each
// changes what the grid holds.
void LayoutTreasureView::RefreshFrome() { MuseumView::FitGrid(*Content); }

void LayoutTreasureView::Tabs(engine::ui::Button& selected, engine::ui::Button& plain, int type, float textX) {
  PressFeedback(selected.transform());
  HideAndShow(type);
  MuseumView::SwitchTabs(selected, plain, textX);
}

void LayoutTreasureView::OnClickBtnWeapon() { Tabs(*btn_Weapon, *btn_Buff, 1, MuseumView::kWeaponTextX); }

void LayoutTreasureView::OnClickBtnBuff() { Tabs(*btn_Buff, *btn_Weapon, 2, MuseumView::kBuffTextX); }

void LayoutTreasureView::IsSelect(bool value) {
  isSelect = value;
  for (auto* cells : {&nowUseWeapon, &nowUseBuff}) {
    for (auto& cell : *cells) cell->CloseBtnEnabled(!value);
  }
}

// An in-use cell reacts only while a candidate is picked and no swap is running. Pressing the
// artifact that is itself picked does nothing, since it would replace itself.
void LayoutTreasureView::Pressed(TreasureItem& cell) {
  if (cell.status == 0) {
    // One pick at a time: a candidate pressed while another is out waits for its details to close.
    if (nowSelectItem || isSelect) return;
    // The mark and the move out of the grid belong together; Unpick takes both back.
    cell.isSelect = 1;
    cell.Move(1);
    OpenSelectPanel(cell);
    return;
  }
  TreasureItem* picked = nowSelectItem.Get();
  if (!picked || isSelect || picked->charId == cell.charId) return;
  // A weapon artifact never takes a buff's place, nor a buff a weapon's: the server would refuse the swap.
  if (picked->Type != cell.Type) return;
  Swap(cell);
}

void LayoutTreasureView::OpenSelectPanel(TreasureItem& selectItem) {
  nowSelectItem = &selectItem;
  // Scaled to nothing before it is activated, so that the panel does not show at full size ahead
  // of its pop-in.
  SelectPanel->transform().SetLocalScale(0.f);
  SelectPanel->SetActive(true);
  engine::tween::Scale(SelectPanel->transform(), 1.f, kPanelSeconds).Ease(engine::Ease::OutBack).OnComplete(this, [] {
    MuseumView::AskGuide(7);
  });
  // Two keys that differ only in the case of a letter are in play: OrderID finds the name and
  // description in the weapon or buff table, OrderId the artifact's row for its level in
  // static_artifact_data.
  const bool weapon = selectItem.Type == TreasureItem::kWeapon;
  const std::string name = weapon ? Template::static_weapon_attribute::Tables[selectItem.OrderID].Name
                                  : Template::static_buff_data::Tables[selectItem.OrderID].Name;
  const std::string desc = weapon ? Template::static_weapon_attribute::Tables[selectItem.OrderID].Desc
                                  : Template::static_buff_data::Tables[selectItem.OrderID].Desc;
  SetChildText(*SelectPanel, "nameBG/Name", LanguageText(name));
  if (engine::Object* icon = SelectPanel->FindChild("Icon")) {
    if (auto* image = icon->Get<engine::ui::Image>()) image->SetSprite(TreasureItem::IconOf(selectItem.charId));
  }
  SetChildText(*SelectPanel, "LvBG/Lv", LevelText(selectItem.Level));
  SetChildText(*SelectPanel, "UpgradeinfoBG/NextLevelInfo", LanguageText(desc));
  const auto& row = static_artifact_data::Tables[selectItem.OrderId];
  std::string next;
  // The next level is the row right after this one: a cell on row 12 reads its coming skill from
  // row 13. At the top level that row would no longer belong to this artifact, so the text stays
  // empty, as it does for effect 0.
  if (row.Level != TreasureItem::kTopLevel) {
    const int skill = static_artifact_data::Tables[selectItem.OrderId + 1].EffectType;
    if (skill != 0) next = LanguageText(Template::static_gearskill_data::Tables[skill].SkillDesc);
  }
  SetChildText(*SelectPanel, "UpgradeinfoBG/ValueBg/LevelInfo", next);
  btn_CloseSelect->object().SetActive(true);
}

void LayoutTreasureView::OnClickBtnCloseSelect() {
  engine::tween::Scale(SelectPanel->transform(), 0.f, kPanelSeconds).OnComplete(this, [this] {
    SelectPanel->SetActive(false);
  });
  btn_CloseSelect->object().SetActive(false);
  Unpick();
}

// Also the end of a swap: by then RefreshCanUse has put the artifact that left into the picked
// cell, so that one is what returns to the grid. With nothing picked it still frees the in-use
// cells.
void LayoutTreasureView::Unpick() {
  if (TreasureItem* picked = nowSelectItem.Get()) {
    picked->status = 0;
    picked->isSelect = 0;
    picked->Move(2);
  }
  nowSelectItem = nullptr;
  IsSelect(false);
  RefreshFrome();
}

engine::Object& LayoutTreasureView::Group(int type) const {
  return type == TreasureItem::kWeapon ? *useWeapon : *useBuff;
}

// Use stays off until the group has arrived, against a second press, and the details' close
// control goes at once, so that the pick cannot be dropped while the group moves.
void LayoutTreasureView::OnClickBtnUse() {
  TreasureItem* picked = nowSelectItem.Get();
  if (!picked) return;
  btn_Use->SetInteractable(false);
  btn_CloseSelect->object().SetActive(false);
  // Copied, because the callbacks below run later, when the pick may have changed.
  const int type = picked->Type;
  PressFeedback(btn_Use->transform(),
                {this, [this, type] {
                   engine::tween::Scale(SelectPanel->transform(), 0.f, kPanelSeconds).OnComplete(this, [this] {
                     SelectPanel->SetActive(false);
                   });
                   Group(type == TreasureItem::kWeapon ? TreasureItem::kBuff : TreasureItem::kWeapon).SetActive(false);
                   UseAnimation(Group(type), type, false, [this, type] {
                     btn_Cancel->object().SetActive(true);
                     btn_Use->SetInteractable(true);
                     if (type == TreasureItem::kWeapon) MuseumView::AskGuide(8);
                   });
                 }});
}

void LayoutTreasureView::UseAnimation(engine::Object& temp, int type, bool isback, const std::function<void()>& act) {
  const GroupPlace& place = type == TreasureItem::kWeapon ? kWeaponGroup : kBuffGroup;
  engine::tween::AnchoredPosition(temp.transform(), isback ? place.back : place.forward, kGroupSeconds);
  // Move and scale last equally long, so the scale's end stands for both. If the move were made
  // longer, act would run before the group is in place.
  engine::tween::Scale(temp.transform(), isback ? 1.f : kForwardScale, kGroupSeconds).OnComplete(this, [act] {
    if (act) act();
  });
}

// Undoes Use. The pick is kept until the group is back in place, and only then do the candidate
// and the other kind's group return.
void LayoutTreasureView::OnClickBtnCancel() {
  TreasureItem* picked = nowSelectItem.Get();
  if (!picked) return;
  btn_Cancel->SetInteractable(false);
  const int type = picked->Type;
  UseAnimation(Group(type), type, true, [this, type] {
    Unpick();
    btn_Cancel->SetInteractable(true);
    btn_Cancel->object().SetActive(false);
    Group(type == TreasureItem::kWeapon ? TreasureItem::kBuff : TreasureItem::kWeapon).SetActive(true);
  });
}

void LayoutTreasureView::Swap(TreasureItem& inUse) {
  const engine::Ref<TreasureItem> pressed = &inUse;
  // The ids are copied at the press, so the request names these two artifacts even if a cell is
  // refilled while it waits.
  const std::string removeId = inUse.charId;
  const std::string setId = nowSelectItem->charId;
  swapRequest.Press([this, pressed, removeId, setId] {
    SetInput(false);
    // Shuts the in-use cells for the whole swap. Unpick frees them after success, the abandoned
    // handler after a failure.
    IsSelect(true);
    swapRequest.Send(
        net::http::HttpApi::updateArtifactStatus,
        [removeId, setId](engine::Action done) {
          AccountManager::Instance().updateArtifactStatus(removeId, setId, std::move(done));
        },
        [this, pressed] { Swapped(pressed); });
  });
}

void LayoutTreasureView::Swapped(engine::Ref<TreasureItem> inUse) {
  // Without either cell there is nothing to fly, so only the input is given back.
  if (!inUse || !nowSelectItem) {
    SetInput(true);
    return;
  }
  // The flight holds the swap's end: a second press meanwhile finds the in-use cells off.
  swapRequest.Hold();
  // The pressed place as the flying cell's parent sees it: the two need not share a parent.
  const TreasureItem& flying = inUse->Type == TreasureItem::kWeapon ? *changeWeaponItem : *changeBuffItem;
  engine::Object* group = flying.object().Parent();
  const engine::Vec2 end =
      group ? group->transform().InverseTransformPoint(WorldCentre(inUse->transform())) : engine::Vec2{};
  ChangeItemAnimation(inUse->Type, end, [this, inUse] {
    // Ends the hold taken before the flight, ahead of the check below, so that the early return
    // releases it too.
    swapRequest.End();
    TreasureItem* picked = nowSelectItem.Get();
    if (!inUse || !picked) return SetInput(true);
    (inUse->Type == TreasureItem::kWeapon ? changeWeaponItem : changeBuffItem)->object().SetActive(false);
    // Copied before RefreshCanUse, which overwrites the picked cell with the artifact that leaves.
    const Treasure entering{
        .Id = picked->OrderId, .Level = picked->Level, .Type = picked->Type, .CharId = picked->charId};
    const std::string leaving = inUse->charId;
    inUse->status = 0;
    // Must run before RefreshUsing, which refills the in-use cell this call still reads from.
    RefreshCanUse(inUse->Type, *inUse);
    for (Treasure& treasure : PlayerData::NowUseTreasure) {
      // Replaced in place, so the order holds: if C takes over from B in A, B, the loadout becomes
      // A, C and RefreshUsing shows C in the second cell.
      if (treasure.CharId == leaving) treasure = entering;
    }
    RefreshUsing(entering.Type);
    Back();
    if (PlayerData::NoviceGuide[kGuide] == 0 && GuideManager::Self) GuideManager::Self->CompleteGuide(kGuide, {});
    // Input returns while the group is still on its way back; the in-use cells open only when it
    // arrives.
    SetInput(true);
  });
}

void LayoutTreasureView::ChangeItemAnimation(int type, engine::Vec2 endVector2, const std::function<void()>& act) {
  TreasureItem& flying = type == TreasureItem::kWeapon ? *changeWeaponItem : *changeBuffItem;
  flying.InitData(nowSelectItem->OrderId, 0, nowSelectItem->Type, 0);
  // The flying cell is only a picture of the artifact and must take no press.
  flying.CloseBtnEnabled(false);
  flying.transform().SetAnchoredPosition(type == TreasureItem::kWeapon ? kWeaponFlyStart : kBuffFlyStart);
  flying.object().SetActive(true);
  // The start is an anchored position but the end a local one, which is why Swapped converts the
  // target's centre into the space of this cell's parent.
  engine::tween::MoveLocal(flying.transform(), endVector2, kFlySeconds)
      .Ease(engine::Ease::InBack)
      .OnComplete(this, [act] {
        if (act) act();
      });
}

void LayoutTreasureView::RefreshCanUse(int Type, TreasureItem& temp) {
  auto& cells = Type == TreasureItem::kWeapon ? Weapons : Buffs;
  for (auto& cell : cells) {
    // Found by identity, not by artifact id; nowSelectItem goes on pointing at this cell after its
    // content has changed.
    if (cell.Get() != nowSelectItem.Get()) continue;
    // The artifact that left takes the candidate's cell.
    cell->InitData(temp.OrderId, 0, Type, 0);
    cell->status = 0;
    nowSelectItem = cell.Get();
  }
  if (Type == TreasureItem::kBuff) engine::LogInfo("tempcharId : " + temp.charId);
  RefreshFrome();
}

// Cells beyond the entries keep their content, which holds because a swap replaces one artifact by
// one of its kind and never changes their number.
void LayoutTreasureView::RefreshUsing(int type) {
  auto& cells = type == TreasureItem::kWeapon ? nowUseWeapon : nowUseBuff;
  std::size_t next = 0;
  for (const Treasure& treasure : PlayerData::NowUseTreasure) {
    if (treasure.Type != type || next >= cells.size()) continue;
    cells[next]->InitData(treasure.Id, 0, type, 0);
    cells[next++]->status = 1;
  }
}

// The same way back as Cancel, run by the swap itself. The kind is read before the animation
// starts, and a lost pick counts as a weapon.
void LayoutTreasureView::Back() {
  TreasureItem* picked = nowSelectItem.Get();
  const int type = picked ? picked->Type : TreasureItem::kWeapon;
  UseAnimation(Group(type), type, true, [this, type] {
    Unpick();
    btn_Cancel->object().SetActive(false);
    Group(type == TreasureItem::kWeapon ? TreasureItem::kBuff : TreasureItem::kWeapon).SetActive(true);
  });
}

void LayoutTreasureView::OnClickBtnCollection() {
  PressFeedback(btn_Collection->transform(), {this, [] { OpenLobbyView(ViewType::Museum); }});
}

// Nothing needs clearing here for the selection: Init drops the pick and frees the in-use cells on
// the next show.
void LayoutTreasureView::CloseView() {
  PressFeedback(btn_Exit->transform(), {this, [] {
                                          OpenLobbyView(ViewType::Base);
                                          CollectionLinks::Bars(true, true);
                                        }});
}

}  // namespace game
