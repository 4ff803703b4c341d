// The device identifier: random, made once for each install and kept in the data folder.
#pragma once

#include <string>

namespace platform::device {

/// 32 hexadecimal digits; the first call in a folder makes them.
std::string DeviceId(const std::string& folder);

}  // namespace platform::device
