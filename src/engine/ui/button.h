// Buttons and toggles: they act on release, dim when disabled, and squash a little under the finger.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class Graphic;

/// Greys its object's graphic when disabled.
class Button : public PointerHandler {
 public:
  /// Off: it still catches touches, but does nothing, and its graphic turns grey.
  bool interactable = true;
  /// How much it shrinks while held.
  float pressScale = 0.94f;
  FIELDS(interactable, pressScale)

  /// Listeners in the order added. Calling it by hand works while disabled too.
  Signal<> onClick;

  void SetInteractable(bool value);
  /// Whether a tap would act now: shown, interactable, and not locked by a group.
  bool IsInteractable() const;
  void Click() { onClick(); }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  void Refresh();
  Vec3 restScale{1.f, 1.f, 1.f};
  bool pressed = false;
};

class Toggle : public PointerHandler {
 public:
  bool isOn = false;
  bool interactable = true;
  /// Shown while on.
  Ref<Object> checkmark;
  FIELDS(isOn, interactable, checkmark)

  Signal<bool> onValueChanged;

  /// Tells the listeners when it changes, unless `quietly`.
  void SetOn(bool on, bool quietly = false);
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnCreate() override;

 private:
  void Refresh();
};

}  // namespace engine::ui
