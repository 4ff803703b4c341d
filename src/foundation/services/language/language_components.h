// Components that localise their sibling by themselves: a text from a language-table row, an image from a sprite
// per language. They apply the language before their first frame and whenever the manager refreshes the views.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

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

}  // namespace game
