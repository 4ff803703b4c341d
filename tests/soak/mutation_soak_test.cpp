// Damaged files the game reads: every table file of the game with bytes flipped, cut short or garbled loads or
// fails with an error, and damaged preferences and battle snapshots give a game that starts, with no crash and
// no sanitizer report. Damaged answers of the server are the faulty network's (proxy_soak_test).
#include "soak_fixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "foundation/tables/game_tables.h"

namespace soak {
namespace {

/// Flips, garbles or cuts `bytes` at seeded places.
void Mutate(std::string& bytes, engine::Random& random) {
  if (bytes.empty()) return;
  const auto anywhere = [&] { return static_cast<std::size_t>(random.Int(0, static_cast<int>(bytes.size()))); };
  switch (random.Int(0, 3)) {
    case 0:
      for (int i = random.Int(1, 5); i > 0; --i) bytes[anywhere()] ^= static_cast<char>(1 << random.Int(0, 8));
      break;
    case 1:
      for (int i = random.Int(1, 5); i > 0; --i) bytes[anywhere()] = static_cast<char>(random.Int(0, 256));
      break;
    default: bytes.resize(anywhere()); break;
  }
}

class MutationSoakTest : public SoakTest {};

TEST_F(MutationSoakTest, EveryDamagedTableLoadsOrFailsWithAnError) {
  ASSERT_TRUE(engine::resources::Mount(engine::resources::DefaultFolder()));
  constexpr int kRounds = 40;
  engine::Random random(7);
  for (const game::TableSlot& slot : game::GameTables()) {
    const std::optional<std::string> real = engine::resources::TryRead("Tabs", slot.name);
    if (!real) continue;
    for (int round = 0; round < kRounds * Scale(); ++round) {
      std::string bytes = *real;
      Mutate(bytes, random);
      try {
        slot.loadBytes(bytes);
      } catch (const std::exception&) {
        // The table loader reports it and stops the load: the clear error.
      }
    }
    slot.loadBytes(*real);
  }
}

TEST_F(MutationSoakTest, DamagedPreferencesAndSnapshotsStillStartTheGame) {
  // A battle left in the middle keeps its snapshot for the next start to resume.
  ASSERT_TRUE(Clean(Drive({"--account", "veteran"}, "until Lobby 60\ndismiss\nbattle 1 2 1\nplay 6")));
  const std::string file = folder + "/preferences.json";
  const std::optional<std::string> kept = engine::TryReadFile(file);
  ASSERT_TRUE(kept && kept->find("ReConnect") != std::string::npos) << "there is a snapshot to damage";
  const nlohmann::json wild[] = {-1'000'000'000, 1'000'000'000, -1, 0, 3.5, "x", nullptr, nlohmann::json::array()};
  constexpr int kRounds = 4;
  engine::Random random(11);
  for (int round = 0; round < kRounds * Scale(); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    std::string bytes = *kept;
    if (round % 2 == 0) {
      Mutate(bytes, random);
    } else {
      nlohmann::json values = nlohmann::json::parse(bytes);
      for (auto& [key, value] : values.items()) {
        if (key.starts_with("Re") && random.Int(0, 2) == 0) value = random.Pick(wild);
      }
      bytes = values.dump();
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const int status = Drive({"--seed", std::to_string(round)}, "wait 8\ncheck");
    ASSERT_FALSE(WIFSIGNALED(status)) << "signal " << WTERMSIG(status) << " on:\n" << bytes;
    EXPECT_TRUE(Clean(status)) << "status " << status << " on:\n" << bytes;
  }
}

}  // namespace
}  // namespace soak
