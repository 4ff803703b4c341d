/*
 * Fills the two rows of artifact cells from the account data, keeps one cell selected and writes
 * its details into the panel. Init fills the cells and ends in RefreshView, which reads the
 * selected cell, sorts both lists and sets the red dots, so whatever changes a cell or the
 * selection has to call RefreshView afterwards. A tab press moves the cells, selects the first one
 * of its list and animates the two buttons. The unlock and upgrade buttons share one request; its
 * answer is applied to the cell that was pressed, even if another has been selected since.
 */
#include "lobby/collection/museum_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/core/log.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/Template/static_buff_data.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/lobby_view_of.h"
#include "lobby/collection/treasure_item.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(MuseumView);

namespace {

using Template::static_artifact_data;

constexpr float kTabSeconds = 0.2f;
constexpr float kGuideDelay = 0.2f;
// The line of a tab keeps its height of 7 and changes only its width, so it grows to 315 when
// selected and shrinks to nothing when not.
constexpr engine::Vec2 kLineShown{315.f, 7.f};
constexpr engine::Vec2 kLineHidden{0.f, 7.f};
constexpr engine::Color kSelectedText{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kPlainText = engine::Color::FromBytes(27, 99, 165);

/// The language text of a weapon or buff row's column.
std::string KindText(const TreasureItem& cell, bool description) {
  // OrderID and OrderId are two different members of a cell: OrderID is the row in the weapon or
  // buff table read here, while OrderId is the row in the artifact table used by the rest of this
  // code. Mixing them up still compiles and shows the texts of another item.
  if (cell.Type == TreasureItem::kWeapon) {
    const auto& row = Template::static_weapon_attribute::Tables[cell.OrderID];
    return LanguageText(description ? row.Desc : row.Name);
  }
  const auto& row = Template::static_buff_data::Tables[cell.OrderID];
  return LanguageText(description ? row.Desc : row.Name);
}

// Writes the shortest digits that read back as the same number, so 2.5 becomes "2.5" and not
// "2.500000".
std::string Decimal(double value) { return fmt::format("{}", value); }

}  // namespace

void MuseumView::OnCreate() {
  for (auto& cell : Weapons) cell->Adopt(*this);
  for (auto& cell : Buffs) cell->Adopt(*this);
  btn_Exit->onClick.Add(this, [this] { OnClickBtnExit(); });
  btn_Weapons->onClick.Add(this, [this] { OnClickBtnWeapon(); });
  btn_Buffs->onClick.Add(this, [this] { OnClickBtnBuff(); });
  // The request is bound to the upgrade button alone. The unlock button passes its presses to the
  // same request and is switched off and on by hand, so each way a request can end has to make it
  // pressable again.
  upgradeRequest.Bind(btn_Upgrade, [this] { OnClickBtnUpgrdadeOrUnLock(); });
  btn_UnLock->onClick.Add(this, [this] { upgradeRequest.Press([this] { OnClickBtnUpgrdadeOrUnLock(); }); });
  // A request given up leaves the cell as it was, and both buttons can be pressed again.
  upgradeRequest.onAbandoned = [this] { btn_UnLock->SetInteractable(true); };
}

// Init comes first because it fills and sorts the cells; the weapon tab then selects the front
// cell of the sorted list. The tutorial is asked for after a short delay, and only while its flag
// is still 0.
void MuseumView::OnShow() {
  Init();
  OnClickBtnWeapon();
  if (PlayerData::NoviceGuide[kGuide] == 0) CallAfter("Guide", kGuideDelay, &MuseumView::Guide);
}

void MuseumView::Guide() { AskGuide(3); }

void MuseumView::AskGuide(int step) {
  // The flag is checked again here because the delayed call, a cell press and a finished upgrade
  // all come through this method, and the tutorial may have been completed in between.
  if (GuideManager::Self && PlayerData::NoviceGuide[kGuide] == 0) GuideManager::Self->GuideStepAction(kGuide, step);
}

void MuseumView::Init(const std::function<void()>& act) {
  // Cells stay with the artifact they were filled with; the ones of an earlier adoption are taken again here, as
  // the base view fills the museum before it is ever shown.
  for (auto& cell : Weapons) cell->Adopt(*this);
  for (auto& cell : Buffs) cell->Adopt(*this);
  std::size_t weapons = 0;
  std::size_t buffs = 0;
  const auto& data = AccountManager::Instance().ArtifactData;
  // Without an artifact list the cells are left unfilled by this call, but the view is still
  // refreshed and `act` still runs.
  if (data && data->body && data->body->artifact) {
    for (const account::Artifact& artifact : *data->body->artifact) {
      // An artifact without an id gets the empty string, which matches neither prefix below, so it
      // takes no cell.
      const std::string id = artifact.id.value_or("");
      const int key = artifact.level > 0 ? TabGet::Get_static_artifact_data_ORDERID(id, artifact.level)
                                         : TabGet::Get_static_artifact_data_ORDERID(id);
      // The first letter of the id picks the list: W for weapons, F for buffs. Each list has its
      // own counter, and artifacts beyond the number of cells are skipped, so the scene needs
      // enough cells for all of them.
      if (id.starts_with('W') && weapons < Weapons.size()) {
        Weapons[weapons++]->InitData(key, 1, TreasureItem::kWeapon, 0);
      } else if (id.starts_with('F') && buffs < Buffs.size()) {
        Buffs[buffs++]->InitData(key, 1, TreasureItem::kBuff, 0);
      }
    }
  }
  // This choice is made before RefreshView sorts the lists, so it is the front cell of the order
  // so far. OnShow selects again through the weapon tab once the sort is done.
  nowSelectItem = Weapons.empty() ? nullptr : Weapons[0].Get();
  RefreshView();
  RefreshFrome();
  if (act) act();
}

std::string MuseumView::EffectText(int orderId, const std::string& value) {
  // A format text of the language table is filled by hand, never through a formatter.
  std::string text = LanguageText(static_artifact_data::Tables[orderId].EffectDESC);
  // Only the first placeholder found is replaced, with "{0}" tried before "%s". A text "+{0} HP"
  // with the value "12" becomes "+12 HP"; a text with neither placeholder is returned unchanged.
  for (const char* slot : {"{0}", "%s"}) {
    if (const auto at = text.find(slot); at != std::string::npos)
      return text.replace(at, std::string(slot).size(), value);
  }
  return text;
}

// The artifact row leads to its mission row, whose target is shortened for display and put in
// place of "%s". A text without "%s" gets the goal appended at its end. A target that is no number
// counts as 0.
std::string MuseumView::ConditionText(int orderId) {
  const int missionKey = TabGet::Get_static_mission_data_ORDERID(static_artifact_data::Tables[orderId].MissionId);
  const auto& mission = Template::static_mission_data::Tables[missionKey];
  const std::string text = LanguageText(mission.TaskText);
  const auto at = text.find("%s");
  const std::string goal = PlayerData::GetValueShowText(std::atoi(mission.Target.c_str()));
  if (at == std::string::npos) return text + goal;
  return text.substr(0, at) + goal + text.substr(at + 2);
}

double MuseumView::EffectSum(const std::string& charId, int level) {
  double sum = 0.;
  // The lookup returns the rows to add up for this level; amounts of 5, 5 and 10 give 20. An
  // amount that can't be read as a number adds nothing.
  for (const int key : TabGet::Get_static_artifact_data_ORDERIDS(charId, level)) {
    const std::string& amount = static_artifact_data::Tables[key].UpgradeNum;
    // The table writes its amounts with a point whatever the player's locale.
    double value = 0.;
    if (std::from_chars(amount.data(), amount.data() + amount.size(), value).ec == std::errc{}) sum += value;
  }
  return sum;
}

void MuseumView::RefreshView() {
  // A cell whose OrderId is 0 holds no artifact. The details then keep their last contents, but
  // the sorting and the red dots below still run.
  if (TreasureItem* cell = nowSelectItem.Get(); cell && cell->OrderId != 0) {
    const int level = cell->Level;
    tex_Name->SetText(KindText(*cell, false));
    tex_Level->SetText(LevelText(level));
    tex_SkillInfo->SetText(KindText(*cell, true));
    const int last = cell->OrderId;
    const bool hasNext = level < TreasureItem::kTopLevel;
    // The rows of one artifact follow each other by level, so the next level is one row on: from
    // row 12 to row 13. At the top level there is no such row, and adding one would run into
    // whatever row comes next in the table.
    const int next = hasNext ? last + 1 : last;
    // Levels 0 and 1 read the effect text of the row above: the first row is the level-1 row.
    tex_NowLevelValue->SetText(
        EffectText(level <= 1 && hasNext ? next : last, Decimal(EffectSum(cell->charId, level))));
    obj_NextLevel->SetActive(hasNext);
    obj_MaxLevel->SetActive(!hasNext);
    if (hasNext) {
      if (engine::Object* info = obj_NextLevel->FindChild("info")) {
        for (const char* name : {"Text_next", "Text_Levelinfo"}) {
          // These two labels belong to an artifact that already has a level, so they are hidden at
          // level 0.
          if (engine::Object* label = info->FindChild(name)) label->SetActive(level > 0);
        }
      }
      tex_NextLevelValue->SetText(EffectText(next, static_artifact_data::Tables[next].UpgradeNum));
      // isLock is 1 once the artifact is unlocked, despite its name. Until then the mission of its
      // own first row is shown, and afterwards the mission of the row it will be raised to.
      tex_Condition->SetText(ConditionText(cell->isLock == 1 ? next : last));
    }
    tex_BarValue->SetText(PlayerData::GetValueShowText(cell->progress) + "/" +
                          PlayerData::GetValueShowText(cell->target));
    // Progress 4 of 10 fills 0.4 of the bar. A target of 0 shows a full bar instead of dividing by
    // zero.
    img_Bar->SetFill(cell->target > 0 ? static_cast<float>(cell->progress) / static_cast<float>(cell->target) : 1.f);
    btn_UnLock->object().SetActive(cell->canUnLock == 1);
    btn_Upgrade->object().SetActive(cell->canUpgrade == 1 && hasNext);
    engine::LogInfo("charId : " + cell->charId);
    img_Icon->SetSprite(TreasureItem::IconOf(cell->charId));
  }
  // The larger isLock comes first, which puts the unlocked cells in front. The stable sort keeps
  // the existing order within both groups, so cells don't jump about at each refresh. The
  // selection is held by reference and not by index, so it survives the reordering.
  const auto unlockedFirst = [](const engine::Ref<TreasureItem>& a, const engine::Ref<TreasureItem>& b) {
    return a->isLock > b->isLock;
  };
  std::ranges::stable_sort(Weapons, unlockedFirst);
  std::ranges::stable_sort(Buffs, unlockedFirst);
  if (engine::Object* dot = btn_Buffs->object().FindChild("RedPoint")) dot->SetActive(AnyRaisable(Buffs));
  if (engine::Object* dot = btn_Weapons->object().FindChild("RedPoint")) dot->SetActive(AnyRaisable(Weapons));
}

// Cells without an artifact are passed over before their state is asked for.
bool MuseumView::AnyRaisable(const std::vector<engine::Ref<TreasureItem>>& cells) {
  return std::ranges::any_of(cells,
                             [](const auto& cell) { return cell->OrderId != 0 && cell->CanUpgradeOrCanUnLock(); });
}

bool MuseumView::HasItem() const { return AnyRaisable(Weapons) || AnyRaisable(Buffs); }

void MuseumView::RefreshFrome() { FitGrid(*Content); }

void MuseumView::FitGrid(engine::Object& content) {
  auto* grid = content.Get<engine::ui::GridLayout>();
  // Without a grid layout the children count as a single column with no spacing. The lower bound
  // of 1 keeps the divisions below from dividing by zero.
  const int columns = grid ? std::max(1, grid->ColumnCount()) : 1;
  float heights = 0.f;
  int shown = 0;
  for (const auto& child : content.Children()) {
    heights += child->transform().Size().y;
    ++shown;
  }
  const float spacing = grid ? grid->cellSpacing.y : 0.f;
  // Six cells of height 200 in three columns with a spacing of 10 give 1200 / 3 + 10 * 2 = 420.
  const float height = heights / static_cast<float>(columns) + spacing * static_cast<float>(shown / columns);
  content.transform().SetSizeDelta({content.transform().SizeDelta().x, height});
}

void MuseumView::HideAndShow(int type) {
  for (auto& cell : Weapons) {
    // The cells of the tab being shown get Move(2) and those of the other tab Move(1). All moves
    // come before the resize, which measures the children that Content has at that moment.
    if (cell->OrderId != 0) cell->Move(type == 1 ? 2 : 1);
  }
  for (auto& cell : Buffs) {
    if (cell->OrderId != 0) cell->Move(type == 1 ? 1 : 2);
  }
  RefreshFrome();
}

void MuseumView::BtnAnimation(engine::ui::Button& btn, float endValue, engine::Vec2 lineSize, float iconScale,
                              engine::Color textColor, std::function<void()> act) {
  engine::Object& face = btn.object();
  if (engine::Object* text = face.FindChild("Text")) {
    engine::tween::MoveLocalX(text->transform(), endValue, kTabSeconds);
    if (auto* label = text->Get<engine::ui::Text>()) {
      engine::tween::To(static_cast<engine::ui::Graphic*>(label), &engine::ui::Graphic::color, textColor, kTabSeconds);
    }
  }
  if (engine::Object* icon = face.FindChild("Icon")) {
    engine::tween::Scale(icon->transform(), iconScale, kTabSeconds).Ease(engine::Ease::OutBack);
  }
  if (engine::Object* line = face.FindChild("Line")) {
    // `act` hangs on the line's animation. A button without a "Line" child runs it at once, so a
    // caller waiting for it is not left hanging.
    engine::tween::SizeDelta(line->transform(), lineSize, kTabSeconds).OnComplete(&btn, [act] {
      if (act) act();
    });
  } else if (act) {
    act();
  }
}

void MuseumView::SwitchTabs(engine::ui::Button& selected, engine::ui::Button& plain, float textX) {
  // Both tabs refuse presses while they animate, so a quick second press can't start opposing
  // animations. The callbacks hold references that they test, as a button may be gone when its
  // animation ends.
  selected.SetInteractable(false);
  plain.SetInteractable(false);
  engine::Ref<engine::ui::Button> on = &selected;
  engine::Ref<engine::ui::Button> off = &plain;
  BtnAnimation(selected, textX, kLineShown, 1.f, kSelectedText, [on] {
    if (on) on->SetInteractable(true);
  });
  BtnAnimation(plain, 0.f, kLineHidden, 0.f, kPlainText, [off] {
    if (off) off->SetInteractable(true);
  });
}

void MuseumView::Tabs(engine::ui::Button& selected, engine::ui::Button& plain, int type) {
  HideAndShow(type);
  const auto& cells = type == 1 ? Weapons : Buffs;
  nowSelectItem = cells.empty() ? nullptr : cells[0].Get();
  RefreshView();
  SwitchTabs(selected, plain, type == 1 ? kWeaponTextX : kBuffTextX);
}

void MuseumView::OnClickBtnWeapon() { Tabs(*btn_Weapons, *btn_Buffs, 1); }

void MuseumView::OnClickBtnBuff() { Tabs(*btn_Buffs, *btn_Weapons, 2); }

void MuseumView::Select(TreasureItem& cell) {
  nowSelectItem = &cell;
  RefreshView();
  AskGuide(4);
}

void MuseumView::OnClickBtnUpgrdadeOrUnLock() {
  // Both buttons are blocked before the press feedback plays, so a second press can't slip in
  // before the request is sent.
  btn_UnLock->SetInteractable(false);
  upgradeRequest.Hold();
  PressFeedback(btn_Upgrade->transform(),
                {this, [this] {
                   TreasureItem* cell = nowSelectItem.Get();
                   // The selection is read when the feedback ends and may have changed since the
                   // press. With nothing to raise, no request is sent, so both buttons have to be
                   // released here.
                   if (!cell || !cell->CanUpgradeOrCanUnLock()) {
                     btn_UnLock->SetInteractable(true);
                     upgradeRequest.End();
                     return;
                   }
                   // The cell, the kind of action and the id are fixed now, because the selection
                   // and the cell's flags can change while the answer is on its way.
                   const engine::Ref<TreasureItem> pressed = cell;
                   const bool wasUpgrade = cell->canUpgrade == 1;
                   const std::string id = cell->charId;
                   upgradeRequest.Send(
                       net::http::HttpApi::upgradeArtifact,
                       [id](engine::Action done) { AccountManager::Instance().UpgradeArtifact(id, std::move(done)); },
                       [this, pressed, wasUpgrade] { Upgraded(pressed, wasUpgrade); });
                 }});
}

void MuseumView::Upgraded(engine::Ref<TreasureItem> cell, bool wasUpgrade) {
  // The button is released before the checks, so an answer without an artifact doesn't leave it
  // blocked.
  btn_UnLock->SetInteractable(true);
  const auto& answer = AccountManager::Instance().UpgradeArtifactData;
  if (!cell || !answer || !answer->body || !answer->body->artifact) return;
  // An unlock keeps the first row, which is the level-1 row.
  if (wasUpgrade) ++cell->OrderId;
  // The cell takes the answer after its row has been moved on, and the panel is redrawn last
  // because it reads both the row and the state from the cell.
  cell->RefreshView(&*answer->body->artifact);
  RefreshView();
  AskGuide(5);
}

void MuseumView::OnClickBtnExit() {
  PressFeedback(btn_Exit->transform(), {this, [] { OpenLobbyView(ViewType::LayoutTreasure); }});
}

}  // namespace game
