#include "drive/fault_proxy.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

namespace drive {
namespace {

using platform::http::HttpResponse;
using platform::http::HttpState;

/// The longest hold of a delayed answer, in polls (frames): longer than any of the game's waits for a tap.
constexpr int kMostDelayPolls = 240;
/// Bytes changed in a garbled answer, at most.
constexpr int kMostGarbled = 4;

constexpr Fault kFaults[] = {Fault::DropRequest, Fault::LoseAnswer, Fault::TimeOut,
                             Fault::Delay,       Fault::Cut,        Fault::Garble};

HttpResponse Failure(HttpState state, const char* why) { return {.state = state, .error = why}; }

}  // namespace

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::None: return "none";
    case Fault::DropRequest: return "dropped request";
    case Fault::LoseAnswer: return "lost answer";
    case Fault::TimeOut: return "time-out";
    case Fault::Delay: return "delay";
    case Fault::Cut: return "cut answer";
    case Fault::Garble: return "garbled answer";
  }
  return "?";
}

FaultProxy::FaultProxy(std::unique_ptr<platform::http::HttpClient> inner, std::uint64_t seed, float share)
    : inner(std::move(inner)), random(seed), share(share) {}

FaultProxy::~FaultProxy() {
  std::string line;
  for (const auto& [fault, count] : counts)
    line += fmt::format("{}{} {}", line.empty() ? "" : ", ", FaultName(fault), count);
  // Standard error, with the game's log: standard output is the script's.
  fmt::print(stderr, "faulty network: {}\n", line);
}

Fault FaultProxy::Draw() {
  if (random.Float() >= share) return Fault::None;
  return random.Pick(kFaults);
}

void FaultProxy::Spoil(Fault fault, HttpResponse& response) {
  // An abort is the game's own doing, and reaches it as it is.
  if (response.state == HttpState::Aborted) return;
  switch (fault) {
    case Fault::LoseAnswer:
      response = Failure(HttpState::Failed, "the connection dropped after the request went out");
      break;
    case Fault::TimeOut: response = Failure(HttpState::TimedOut, "the answer never came"); break;
    case Fault::Cut:
      response.body.resize(static_cast<std::size_t>(random.Int(0, static_cast<int>(response.body.size()) + 1)));
      break;
    case Fault::Garble:
      for (int i = random.Int(1, kMostGarbled + 1); i > 0 && !response.body.empty(); --i) {
        response.body[static_cast<std::size_t>(random.Int(0, static_cast<int>(response.body.size())))] =
            static_cast<char>(random.Int(0, 256));
      }
      break;
    case Fault::None:
    case Fault::DropRequest:
    case Fault::Delay: break;
  }
}

int FaultProxy::Send(platform::http::HttpRequest request, Completion completion) {
  const int id = nextId++;
  const Fault fault = Draw();
  ++counts[fault];
  if (fault == Fault::DropRequest) {
    held.push_back({.id = id,
                    .response = Failure(HttpState::Failed, "the request was dropped on the way"),
                    .completion = std::move(completion)});
    return id;
  }
  const int delay = fault == Fault::Delay ? random.Int(1, kMostDelayPolls + 1) : 0;
  carried[id] = inner->Send(std::move(request), [this, id, fault, delay,
                                                 completion = std::move(completion)](HttpResponse response) mutable {
    carried.erase(id);
    Spoil(fault, response);
    held.push_back({.id = id, .polls = delay, .response = std::move(response), .completion = std::move(completion)});
  });
  return id;
}

void FaultProxy::Abort(int id) {
  if (const auto at = carried.find(id); at != carried.end()) return inner->Abort(at->second);
  const auto waiting = std::ranges::find(held, id, &Held::id);
  if (waiting == held.end()) return;
  waiting->polls = 0;
  waiting->response = Failure(HttpState::Aborted, "aborted");
}

void FaultProxy::Poll() {
  inner->Poll();
  // The completions may send again, which adds to `held`: what is due is taken out first.
  std::deque<Held> due;
  for (auto it = held.begin(); it != held.end();) {
    if (it->polls <= 0) {
      due.push_back(std::move(*it));
      it = held.erase(it);
    } else {
      --it->polls;
      ++it;
    }
  }
  for (Held& answer : due) answer.completion(std::move(answer.response));
}

int FaultProxy::Pending() const { return inner->Pending() + static_cast<int>(held.size()); }

bool FaultProxy::WaitForCompletions(int timeoutMs) {
  // A held answer is handed over by the polls to come, with no wait.
  if (!held.empty()) return true;
  return inner->WaitForCompletions(timeoutMs);
}

}  // namespace drive
