// One purchase at the local server over loopback, from the client's post to its answer, the ledger's checks and
// the synced commit included: what a tap in the lobby waits for. The purchase is a hero's level bought for coins
// and materials, taken back in every other request so that the account never runs dry.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "server/game_server.h"

namespace server {
namespace {

void ServerRequest(benchmark::State& state) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("hordefall-bench-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(folder);
  std::string error;
  std::unique_ptr<GameServer> server =
      GameServer::Start({.dataFolder = folder, .port = 0, .veteranOpenId = "bench-device"}, error);
  if (!server) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    httplib::Client client("127.0.0.1", server->Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const httplib::Result login =
        client.Post("/user/visitorLogin", "openId=bench-device", "application/x-www-form-urlencoded");
    if (!login || login->status != 200) {
      state.SkipWithError("the server did not log in");
      return;
    }
    const std::string cookie = login->get_header_value("Set-Cookie");
    const std::string uid = nlohmann::json::parse(login->body)["body"]["user"]["id"].dump();
    const httplib::Headers headers = {{"uid", uid}, {"Cookie", cookie.substr(0, cookie.find(';'))}};
    int turn = 0;
    for (auto _ : state) {
      // The veteran's first hero is its hero of the first id.
      const std::string form = ++turn % 2 ? "id=1&upgradeType=1" : "id=1&upgradeType=3";
      const httplib::Result result =
          client.Post("/game/itemUpgrade", headers, form, "application/x-www-form-urlencoded");
      if (!result || nlohmann::json::parse(result->body)["header"]["code"] != kSuccessCode) {
        state.SkipWithError("the purchase was not answered");
      }
    }
  }
  server.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(ServerRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace server
