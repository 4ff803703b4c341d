// The server's endpoints. A member's name, spelled as the server knows it, is the last part of its request path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace net::http {

// The gaps are endpoints the server no longer has; the values are kept as they were.
enum class HttpApi : std::int32_t {
  logOffAccount = 0,
  login = 1,
  visitorLogin = 2,
  startGame = 3,
  levelClearing = 4,
  receiveLevelAward = 5,
  getPatrolData = 6,
  receivePatrolAward = 7,
  receiveQuickPatrolAward = 8,
  updateGearStatus = 9,
  changeCharacter = 10,
  itemUpgrade = 11,
  getStoreData = 12,
  purchaseSupplyCrate = 13,
  purchaseGold = 14,
  recoverEnergy = 15,
  complex = 16,
  getSignInData = 17,
  signIn = 18,
  receiveCumulativeReward = 19,
  purchaseDailyGoods = 20,
  getGrowthFundData = 23,
  receiveGrowthFundAward = 25,
  unlockTalent = 26,
  getTaskData = 27,
  receiveTaskAward = 28,
  receiveActiveAward = 29,
  getChallengeData = 30,
  sweepGoldLevel = 31,
  noviceGuide = 32,
  resurrection = 33,
  getPurchaseEnergyData = 34,
  purchaseEnergy = 35,
  getMailData = 36,
  updateMailStatus = 37,
  unlockSystem = 38,
  receiveLvReward = 39,
  guideReward = 40,
  checkVersion = 41,
  getEventTrackingData = 43,
  doubleLevelReward = 44,
  getNoviceSignInData = 45,
  noviceSignIn = 46,
  getNovice7TaskData = 47,
  receiveNovice7TaskAward = 48,
  getEliteData = 49,
  getArtifactData = 50,
  updateArtifactProgress = 51,
  upgradeArtifact = 52,
  updateArtifactStatus = 53,
  receiveFirstRechargeReward = 54,
  getDiscountsGiftPackageData = 55,
  purchaseDiscountsGiftPackage = 56,
  getMonthCardData = 57,
  receiveMonthCardAward = 58,
  getCharacterMapData = 59,
  receiveCharacterMapAward = 60,
};

/// The two route prefixes of the server.
enum class Router : std::int32_t { user = 0, game = 1 };

/// The member's name; an engine error for a value that names no member.
std::string_view HttpApiName(HttpApi api);
/// The account's own endpoints go below "/user/", the rest below "/game/".
Router RouterOf(HttpApi api);
/// "/user/visitorLogin", "/game/purchaseSupplyCrate".
std::string PathOf(HttpApi api);

}  // namespace net::http
