// What the local server is started with, by the game in its own process or by `hordefall-server`.
#pragma once

#include <cstddef>
#include <string>

#include "server/answer_codes.h"

namespace server {

inline constexpr int kDefaultPort = 8891;

/// What no action in the game earns, since nothing is bought for money here: given to every new account.
struct PaidPerks {
  bool monthCardLitter = false;
  bool monthCardPro = false;
  /// The second and third track of the growth fund.
  bool fundTrack2 = false;
  bool fundTrack3 = false;
  /// The first-purchase gift, earned and waiting.
  bool firstGift = false;
  /// Days of the deal view's purchase track.
  int dealDays = 0;
};

struct ServerSettings {
  /// The player's data folder; the server keeps its database there and locks the folder.
  std::string dataFolder;
  /// On loopback; 0 takes a free port.
  int port = kDefaultPort;
  /// The header code of a successful answer; the client is given the same.
  int successCode = kSuccessCode;
  /// A longer request body is refused.
  std::size_t maxBodyBytes = 64 * 1024;
  /// What the version check answers: the newest version, 1 forced or 2 offered, and its language key.
  std::string newestVersion;
  int versionType = 2;
  std::string versionDesc;
  PaidPerks perks;
  /// The open id whose account, made on its first login, is the prepared veteran account: tutorials done,
  /// everything unlocked, every hero, ample funds and every perk. Empty for none.
  std::string veteranOpenId;
};

}  // namespace server
