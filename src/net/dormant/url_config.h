// Where the configured game server lives.
#pragma once

#include <string>

namespace net::dormant {

struct UrlConfig {
  std::string ServerUrl;
};

}  // namespace net::dormant
