// Operation codes of a socket protocol that the game does not speak: requests start with `Op`. Only the codes
// with a known meaning are carried.
#pragma once

namespace net::dormant {

struct CommunicateDefines {
  static constexpr int OpPing = -1;
  static constexpr int OpRegister = 2;
  static constexpr int OpGetPlayerData = 3;
  static constexpr int OpLogin = 5200;
  static constexpr int OpGuestLogin = 5201;
};

}  // namespace net::dormant
