// Leads a new player through the lobby's features one step at a time: decides whether an asked-for step is due,
// remembers each guide's next step in the device preferences, reports every shown step and, at the end, reports the
// finished guide to the server. It survives scene changes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "foundation/services/guide/guide_data.h"

namespace game {

class GuideManager : public engine::Behaviour {
 public:
  static inline engine::Ref<GuideManager> Self;

  std::vector<Guides> AllGuides;
  FIELDS(AllGuides)

  /// Shows step `step` of that guide when it is the guide's next one and the guide is unfinished.
  void GuideStepAction(const std::string& guideName, int step);
  /// Marks the guide finished on the server and here, then runs `action`; at once when it already is.
  void CompleteGuide(const std::string& guideName, engine::Action action);
  /// The guide has shown its last step: whatever that step's control does next finishes it, whatever else the
  /// lobby has forgotten since (a restart, a later draw).
  bool ShownLastStep(const std::string& guideName) const;
  /// The step shown last is to come again: its control stayed hidden behind another screen, so the mask let the
  /// player go, and what starts the step asks for it again later (the lobby's start-up opens its notice again).
  void TakeBackStep();

 private:
  void OnCreate() override;

  std::map<std::string, Guides, std::less<>> DicGuides;
  /// The step shown last, and whether showing it moved its guide on.
  struct Played {
    std::string guide;
    int step = 0;
    bool saved = false;
  };
  std::optional<Played> playing;
};

}  // namespace game
