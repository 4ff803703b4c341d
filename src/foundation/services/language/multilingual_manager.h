// The interface's language, English or Chinese: chosen from the system language on the first run and kept in the
// device preferences, used by every text lookup, and re-applied to the localised components on request.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/framework/vosk_singleton.h"

namespace game {

/// The spelling is the game's own.
enum class LanguageKind : int { ENGLLISH = 0, CHINESE = 1 };

class MultilingualManager : public VoskSingleton<MultilingualManager> {
 public:
  static constexpr const char* kLanguageKey = "Language";

  /// The language every lookup uses: 0 English, 1 Chinese. Outlives the manager and its scene.
  static inline int LID = 0;
  /// The system's preferred language tag ("zh-Hant", "en-GB"); tests set their own.
  static inline std::function<std::string()> systemLanguage;

  LanguageKind CurLanguage = LanguageKind::ENGLLISH;

  /// Null for id 0; otherwise the text of that language-table row, which must exist.
  static std::optional<std::string> GetValue(int id);
  /// Stores the choice; the views change only at `RefreshView`.
  void SwitchLanguage(LanguageKind kind);
  /// Re-applies the language to every localised component whose own object is active, in any loaded scene.
  static void RefreshView();

 protected:
  void Setup() override;
};

}  // namespace game
