// What the files of the gateway's operations share: mapping an answer onto its record and the tests of whether an
// answer holds what its handler uses. Included by the gateway's own files only.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "net/account/account_manager.h"
#include "platform/json/json_reader.h"

namespace game {

/// An answer with a body.
template <class Data>
bool HasBody(const Data& data) {
  return data.body.has_value();
}

/// An answer whose body holds a reward.
template <class Data>
bool HasReward(const Data& data) {
  return data.body && data.body->reward;
}

/// Any answer that maps: the guide answers may come without a body.
template <class Data>
bool AnyAnswer(const Data&) {
  return true;
}

template <class Data>
void AccountManager::Request(net::http::HttpApi api, int exitType, LockRule lock,
                             std::optional<Data> AccountManager::*kept, std::function<bool(const Data&)> usable,
                             std::function<void(Data&)> apply, engine::Action done) {
  auto read = [this, api, kept, usable = std::move(usable),
               apply = std::move(apply)](const std::string& answer) -> std::function<void()> {
    std::string fault;
    std::optional<Data> data = platform::json::ReadJson<Data>(answer, &fault);
    if (!data || !usable(*data)) {
      engine::LogWarning(fmt::format("the answer of {} does not do: {}", net::http::HttpApiName(api),
                                     fault.empty() ? "a part it needs is missing" : fault));
      return {};
    }
    return [this, kept, apply, data = std::move(*data)]() mutable {
      this->*kept = std::move(data);
      if (apply) apply(*(this->*kept));
    };
  };
  Start(api, exitType, lock, std::move(read), std::move(done));
}

template <class Data>
void AccountManager::Fetch(net::http::HttpApi api, int exitType, LockRule lock,
                           std::optional<Data> AccountManager::*kept, engine::Action done) {
  Request<Data>(api, exitType, lock, kept, HasBody<Data>, {}, std::move(done));
}

template <class Data>
void AccountManager::Claim(net::http::HttpApi api, int exitType, LockRule lock,
                           std::optional<Data> AccountManager::*kept, engine::Action done) {
  Request<Data>(
      api, exitType, lock, kept, HasReward<Data>, [this](Data& answer) { GetReward(*answer.body->reward); },
      std::move(done));
}

namespace account_fields {

inline void Add(net::http::Fields& fields, std::string name, int value) {
  fields.emplace_back(std::move(name), std::to_string(value));
}
inline void Add(net::http::Fields& fields, std::string name, std::string value) {
  fields.emplace_back(std::move(name), std::move(value));
}

}  // namespace account_fields

}  // namespace game
