/*
 * Copies the month-card record into four plain ints when the view is made and draws tips, badges
 * and claim buttons from them. A claim runs from the press animation through OnClickBtn to the
 * server; the answer updates the record at once, while the view's own flag changes only in the
 * close step after the reward. Both buttons share one request, so they are switched off together
 * and come back through close or onAbandoned. HasDailyReward reads the record alone.
 */
#include "lobby/shop_tasks/offers/monthly_cards_view.h"

#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_monthcard_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shop_tasks/offers/claim_reward.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(MonthlyCardsView);

namespace {

/// A language text with one "%s" filled; never a printf format.
std::string Described(const std::string& key, const std::string& argument = "") {
  // A missing text becomes an empty string. After the argument is filled in, a doubled percent
  // sign shrinks to one: "+%s%%" with 10 reads "+10%".
  const std::string text = MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key)).value_or("");
  return engine::Replace(engine::Replace(text, "%s", argument), "%%", "%");
}

void SetPrivileges(const std::vector<engine::Ref<engine::ui::Text>>& texts, const Template::static_monthcard_data& card,
                   bool pro) {
  // The basic card's last two lines are empty strings, so labels set for them are blanked instead
  // of keeping older text.
  const std::vector<std::string> lines = {Described(card.PatrolBonusDesc, std::to_string(card.PatrolBonus)),
                                          Described(card.PatrolTimesDesc, std::to_string(card.PatrolTimes)),
                                          pro ? Described(card.EnergyBonusDesc, std::to_string(card.EnergyBonus)) : "",
                                          pro ? Described(card.AdFreeDesc) : ""};
  for (std::size_t i = 0; i < texts.size() && i < lines.size(); ++i) texts[i]->SetText(lines[i]);
}

// Points into the kept record, not a copy: OnClickBtn writes a claim through it. Null while there
// is no card data.
account::MonthCard* KeptCard() {
  auto& kept = AccountManager::Instance().MonthCardData;
  return kept && kept->body && kept->body->monthCard ? &*kept->body->monthCard : nullptr;
}

}  // namespace

void MonthlyCardsView::OnCreate() {
  LobbySideView::OnCreate();
  // Without a record all four ints stay 0, which RefreshView draws as two cards not held.
  if (const account::MonthCard* card = KeptCard()) {
    Nor = card->monthCardLitter;
    Adv = card->monthCardPro;
    NorGet = card->litterDailyAward;
    AdvGet = card->proDailyAward;
  }
  // One claim at a time: both buttons wait together.
  claim.Bind(btn_NorClaim, [this] {
    claim.Hold();
    SetClaimButtons(false);
    LobbyUIController::ClickAni(btn_NorClaim->transform(), {this, [this] { OnClickBtn(kBasic, kDailyAward); }});
  });
  // The request is bound to the basic button, so the pro button is led into the same request by
  // hand through Press.
  btn_AdvClaim->onClick.Add(this, [this] {
    claim.Press([this] {
      claim.Hold();
      SetClaimButtons(false);
      LobbyUIController::ClickAni(btn_AdvClaim->transform(), {this, [this] { OnClickBtn(kPro, kDailyAward); }});
    });
  });
  // The buttons go off before anything is sent, so a claim given up on the way must switch them
  // back on here.
  claim.onAbandoned = [this] { SetClaimButtons(true); };
  FillCards();
  RefreshView();
}

void MonthlyCardsView::OnShow() {
  // In the language chosen since the view was made.
  SetPrivileges(tex_NorPrivilege, Template::static_monthcard_data::Tables[kBasic], false);
  SetPrivileges(tex_AdvPrivilege, Template::static_monthcard_data::Tables[kPro], true);
}

