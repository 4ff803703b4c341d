/*
 * Maps an endpoint to its request path. PathOf joins the prefix chosen by RouterOf with the name
 * that HttpApiName finds in a table built at compile time.
 */
#include "net/http/http_api.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "engine/core/error.h"

namespace net::http {
namespace {

// Takes the enum member and its text from one spelling, so the two cannot drift apart and a
// misspelt name does not compile.
#define HTTP_API(name) \
  std::pair { HttpApi::name, std::string_view(#name) }
// An endpoint added to the enum needs an entry here too: the compiler does not notice a missing
// one, and HttpApiName then fails at run time.
constexpr std::array kNames = {
    HTTP_API(logOffAccount),
    HTTP_API(login),
    HTTP_API(visitorLogin),
    HTTP_API(startGame),
    HTTP_API(levelClearing),
    HTTP_API(receiveLevelAward),
    HTTP_API(getPatrolData),
    HTTP_API(receivePatrolAward),
    HTTP_API(receiveQuickPatrolAward),
    HTTP_API(updateGearStatus),
    HTTP_API(changeCharacter),
    HTTP_API(itemUpgrade),
    HTTP_API(getStoreData),
    HTTP_API(purchaseSupplyCrate),
    HTTP_API(purchaseGold),
    HTTP_API(recoverEnergy),
    HTTP_API(complex),
    HTTP_API(getSignInData),
    HTTP_API(signIn),
    HTTP_API(receiveCumulativeReward),
    HTTP_API(purchaseDailyGoods),
    HTTP_API(getGrowthFundData),
    HTTP_API(receiveGrowthFundAward),
    HTTP_API(unlockTalent),
    HTTP_API(getTaskData),
    HTTP_API(receiveTaskAward),
    HTTP_API(receiveActiveAward),
    HTTP_API(getChallengeData),
    HTTP_API(sweepGoldLevel),
    HTTP_API(noviceGuide),
    HTTP_API(resurrection),
    HTTP_API(getPurchaseEnergyData),
    HTTP_API(purchaseEnergy),
    HTTP_API(getMailData),
    HTTP_API(updateMailStatus),
    HTTP_API(unlockSystem),
    HTTP_API(receiveLvReward),
    HTTP_API(guideReward),
    HTTP_API(checkVersion),
    HTTP_API(getEventTrackingData),
    HTTP_API(doubleLevelReward),
    HTTP_API(getNoviceSignInData),
    HTTP_API(noviceSignIn),
    HTTP_API(getNovice7TaskData),
    HTTP_API(receiveNovice7TaskAward),
    HTTP_API(getEliteData),
    HTTP_API(getArtifactData),
    HTTP_API(updateArtifactProgress),
    HTTP_API(upgradeArtifact),
    HTTP_API(updateArtifactStatus),
    HTTP_API(receiveFirstRechargeReward),
    HTTP_API(getDiscountsGiftPackageData),
    HTTP_API(purchaseDiscountsGiftPackage),
    HTTP_API(getMonthCardData),
    HTTP_API(receiveMonthCardAward),
    HTTP_API(getCharacterMapData),
    HTTP_API(receiveCharacterMapAward),
};
#undef HTTP_API

}  // namespace

std::string_view HttpApiName(HttpApi api) {
  for (const auto& [member, name] : kNames) {
    // The view points at a string literal, so it stays valid for the whole run.
    if (member == api) return name;
  }
  // Reached by values without an entry, such as 21, which is a gap in the enum.
  engine::Fail("{} is no server endpoint", static_cast<int>(api));
}

Router RouterOf(HttpApi api) {
  // Only the three listed endpoints use the user prefix; login and logOffAccount take the default.
  // A new endpoint also lands under game unless it is listed, and an unknown value does not fail
  // here.
  switch (api) {
    case HttpApi::visitorLogin:
    case HttpApi::noviceGuide:
    case HttpApi::guideReward: return Router::user;
    default: return Router::game;
  }
}

std::string PathOf(HttpApi api) {
  // guideReward becomes "/user/guideReward" and signIn becomes "/game/signIn". A value without a
  // name fails through HttpApiName.
  return fmt::format("/{}/{}", RouterOf(api) == Router::user ? "user" : "game", HttpApiName(api));
}

}  // namespace net::http
