// Where the player is, as a region code, a province and a map position.
#pragma once

#include <string>

namespace net::dormant {

struct LocationInfo {
  int city_code = 0;
  std::string province;
  float location_x = 0.f;
  float location_y = 0.f;
  int playerCityCode = 0;
};

}  // namespace net::dormant
