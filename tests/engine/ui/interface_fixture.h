// A clean scene with one canvas of a 1080x1920 frame, and rectangles to put on it.
#pragma once

#include <string>

#include "../scene/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class CanvasTest : public ::engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Canvas::SetFrameSize({1080.f, 1920.f});
    canvas = &Object::Create("Canvas");
    canvas->Add<Canvas>();
  }

  /// A rectangle of `size` with its centre at `position`, from its parent's centre.
  static Object& Rectangle(std::string name, Object& parent, Vec2 size, Vec2 position = {}) {
    Object& object = Object::Create(std::move(name), &parent);
    RectLayout& rect = object.transform().Layout();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
  }

  /// The same, with an image that takes touches.
  static Object& Box(std::string name, Object& parent, Vec2 position, Vec2 size) {
    Object& box = Rectangle(std::move(name), parent, size, position);
    box.Add<Image>();
    return box;
  }

  Object* canvas = nullptr;
};

}  // namespace engine::ui
