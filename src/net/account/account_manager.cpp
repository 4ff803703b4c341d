#include "net/account/account_manager.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/loop.h"
#include "foundation/state/player_data.h"

namespace game {

AccountManager& AccountManager::Instance() {
  static AccountManager instance;
  return instance;
}

void AccountManager::NoviceGuide(const std::string& guideName, engine::Action onDone) {
  [[maybe_unused]] static const int step =
      engine::loop::AddStep(engine::loop::Phase::Requests, "account answers", [] { Instance().Deliver(); });
  pending.push_back({guideName, std::move(onDone), engine::game_time::FrameCount()});
}

void AccountManager::Deliver() {
  const std::int64_t frame = engine::game_time::FrameCount();
  std::vector<Answer> due, waiting;
  for (Answer& answer : pending) (answer.frame == frame ? waiting : due).push_back(std::move(answer));
  // An answer may ask again; that request waits for a later frame like any other.
  pending = std::move(waiting);
  for (const Answer& answer : due) {
    PlayerData::NoviceGuide[answer.guideName] = 1;
    engine::Guard([&] { answer.onDone(); });
  }
}

}  // namespace game
