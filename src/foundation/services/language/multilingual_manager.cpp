#include "foundation/services/language/multilingual_manager.h"

#include <SDL_locale.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/logging/game_debug.h"
#include "foundation/services/language/language_components.h"
#include "foundation/tables/Template/static_language_list.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(MultilingualManager);

namespace {

namespace preferences = platform::preferences;

std::string PreferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "";
  std::string tag = locales[0].language ? locales[0].language : "";
  if (locales[0].language && locales[0].country) tag += std::string("-") + locales[0].country;
  SDL_free(locales);
  return tag;
}

/// Chinese, Simplified or Traditional, whatever the region.
bool IsChinese(const std::string& tag) { return tag == "zh" || tag.starts_with("zh-") || tag.starts_with("zh_"); }

/// An object's first component of that kind, as the engine's lookup by type finds it.
template <class Localised>
void RefreshFirst(engine::Object& object) {
  if (Localised* localised = object.Get<Localised>()) localised->RefreshContent();
}

}  // namespace

void MultilingualManager::Setup() {
  VoskSingleton::Setup();
  // A second manager of a reloaded scene has gone with its object.
  if (!IsAlive()) return;
  if (!preferences::Has(kLanguageKey)) {
    const std::string system = systemLanguage ? systemLanguage() : PreferredLocale();
    preferences::SetInt(kLanguageKey, IsChinese(system) ? 1 : 0);
  }
  LID = preferences::GetInt(kLanguageKey, 0);
  CurLanguage = static_cast<LanguageKind>(LID);
  GameDebug::LogShowy(LID == 1 ? "Language: CHINESE" : "Language: ENGLLISH", LogKind::MainThread);
}

std::optional<std::string> MultilingualManager::GetValue(int id) {
  if (id == 0) return std::nullopt;
  const auto& row = Template::static_language_list::Tables[id];
  return LID == 1 ? row.Zh : row.En;
}

void MultilingualManager::SwitchLanguage(LanguageKind kind) {
  CurLanguage = kind;
  preferences::SetInt(kLanguageKey, static_cast<int>(kind));
  LID = preferences::GetInt(kLanguageKey, 0);
}

void MultilingualManager::RefreshView() {
  // Its own active flag counts, not its parents': a text inside a hidden panel is refreshed too.
  for (const auto& object : engine::scenes::AllObjects(true)) {
    if (!object || !object->ActiveSelf()) continue;
    RefreshFirst<LanguageTextComp>(*object);
    RefreshFirst<LanguageTmpComp>(*object);
    RefreshFirst<LanguageParticleComp>(*object);
    RefreshFirst<LanguageSpriteComp>(*object);
  }
}

}  // namespace game
