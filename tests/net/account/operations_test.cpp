// Every operation of the gateway as the server sees it on a real socket: its path, its fields in order, its
// headers, and whether it holds the busy flag while it waits.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "account_fixture.h"

namespace game {
namespace {

using testing::AccountTest;

// One row of the table below: a call and what the server must receive for it.
struct Operation {
  const char* path;
  // The raw request body, compared as one string, so the order of the fields and their percent
  // encoding both count. It is empty for a call without fields.
  const char* form;
  /// Whether `Lock` is up while it waits.
  bool locks;
  // Starts the call and must return without waiting for the answer, or the busy flag could not be
  // seen while it is up. The rows pass empty callbacks, so a handler must cope with having none to
  // run.
  std::function<void(AccountManager&)> send;
};

// The order of the first two rows matters: the version check, then the login, whose answer gives
// the user id that the later rows must send. New rows go after them. Their forms stop at "openId="
// because the test takes the id off before it compares. Reserved characters arrive encoded, so
// "[5,6,7]" becomes "%5B5%2C6%2C7%5D", and an argument that is not given leaves its field out, as
// the second complex row shows, instead of sending it empty.
const Operation kOperations[] = {
    {"/game/checkVersion", "openId=", true, [](AccountManager& a) { a.CheckVersion(); }},
    {"/user/visitorLogin", "openId=", false, [](AccountManager& a) { a.Init({}); }},
    {"/game/startGame", "gameType=1&level=3", true, [](AccountManager& a) { a.StartGame(1, 3, {}); }},
    {"/game/recoverEnergy", "", true, [](AccountManager& a) { a.RecoverEnergy({}); }},
    {"/game/levelClearing", "gameType=1&level=3&result=1&survivalTime=600&killMonster=1500&killBoss=3", true,
     [](AccountManager& a) { a.LevelClearing(1, 3, 1, 600, 1500, 3, {}); }},
    {"/game/receiveLevelAward", "level=3&boxIndex=2", true, [](AccountManager& a) { a.ReceiveLevelAward(3, 2, {}); }},
    {"/game/getPatrolData", "", true, [](AccountManager& a) { a.GetPatrolData({}); }},
    {"/game/receivePatrolAward", "", true, [](AccountManager& a) { a.ReceivePatrolAward({}); }},
    {"/game/receiveQuickPatrolAward", "quickType=3", true, [](AccountManager& a) { a.ReceiveQuickPatrolAward(3, {}); }},
    {"/game/updateGearStatus", "id=12&gearStatus=2", true, [](AccountManager& a) { a.UpdateGearStatus(12, 2, {}); }},
    {"/game/changeCharacter", "id=4", true, [](AccountManager& a) { a.ChangeCharacter(4, {}); }},
    {"/game/itemUpgrade", "id=12&upgradeType=3", true, [](AccountManager& a) { a.ItemUpgrade(12, 3, {}); }},
    {"/game/getStoreData", "", true, [](AccountManager& a) { a.GetStoreData({}); }},
    {"/game/purchaseSupplyCrate", "id=2&payType=4&supplyType=2", true,
     [](AccountManager& a) { a.BuySupply(2, "4", "2", {}); }},
    {"/game/purchaseGold", "id=1&payType=2", true, [](AccountManager& a) { a.BuyGold(1, "2", {}); }},
    {"/game/complex", "complexType=1&ids=%5B5%2C6%2C7%5D", true,
     [](AccountManager& a) { a.Complex(1, "[5,6,7]", {}); }},
    {"/game/complex", "complexType=2", true, [](AccountManager& a) { a.Complex(2, std::nullopt, {}); }},
    {"/game/getSignInData", "", true, [](AccountManager& a) { a.GetSignInData({}); }},
    {"/game/signIn", "", true, [](AccountManager& a) { a.ReceiveOfSignInData({}); }},
    {"/game/receiveCumulativeReward", "day=10", true, [](AccountManager& a) { a.ReceiveCumulativeReward(10, {}); }},
    {"/game/purchaseDailyGoods", "id=3&payType=1", true, [](AccountManager& a) { a.BuyRandomItem(3, "1", {}); }},
    {"/game/getGrowthFundData", "", true, [](AccountManager& a) { a.GetGrowthFundData({}); }},
    {"/game/receiveGrowthFundAward", "fundId=2&id=7", true,
     [](AccountManager& a) { a.ReceiveGrowthFundAward("2", "7", {}); }},
    {"/game/unlockTalent", "id=1", true, [](AccountManager& a) { a.UnLockTalent(1, {}); }},
    {"/game/getTaskData", "", true, [](AccountManager& a) { a.GetTaskData({}); }},
    {"/game/receiveTaskAward", "missionType=1&taskId=1001", true,
     [](AccountManager& a) { a.GetTaskAward("1", "1001", {}); }},
    {"/game/receiveActiveAward", "missionType=101&boxIndex=2", true,
     [](AccountManager& a) { a.GetActiveAward("101", 2, {}); }},
    {"/game/getChallengeData", "", true, [](AccountManager& a) { a.GetChallengeData({}); }},
    {"/game/sweepGoldLevel", "level=102", true, [](AccountManager& a) { a.SweepGoldLevel(102, {}); }},
    {"/user/noviceGuide", "guideId=guide_control", true, [](AccountManager& a) { a.NoviceGuide("guide_control", {}); }},
    {"/user/guideReward", "guideId=guide_1st5pick1&id=20301", true,
     [](AccountManager& a) { a.NoviceGuideReward("guide_1st5pick1", "20301", {}); }},
    {"/game/resurrection", "", true, [](AccountManager& a) { a.Resurrection({}); }},
    {"/game/getPurchaseEnergyData", "", true, [](AccountManager& a) { a.GetPurchaseEnergyData({}); }},
    {"/game/purchaseEnergy", "payType=4", true, [](AccountManager& a) { a.purchaseEnergy(4, {}); }},
    {"/game/getMailData", "", true, [](AccountManager& a) { a.GetMailData({}); }},
    {"/game/updateMailStatus", "id=9&status=2", true, [](AccountManager& a) { a.ChangeMailStatus(9, 2, {}); }},
    {"/game/unlockSystem", "id=4", true, [](AccountManager& a) { a.UnLockSystem(4, {}); }},
    {"/game/receiveLvReward", "", true, [](AccountManager& a) { a.ReceiveLvReward({}); }},
    {"/game/getEventTrackingData", "", false, [](AccountManager& a) { a.getEventTrackingData({}); }},
    {"/game/doubleLevelReward", "", false, [](AccountManager& a) { a.GetDoubleLevelReward({}); }},
    {"/game/getNoviceSignInData", "", true, [](AccountManager& a) { a.GetNoviceSignInData({}); }},
    {"/game/noviceSignIn", "id=3", true, [](AccountManager& a) { a.GetNoviceSignInRewardData(3, {}); }},
    {"/game/getNovice7TaskData", "", true, [](AccountManager& a) { a.GetNovice7TaskData({}); }},
    {"/game/receiveNovice7TaskAward", "taskId=5001", true,
     [](AccountManager& a) { a.ReceiveNovice7TaskAward(5001, {}); }},
    {"/game/getEliteData", "", true, [](AccountManager& a) { a.GetEliteData({}); }},
    {"/game/getArtifactData", "", true, [](AccountManager& a) { a.GetArtifactData({}); }},
    {"/game/updateArtifactProgress", "artifactProgress=3%2C12%7C", true,
     [](AccountManager& a) { a.UpdateArtifactProgress("3,12|", {}); }},
    {"/game/upgradeArtifact", "id=W002", true, [](AccountManager& a) { a.UpgradeArtifact("W002", {}); }},
    {"/game/updateArtifactStatus", "removeId=W002&setId=F003", true,
     [](AccountManager& a) { a.updateArtifactStatus("W002", "F003", {}); }},
    {"/game/receiveFirstRechargeReward", "", true, [](AccountManager& a) { a.ReceiveFirstRechargeReward({}); }},
    {"/game/getDiscountsGiftPackageData", "", true, [](AccountManager& a) { a.GetDailyDealData({}); }},
    {"/game/purchaseDiscountsGiftPackage", "id=30101&payType=2", true,
     [](AccountManager& a) { a.DailyDealReward(30101, 2, {}); }},
    {"/game/getMonthCardData", "", true, [](AccountManager& a) { a.GetMonthCardData({}); }},
    {"/game/receiveMonthCardAward", "cardType=2&awardType=2", true,
     [](AccountManager& a) { a.ReceiveMonthCardAward(2, 2, {}); }},
    {"/game/getCharacterMapData", "", true, [](AccountManager& a) { a.GetCharacterMapData({}); }},
    {"/game/receiveCharacterMapAward", "id=C003", true,
     [](AccountManager& a) { a.GetCharacterMapAwardData("C003", {}); }},
};

// All rows run one after another on the same account and server, so state carries over: the user
// id from the login, the request ids already seen and the number of requests so far.
TEST_F(AccountTest, EveryOperationPostsItsFieldsInOrderWithItsHeaders) {
  // A stored id takes the place of the device's own, which makes the first two bodies the same on
  // every machine.
  platform::preferences::SetString("OpenID", "device-a");
  // This path gets an answer with an artifact in it, the record that an upgrade takes its new
  // values from.
  Script("/game/upgradeArtifact", testing_http::Answer(200, testing::Envelope(R"({"artifact":{"id":"W002"}})")));
  // Kept outside the loop, so an id is compared with those of all earlier calls and not just with
  // the last.
  std::set<std::string> requestIds;
  for (const Operation& operation : kOperations) {
    // Serves twice: to show that the call sends exactly one request, and as the position of this
    // request for the user id check.
    const std::size_t before = server->Requests().size();
    operation.send(Account());
    // Read between the send and Settle, the only moment when the two kinds of call differ; once
    // the answer is handled the flag is down for both.
    EXPECT_EQ(Account().Lock(), operation.locks) << operation.path;
    Settle();
    // Checked for each row, because a flag left up by one call would also spoil the result of a
    // later call that is expected not to raise it.
    EXPECT_FALSE(Account().Lock()) << operation.path;
    // Fails on a call that sends nothing and on one that sends a second request after its answer.
    // It ends the test because the last request would then not be the one this row describes.
    ASSERT_EQ(server->Requests().size(), before + 1) << operation.path;
    const testing_http::RawRequest request = server->Requests().back();
    EXPECT_EQ(request.path, operation.path);
    // Only the exact id stored above is cut off. Any other id leaves the body whole, and it then
    // fails to match the "openId=" of the table.
    const std::string form = request.body == "openId=device-a" ? "openId=" : request.body;
    EXPECT_EQ(form, operation.form) << operation.path;
    EXPECT_EQ(request.Header("v"), "1.0.0");
    // The insert reports false when the id is already in the set, so a repeated id fails at the
    // call that repeats it.
    EXPECT_TRUE(requestIds.insert(request.Header("request-id")).second) << "each call has its own request id";
    // Only the version check and the login itself go out before the login has answered.
    EXPECT_EQ(request.Header("uid"), before < 2 ? "" : "77") << operation.path;
  }
  // A guard on the table itself: a row added or taken out has to change this number too. The
  // complex path has two rows, one with ids and one without.
  EXPECT_EQ(std::size(kOperations), 56u) << "55 endpoints, one of them twice";
  // The id must still be the login's after all the other answers have been handled.
  EXPECT_EQ(Account().GetUid(), 77);
  // Catches a handler that reports an error although its request was right, which none of the
  // checks in the loop would show.
  EXPECT_EQ(engine::ErrorCount(), 0);
}

}  // namespace
}  // namespace game
