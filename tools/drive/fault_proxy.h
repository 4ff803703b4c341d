// A faulty network between the game and its server, for the soak runs: it drops requests before they leave, loses
// answers after the server has acted on them, holds answers back for a while, cuts them short and garbles their
// bytes. Every fault is drawn from its own seeded stream, so a run repeats exactly.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/core/random.h"
#include "platform/http/http_client.h"

namespace drive {

/// What the proxy did to one request.
enum class Fault { None, DropRequest, LoseAnswer, TimeOut, Delay, Cut, Garble };

class FaultProxy : public platform::http::HttpClient {
 public:
  /// `share` of the requests (0 to 1) meet a fault; the rest pass untouched.
  FaultProxy(std::unique_ptr<platform::http::HttpClient> inner, std::uint64_t seed, float share);
  /// Tells the log what the line did, for the soak's figures.
  ~FaultProxy() override;

  int Send(platform::http::HttpRequest request, Completion completion) override;
  void Abort(int id) override;
  void Poll() override;
  int Pending() const override;
  bool WaitForCompletions(int timeoutMs) override;

  /// How many requests met each fault, for the run's report.
  const std::map<Fault, int>& Counts() const { return counts; }

 private:
  struct Held {
    int id = 0;
    /// Polls still to wait; 0 hands the answer over at the next poll.
    int polls = 0;
    platform::http::HttpResponse response;
    Completion completion;
  };

  Fault Draw();
  /// Turns the server's real answer into what the faulty line delivers.
  void Spoil(Fault fault, platform::http::HttpResponse& response);

  std::unique_ptr<platform::http::HttpClient> inner;
  engine::Random random;
  float share = 0.f;
  int nextId = 1;
  /// Our id of each request the inner client still carries, and its id there.
  std::map<int, int> carried;
  /// Answers made up or held back, in the order they are due.
  std::deque<Held> held;
  std::map<Fault, int> counts;
};

const char* FaultName(Fault fault);

}  // namespace drive