void MonthlyCardsView::FillCards() {
  const auto& basic = Template::static_monthcard_data::Tables[kBasic];
  const auto& pro = Template::static_monthcard_data::Tables[kPro];
  obj_NorClime->initData(RwardItem::kGems, basic.DailyDiamond, false);
  obj_AdvClime->initData(RwardItem::kGems, pro.DailyDiamond, false);
  SetPrivileges(tex_NorPrivilege, basic, false);
  SetPrivileges(tex_AdvPrivilege, pro, true);
  for (const auto& [button, card] : {std::pair{btn_NorClaim.Get(), &basic}, std::pair{btn_AdvClaim.Get(), &pro}}) {
    if (engine::Object* value = button->object().FindChild("Value")) {
      value->Require<engine::ui::Text>().SetText("x" + std::to_string(card->DailyDiamond));
    }
  }
}

// Whether a card is held and claimed comes from the view's ints, but the days left are read from
// the record on each call, so an answer that replaced the record shows its new count.
void MonthlyCardsView::RefreshView() {
  const account::MonthCard* card = KeptCard();
  tex_NorTip->SetActive(Nor == 0);
  tex_AdvTip->SetActive(Adv == 0);
  const auto badge = [](engine::ui::Text& text, bool held, int daysLeft) {
    // The parent is switched along with the text, so no empty frame stays behind for a card that
    // is not held.
    if (engine::Object* parent = text.object().Parent()) parent->SetActive(held);
    // The badge counts the days left in the shown language's unit.
    const char* unit = MultilingualManager::LID == 1 ? "天" : "D";
    // Seven days left read "7天" when LID is 1 and "7D" otherwise; a card not held gets an empty
    // text.
    text.SetText(held ? std::to_string(daysLeft) + unit : "");
  };
  badge(*tex_NorTime, Nor == 1, card ? card->litterDaysLeft : 0);
  badge(*tex_AdvTime, Adv == 1, card ? card->proDaysLeft : 0);
  // The button is hidden, not greyed, unless the card is held and today's award is untaken: 1 and
  // 0 show it, 1 and 1 hide it.
  btn_NorClaim->SetActive(Nor == 1 && NorGet == 0);
  btn_AdvClaim->SetActive(Adv == 1 && AdvGet == 0);
}

void MonthlyCardsView::SetClaimButtons(bool enabled) {
  btn_NorClaim->SetInteractable(enabled);
  btn_AdvClaim->SetInteractable(enabled);
}

void MonthlyCardsView::OnClickBtn(int cardType, int awardType) {
  LoadingPanel::Open(true);
  claim.Send(
      net::http::HttpApi::receiveMonthCardAward,
      [cardType, awardType](engine::Action done) {
        AccountManager::Instance().ReceiveMonthCardAward(cardType, awardType, done);
      },
      [this, cardType] {
        const auto& answer = AccountManager::Instance().MonthCardRewardData;
        // The cached record hears of the claim, so that the button and the home tab's dot stay off after the next
        // lobby load.
        if (account::MonthCard* kept = KeptCard()) {
          // A card in the answer replaces the whole record, days left included. Without one, only
          // today's flag of the claimed card is set.
          if (answer && answer->body && answer->body->monthCard) {
            *kept = *answer->body->monthCard;
          } else {
            (cardType == kPro ? kept->proDailyAward : kept->litterDailyAward) = 1;
          }
        }
        // The flag is set before RefreshView, which then hides the claimed button; enabling both
        // buttons afterwards matters only for the one still shown.
        const auto close = [this, cardType] {
          (cardType == kPro ? AdvGet : NorGet) = 1;
          RefreshView();
          SetClaimButtons(true);
          claim.End();
        };
        // When the reward is shown, close is left to its callback and the claim is held until
        // then. With nothing to show, close runs at once, so the buttons come back either way.
        if (claim_reward::Show(claim_reward::Of(answer), {this, close})) {
          claim.Hold();
        } else {
          close();
        }
      });
}

// Reads the record and not a view's ints, so it can be asked before any view exists. A basic card
// already claimed and a pro card still unclaimed give true.
bool MonthlyCardsView::HasDailyReward() {
  const account::MonthCardBody* body = Cached(AccountManager::Instance().MonthCardData);
  if (!body || !body->monthCard) return false;
  const account::MonthCard& card = *body->monthCard;
  return (card.monthCardLitter == 1 && card.litterDailyAward == 0) ||
         (card.monthCardPro == 1 && card.proDailyAward == 0);
}

}  // namespace game
