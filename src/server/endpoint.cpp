/*
 * Keeps one map from full request path to endpoint, filled by RegisterEndpoints and searched by
 * FindEndpoint with the same spelling, such as "/game/signIn".
 */
#include "server/endpoint.h"

#include <map>

namespace server {
namespace {

std::string PathOf(const Endpoint& endpoint) {
  return (endpoint.route == Route::user ? "/user/" : "/game/") + endpoint.name;
}

std::map<std::string, Endpoint, std::less<>>& Endpoints() {
  // Built on first use, because registrations run during static initialisation, whose order
  // between source files is not fixed.
  static std::map<std::string, Endpoint, std::less<>> endpoints;
  return endpoints;
}

}  // namespace

bool RegisterEndpoints(std::initializer_list<Endpoint> endpoints) {
  // Endpoints are copied into the map, so the list may be temporary.
  for (const Endpoint& endpoint : endpoints) {
    if (endpoint.name.empty() || !endpoint.handler) engine::Fail("an endpoint needs a name and a handler");
    if (!Endpoints().emplace(PathOf(endpoint), endpoint).second) {
      engine::Fail("the endpoint {} is registered twice", PathOf(endpoint));
    }
  }
  return true;
}

const Endpoint* FindEndpoint(std::string_view path) {
  const auto found = Endpoints().find(path);
  return found == Endpoints().end() ? nullptr : &found->second;
}

}  // namespace server
