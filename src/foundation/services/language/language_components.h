// Components that localise their sibling by themselves: an interface or world text from a language-table row, an
// image from a sprite per language, an effect's particles from a look per language. They apply the language before
// their first frame and whenever the manager refreshes the views.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Image;
class Text;
class WorldText;
}  // namespace engine::ui

namespace engine::animation {
class ParticleSystem;
}

namespace game {

class LanguageBase : public engine::Behaviour {
 public:
  /// The key of a row of the language table; 0 gives an empty text.
  int contentID = 0;
  FIELDS(contentID)

  virtual void RefreshContent() {}

 protected:
  void OnStart() override { RefreshContent(); }
};

class LanguageTextComp : public LanguageBase {
 public:
  FIELDS_FROM(LanguageBase)
  void RefreshContent() override;

 private:
  void OnCreate() override;
  /// A panel shown again after a switch shows the new language.
  void OnShow() override;

  engine::Ref<engine::ui::Text> text;
};

/// For a text in the battle's world.
class LanguageTmpComp : public LanguageBase {
 public:
  FIELDS_FROM(LanguageBase)
  void RefreshContent() override;

 private:
  void OnCreate() override;

  engine::Ref<engine::ui::WorldText> text;
};

class LanguageSpriteComp : public LanguageBase {
 public:
  /// One sprite per language, by `MultilingualManager::LID`.
  std::vector<std::string> sprites;
  FIELDS_FROM(LanguageBase, sprites)
  void RefreshContent() override;

 private:
  void OnCreate() override;

  engine::Ref<engine::ui::Image> image;
};

/// What an effect's particles are drawn with in one language.
struct ParticleLook {
  /// Empty draws white squares.
  std::string sprite;
  engine::render::Material material = engine::render::Material::Normal;
  FIELDS(sprite, material)
};

class LanguageParticleComp : public LanguageBase {
 public:
  /// One look per language, by `MultilingualManager::LID`, given to every emitter of the effect.
  std::vector<ParticleLook> mats;
  FIELDS_FROM(LanguageBase, mats)
  void RefreshContent() override;

 private:
  void OnCreate() override;

  engine::Ref<engine::animation::ParticleSystem> particle;
};

}  // namespace game
