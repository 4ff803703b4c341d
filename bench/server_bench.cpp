// One request to the local server over loopback, from the client's post to its answer, the commit included: what a
// tap in the lobby waits for.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>

#include "server/game_server.h"

namespace server {
namespace {

void ServerRequest(benchmark::State& state) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("hordefall-bench-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(folder);
  std::string error;
  std::unique_ptr<GameServer> server = GameServer::Start({.dataFolder = folder, .port = 0}, error);
  if (!server) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    // The login writes a new session cookie: a write and a synced commit each time.
    httplib::Client client("127.0.0.1", server->Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    for (auto _ : state) {
      const httplib::Result result =
          client.Post("/user/visitorLogin", "openId=bench-device", "application/x-www-form-urlencoded");
      if (!result || result->status != 200) state.SkipWithError("the server did not answer");
    }
  }
  server.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(ServerRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace server
