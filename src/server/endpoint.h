// One operation of the server, as a game area declares it. Each area adds one small file that registers its
// endpoints; the request handler finds them by path:
//
//     REGISTER_ENDPOINTS({.name = "signIn", .handler = &SignIn}, {.name = "getSignInData", .handler = &SignInData});
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "server/database.h"
#include "server/form.h"
#include "server/server_settings.h"

#define ENDPOINTS_JOIN2(a, b) a##b
#define ENDPOINTS_JOIN(a, b) ENDPOINTS_JOIN2(a, b)
#define REGISTER_ENDPOINTS(...)                                                        \
  [[maybe_unused]] static const bool ENDPOINTS_JOIN(kEndpointsRegistered_, __LINE__) = \
      ::server::RegisterEndpoints({__VA_ARGS__})

namespace server {

/// What a handler works with. Everything it writes goes through `transaction`, which commits only when the whole
/// answer is ready; a `Refusal` or any other throw rolls it back.
struct Call {
  const Form& form;
  Transaction& transaction;
  const ServerSettings& settings;
  /// The caller's account; 0 for an endpoint that needs no login.
  std::int64_t uid = 0;
  /// The server's wall clock, in UTC milliseconds: the one the test driver moves.
  std::int64_t nowMs = 0;
  /// A handler that logs in sets the new session cookie here.
  std::string cookie;
};

/// The parts of the request path.
enum class Route { user, game };

struct Endpoint {
  /// The last part of the path, as the client spells it.
  std::string name;
  Route route = Route::game;
  /// Needs the "uid" header and the cookie that proves it. A repeated "request-id" gets the stored answer.
  bool needsLogin = true;
  /// Returns the answer's body as JSON text, or an empty text for an answer without a body.
  std::function<std::string(Call&)> handler;
};

/// A name registered twice under one route is a fault of the code: it throws.
bool RegisterEndpoints(std::initializer_list<Endpoint> endpoints);
/// Null for an unknown path; `path` is "/user/visitorLogin" and the like.
const Endpoint* FindEndpoint(std::string_view path);

}  // namespace server
