/*
 * Offers a trial hero before a story chapter. OfferTrialHero looks up the chapter's row, stores
 * the two possible answers as callbacks and opens the pop-up; each button hides the panel and then
 * runs its callback, so taking and declining both end in the same `start`. The buttons read the
 * callbacks only when they fire, so each offer replaces those of the offer before.
 */
#include "lobby/challenges/char_ads_free_panel.h"

#include <utility>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_level_info.h"
#include "foundation/tables/tab_get.h"
#include "lobby/challenges/lobby_part.h"
#include "lobby/challenges/pop_in.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/role_item.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(CharAdsFreePanel);

void CharAdsFreePanel::OnCreate() {
  getPress.Bind(getBtn, [this] {
    // Hiding the panel and running GetAction wait in the callback given to Video; the press itself
    // changes nothing on the panel.
    getPress.Video(kPlacement, [this] {
      Hide();
      if (GetAction) GetAction();
    });
  });
  if (closeBtn) {
    closeBtn->onClick.Add(this, [this] {
      Hide();
      if (CloseAction) CloseAction();
    });
  }
}

void CharAdsFreePanel::OpenPanel(const std::string& openName) {
  PopIn(*this, {closeBtn});
  if (traRole) {
    // With no figure of that name, every figure ends up hidden.
    for (const auto& figure : traRole->Children()) figure->SetActive(figure->Name() == openName);
  }
  if (textName) {
    // Row 0 stands for an id without a row; the id itself is then shown as the name.
    const int row = TabGet::Get_static_character_attribute_ORDERID(openName);
    textName->SetText(row != 0 ? LanguageText(Template::static_character_attribute::Tables[row].Name) : openName);
  }
}

CharAdsFreePanel* CharAdsFreePanel::Instance() { return LobbyPart<CharAdsFreePanel>("CharAdsFreePanel"); }

void CharAdsFreePanel::Hide() { SetActive(false); }

bool CharAdsFreePanel::OfferTrialHero(int chapter, engine::Action start) {
  const auto* row = Template::static_level_info::Tables.Find(chapter);
  CharAdsFreePanel* panel = Instance();
  // On false, `start` has neither run nor been stored, so starting the chapter is still up to the
  // caller.
  if (!row || row->HeroId.empty() || !panel) return false;
  // Copied here because the next statement moves `start` into its capture; the other way round,
  // CloseAction would get a moved-from action.
  panel->CloseAction = start;
  panel->GetAction = {panel, [panel, chapter, start = std::move(start)] {
                        const auto& info = Template::static_level_info::Tables[chapter];
                        if (RoleItem* card = panel->tryRole.Get()) {
                          card->Init(0, info.HeroId, info.HeroLevel, info.HeroQuality);
                          PlayerData::TryRoleItem = card;
                          PlayerData::UpdataAttributeData();
                          platform::preferences::SetInt("HERO", card->OrderId);
                        }
                        // Runs last, so that the hero's card, TryRoleItem and the "HERO"
                        // preference are set before the chapter starts. Without a card the chapter
                        // still starts, only with no trial hero set up.
                        start();
                      }};
  panel->OpenPanel(row->HeroId);
  return true;
}

}  // namespace game
