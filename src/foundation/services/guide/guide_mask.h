// The overlay that shows a guide step: it darkens the whole screen but a rectangular hole over the target control,
// lets touches through only inside the hole, and shows a pointing hand and a tip. The hole follows its rectangle
// every frame, so the hole's size tween animates it.
#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/mesh_graphic.h"
#include "foundation/services/guide/guide_data.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class GuideMask : public engine::ui::MeshGraphic {
 public:
  static inline engine::Ref<GuideMask> Self;
  /// Seconds the hole takes to close in on its target.
  static constexpr float kHoleSeconds = 0.25f;
  /// Frames a step waits for its control to appear before it gives up.
  static constexpr int kTargetWaitFrames = 30;
  /// Frames a shown step's control may stay hidden before the mask lets go: the next step usually follows within
  /// a pop-in or a request.
  static constexpr int kTargetGoneFrames = 120;

  /// Finds its parts, registers itself and closes.
  void Init();
  /// Hides the overlay and opens the hole to the whole screen for the next step.
  void Close();
  void Play(const GuideData& guideData);

  /// Touches inside the hole pass to the controls below; everywhere else the mask takes them.
  bool Contains(engine::Vec2 canvasPoint) const override;
  FIELDS_FROM(engine::ui::Graphic)
  engine::Vec2 TargetMin() const { return _targetMin; }
  engine::Vec2 TargetMax() const { return _targetMax; }

 protected:
  void FillShape(Shape& shape) override;

 private:
  void OnStart() override;
  void LateUpdate() override;
  /// Follows the hole's rectangle; marks the shape dirty only when a corner moved.
  void TrackHole();
  static engine::Object* FindTarget(const GuideData& guideData);
  /// Points the hole, hand and tip at the waiting step's control once it is there.
  void PointAtTarget();
  /// Places the hole, hand and tip on the pointed control's middle again when it has moved (a panel popping in).
  void FollowTarget();
  /// Closes the mask and gives the input back once the shown step's control has gone for a while.
  void LetGoOfAGoneTarget();
  /// Where the tip box goes so that all of it shows, in the mask's units.
  engine::Vec2 OnScreen(engine::Vec2 tipAt) const;
  /// Switches the scene's input on or off; off remembers the switch so that it can be found hidden.
  void SetInput(bool on);

  engine::Ref<engine::Object> _targetArea;
  engine::Ref<engine::Object> _clickMask;
  engine::Ref<engine::ui::Image> tipClick;
  engine::Ref<engine::ui::Image> tipRoot;
  engine::Ref<engine::ui::Text> text_Tip;
  engine::Ref<engine::Object> _target;
  engine::Ref<engine::Object> inputSwitch;
  engine::Vec2 _targetMin{};
  engine::Vec2 _targetMax{};
  /// The step shown while its control is still to appear.
  std::optional<GuideData> waiting;
  /// The shown step's control and where its middle was, in the mask's units.
  engine::Ref<engine::Object> pointed;
  GuideData pointedStep;
  engine::Vec2 pointedAt{};
  int waitedFrames = 0;
  /// Whether `pointed` was found for the shown step (it may have been destroyed since), and the frames it has gone.
  bool pointedStepShown = false;
  int goneFrames = 0;
};

}  // namespace game
