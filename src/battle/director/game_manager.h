// The battle scene's entry: when the scene starts it sets the battle's difficulty, loads the tables, builds the
// director's rounds, creates the hero and starts the fight. During the battle it counts the monsters that leave the
// field, relays each boss death and announces the win; at the end it tears the battle down; every second it writes
// the snapshot an interrupted story battle resumes from.
#pragma once

#include <optional>

#include "battle/director/game_state.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

namespace game {

class Spawner;

class GameManager : public engine::Behaviour {
 public:
  static inline engine::Ref<GameManager> Instance;
  /// `Playing` whenever a battle scene starts; the battle's end and the win screen set `Over`.
  static inline GameState GameStateProxy = GameState::Playing;
  /// The battle length in seconds at which the interface clock stops.
  static constexpr int GameTotalTime = 600;
  /// The hero chosen in the lobby, when the preference names none.
  static constexpr int kDefaultHero = 5;

  engine::Ref<Spawner> spawner;
  /// Monsters that left the field in this battle.
  int enemyDeadNum = 0;
  /// The scene object "Root", under which battle effects are placed.
  engine::Ref<engine::Object> Root;

  void loadTab();
  void loadData();
  void BeginFight();
  /// One monster left the field: killed, or removed by the game when `isDeadBySystem`.
  void EnemyDead(bool isDeadBySystem, engine::Vec3 pos);
  /// A story or gold boss has finished dying.
  void OnBossDead();
  /// The last living boss of a rush round is gone.
  void OnBossDeadForRush();
  void GameFinish();
  /// Leaves the battle; the caller then loads the lobby.
  void EndGame();
  void CleanAllObjects();
  void RestartGame();
  void resetGOs();
  void AutoSave(int reTimes);

  /// The difficulty factor of the battle about to start, or nothing when it keeps its previous value.
  static std::optional<float> EasedDifficulty(int mapKind, int level, int newestLevel, int lossesInARow);

 protected:
  void OnCreate() override;
};

}  // namespace game
