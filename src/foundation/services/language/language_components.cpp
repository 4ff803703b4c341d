/*
 * Each component caches its sibling in OnCreate and writes the language chosen by
 * MultilingualManager::LID into it in RefreshContent. That method runs from the base's OnStart and
 * again from RefreshView, so it can be repeated freely. Switching the language alone changes
 * nothing on screen.
 */
#include "foundation/services/language/language_components.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "foundation/services/language/multilingual_manager.h"

namespace game {

REGISTER_BEHAVIOUR(LanguageTextComp);
REGISTER_BEHAVIOUR(LanguageTmpComp);
REGISTER_BEHAVIOUR(LanguageSpriteComp);
REGISTER_BEHAVIOUR(LanguageParticleComp);

void LanguageTextComp::OnCreate() { text = object().Get<engine::ui::Text>(); }

void LanguageTextComp::OnShow() { RefreshContent(); }

void LanguageTextComp::RefreshContent() {
  // Looks again when the cached reference is empty, so a refresh does not depend on OnCreate
  // having found the text.
  if (!text) text = object().Get<engine::ui::Text>();
  if (text) text->SetText(MultilingualManager::GetValue(contentID).value_or(""));
}

void LanguageSpriteComp::OnCreate() { image = object().Get<engine::ui::Image>(); }

void LanguageSpriteComp::RefreshContent() {
  if (!image) image = object().Get<engine::ui::Image>();
  // LID is the index: sprites[0] for English, sprites[1] for Chinese. An empty list leaves the
  // image as it is.
  if (image && !sprites.empty()) image->SetSprite(engine::At(sprites, MultilingualManager::LID));
}

void LanguageTmpComp::OnCreate() { text = object().Get<engine::ui::WorldText>(); }

void LanguageTmpComp::RefreshContent() {
  if (!text) text = object().Get<engine::ui::WorldText>();
  if (text) text->SetText(MultilingualManager::GetValue(contentID).value_or(""));
}

void LanguageParticleComp::OnCreate() { particle = object().Get<engine::animation::ParticleSystem>(); }

void LanguageParticleComp::RefreshContent() {
  if (!particle) return;
  const ParticleLook& look = engine::At(mats, MultilingualManager::LID);
  particle->SetLook(look.sprite, look.material);
}

}  // namespace game
