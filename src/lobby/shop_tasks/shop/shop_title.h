// A section title of the shop: the title object and its text child "Text", which takes the title when made.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace game {

struct ShopTitle {
  ShopTitle(engine::Object& title, const std::string& text) : trans(&title) {
    if (engine::Object* child = title.FindChild("Text")) text_title = child->Get<engine::ui::Text>();
    if (text_title) text_title->SetText(text);
  }

  engine::Ref<engine::Object> trans;
  engine::Ref<engine::ui::Text> text_title;
};

}  // namespace game
