// The real account gateway against the real local server, in a folder of its own, on a settable clock that starts
// on a Tuesday morning. The server grants its perks to every new account, so that every claim can be reached.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "net/account/account_fixture.h"
#include "net/http/http_api.h"
#include "platform/preferences/preferences.h"
#include "server/game_server.h"
#include "temp_folder.h"

namespace server::testing {

class LiveServerTest : public game::testing::AccountTest {
 protected:
  using Send = std::function<void(game::AccountManager&, engine::Action)>;

  void SetUp() override {
    namespace clock = engine::wall_clock;
    clock::Simulate(clock::FromLocal({.year = 2024, .month = 3, .day = 5, .hour = 10}));
    AccountTest::SetUp();
    folder = testing_support::MakeTempFolder("hordefall-live").string();
    std::string error;
    local = GameServer::Start({.dataFolder = folder,
                               .port = 0,
                               .newestVersion = "1.0.0",
                               .perks = {.monthCardLitter = true,
                                         .monthCardPro = true,
                                         .fundTrack2 = true,
                                         .fundTrack3 = true,
                                         .firstGift = true,
                                         .dealDays = 7}},
                              error);
    ASSERT_TRUE(local) << error;
    Connect(local->BaseUrl());
    platform::preferences::SetString("OpenID", "live-device");
    Account().Abandoned.Add(canvas, [this](net::http::HttpApi api) { abandoned.push_back(api); });
  }
  void TearDown() override {
    AccountTest::TearDown();
    local.reset();
    std::filesystem::remove_all(folder);
  }

  /// Sends one operation and runs frames until it has settled. True when its success path ran: the callback was
  /// called and no notice opened. A notice is closed again, so that the next operation starts clean.
  bool Taken(const Send& send) {
    int done = 0;
    const std::size_t given = abandoned.size();
    send(Account(), Count(done));
    Settle();
    const bool noticed = Notice() != nullptr;
    if (noticed) {
      Press(*Notice(), "btn_Exit");
      Settle();
    }
    return done == 1 && !noticed && abandoned.size() == given;
  }

  std::string folder;
  std::unique_ptr<GameServer> local;
  std::vector<net::http::HttpApi> abandoned;
};

}  // namespace server::testing
