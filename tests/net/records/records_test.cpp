/*
 * Reads literal server answers into the account records and checks which parts end up present,
 * absent or refused. Each test passes JSON text through ReadJson, which yields a value that tests
 * false on failure, or ReadJsonInto, which fills an existing record and reports success. Absent
 * and empty are kept apart throughout, so presence is tested before contents. Other tests cover
 * exact key spelling, number and text kinds, writing back to JSON, and the small helpers that
 * interpret stock entries and chest states. The tests share no state.
 */
#include <gtest/gtest.h>

#include "net/records/challenge.h"
#include "net/records/daily_deal.h"
#include "net/records/event_tracking.h"
#include "net/records/growth_fund.h"
#include "net/records/login_data.h"
#include "net/records/mail.h"
#include "net/records/novice_7_task.h"
#include "net/records/reward_answers.h"
#include "net/records/sign_in.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"

namespace game::account {
namespace {

using platform::json::ReadJson;
using platform::json::ReadJsonInto;

TEST(Records, ARewardOfOnlyGoldLeavesEverythingElseAtZeroAndTheBackpackAbsent) {
  const auto answer = ReadJson<BuyGoldData>(R"({"header":{"code":0,"msg":"ok","time":"1700000000000"},
      "body":{"reward":{"gold":5,"Gold":9,"extra":{"a":[1,{"b":[]}]}}}})");
  // Every level can be absent, so each is checked before the next is reached through it.
  ASSERT_TRUE(answer && answer->body && answer->body->reward);
  const Reward& reward = *answer->body->reward;
  // The differently cased "Gold":9 must not overwrite the 5, and the unknown nested "extra" is
  // skipped without failing the read.
  EXPECT_EQ(reward.gold, 5);
  EXPECT_EQ(reward.diamond + reward.energy + reward.exp + reward.resurrection + reward.gene + reward.whiteSheepKey +
                reward.blackSheepKey,
            0);
  EXPECT_FALSE(reward.backpack);
  EXPECT_EQ(answer->header->time, "1700000000000");
}

TEST(Records, AnEmptyBackpackIsPresentAndAMissingOneAbsent) {
  const auto empty = ReadJson<NoviceGuideData>(R"({"header":{},"body":{"reward":{"backpack":[]}}})");
  ASSERT_TRUE(empty);
  ASSERT_TRUE(empty->body->reward->backpack);
  EXPECT_TRUE(empty->body->reward->backpack->empty());
  // The guide answers may come without a body.
  const auto bodiless = ReadJson<NoviceGuideData>(R"({"header":{"code":0}})");
  ASSERT_TRUE(bodiless);
  EXPECT_FALSE(bodiless->body);
}

TEST(Records, ABadMemberFailsTheAnswerAndTheKeptOneStays) {
  LoginData kept;
  // Provides the good record with level 3 that the failed reads below must leave alone.
  ASSERT_TRUE(ReadJsonInto(R"({"header":{"code":0},"body":{"gameData":{"lv":3,"backpack":[
      {"id":1,"itemId":"C005","type":1,"subtype":1,"quality":10,"lv":1,"amount":1,"status":2}]}}})",
                           kept));
  // The bad members are a null and a fraction where an integer belongs, and a number where the
  // header's time is text. The first two give lv 4 ahead of the bad member, so a reader that wrote
  // straight into the record would leave 4 behind.
  for (std::string_view bad : {
           R"({"header":{"code":0},"body":{"gameData":{"lv":4,"backpack":[{"id":1,"lv":null}]}}})",
           R"({"header":{"code":0},"body":{"gameData":{"lv":4,"backpack":[{"id":1,"lv":2.5}]}}})",
           R"({"header":{"code":0,"time":1700000000000},"body":{}})",
       }) {
    EXPECT_FALSE(ReadJsonInto(bad, kept)) << bad;
  }
  EXPECT_EQ(kept.body->gameData->lv, 3);
  EXPECT_EQ(kept.body->gameData->backpack->at(0).itemId, "C005");
}

TEST(Records, TheLoginAnswerKeepsAllSixtyFourBitsOfIdsAndTimes) {
  const auto login = ReadJson<LoginData>(R"({"header":{"code":0},"body":{
      "wallet":{"curGold":10,"curDiamond":2,"curEnergy":30,"energyTimer":1712345678901},
      "gameData":{"lv":1,"exp":0,"level":1,"levelData":[{"level":1,"gameResult":0,"survivalTime":0,"box":"[0,0,0]"}],
                  "talent":{"general":0,"core":0,"gene":0},"systemUnlock":[1,9]},
      "user":{"id":9007199254740993,"noviceGuide":["guide_control"],"firstRecharge":0}}})");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->body->wallet->energyTimer, 1712345678901);
  // This id is 2^53 + 1, the first whole number a double cannot hold: passing through one would
  // turn the final 3 into a 2.
  EXPECT_EQ(login->body->user->id, 9007199254740993);
  EXPECT_EQ(login->body->user->noviceGuide, std::vector<std::string>{"guide_control"});
  EXPECT_EQ(login->body->gameData->systemUnlock, (std::vector<int>{1, 9}));
  // Writing and reading again shows that the writer keeps the full id as well.
  EXPECT_EQ(ReadJson<LoginData>(platform::json::WriteJson(*login))->body->user->id, 9007199254740993);
}

TEST(Records, AStockEntryCarriesItsNewTotal) {
  const Backpack bottles{.type = kBackpackExpBottle, .amount = 12};
  EXPECT_TRUE(IsStock(bottles));
  // The entry holds the new total, not a gain, so the change is the total minus what was held: 12
  // - 10 = 2, and 12 - 15 = -3 when stock went down.
  EXPECT_EQ(StockChange(bottles, 10), 2);
  EXPECT_EQ(StockChange(bottles, 15), -3);
  EXPECT_FALSE(IsStock(Backpack{.type = kBackpackEquipment}));
}

TEST(Records, ChestStatesStandAtPositionsOneThreeAndFive) {
  // The box is text, and chest n is the character at 2n + 1: in "[1,2,0]" chest 1 is the '2' at
  // position 3. Chest 3 would be position 7, past the end of the seven characters, so it has no
  // state.
  const LevelData level{.box = "[1,2,0]"};
  EXPECT_EQ(ChestStateOf(level, 0), kChestClaimable);
  EXPECT_EQ(ChestStateOf(level, 1), kChestClaimed);
  EXPECT_EQ(ChestStateOf(level, 2), kChestNotEarned);
  EXPECT_EQ(ChestStateOf(level, 3), std::nullopt);
  // Cut text has only positions 0 to 3, so chest 2 at position 5 yields nothing instead of reading
  // beyond the end.
  EXPECT_EQ(ChestStateOf(LevelData{.box = "[1,2"}, 2), std::nullopt);
  EXPECT_EQ(ChestStateOf(LevelData{.box = "[1,x,0]"}, 1), std::nullopt);
  EXPECT_EQ(ChestStateOf(LevelData{}, 0), std::nullopt);
}

TEST(Records, KeysAreMatchedExactlyAsTheServerSpellsThem) {
  const auto tracking = ReadJson<EventTrackingData>(R"({"header":{},"body":{"levelInt":3,"register":1}})");
  ASSERT_TRUE(tracking);
  EXPECT_EQ(tracking->body->levelInt, 3);
  // The key "register" is a reserved word in C++, so the member has another name. The write below
  // must still produce the server's key.
  EXPECT_EQ(tracking->body->registered, 1);
  EXPECT_EQ(platform::json::WriteJson(*tracking->body), R"({"levelInt":3,"register":1})");

  const auto challenge = ReadJson<ChallengeData>(R"({"header":{},"body":{"goldLevel":2,"LevelData":[{"level":101}]}})");
  ASSERT_TRUE(challenge && challenge->body->LevelData);
  EXPECT_EQ(challenge->body->LevelData->at(0).level, 101);
  const auto lowerCase = ReadJson<ChallengeData>(R"({"header":{},"body":{"levelData":[{"level":101}]}})");
  // The read itself succeeds, because an unmatched key is ignored. The caller sees only an absent
  // list.
  EXPECT_FALSE(lowerCase->body->LevelData) << "\"levelData\" fills nothing";

  const auto deals = ReadJson<DailyDealData>(R"({"header":{},"body":{"DiscountsGiftPackage":{
      "dailyGiftPackage":[{"totallyFree":1,"watchAds":2,"currencyPay":3}]}}})");
  ASSERT_TRUE(deals && deals->body->DiscountsGiftPackage);
  EXPECT_EQ(deals->body->DiscountsGiftPackage->dailyGiftPackage->at(0).currencyPay, 3);
  EXPECT_FALSE(ReadJson<DailyDealData>(R"({"body":{"discountsGiftPackage":{}}})")->body->DiscountsGiftPackage);
}

TEST(Records, KindsThatTheServerMustKeep) {
  // The mail's expiry has 32 bits: a millisecond time fails the whole mailbox.
  EXPECT_TRUE(ReadJson<MailData>(R"({"body":{"mail":[{"id":1,"sendTime":"2026-03-02","expireTime":7}]}})"));
  // 1772445600000 is far above 2147483647, the largest signed 32-bit value, and it is refused
  // rather than truncated.
  EXPECT_FALSE(ReadJson<MailData>(R"({"body":{"mail":[{"id":1,"expireTime":1772445600000}]}})"));
  EXPECT_FALSE(ReadJson<MailData>(R"({"body":{"mail":[{"id":1,"sendTime":1772445600000}]}})"));
  // Today's sign-in is a flag.
  EXPECT_TRUE(ReadJson<SignInData>(R"({"body":{"signInToday":true}})")->body->signInToday);
  // The number 1 is not converted to true, so the whole answer fails.
  EXPECT_FALSE(ReadJson<SignInData>(R"({"body":{"signInToday":1}})"));
  // Day lists of task states.
  const auto tasks = ReadJson<Novice7TaskData>(R"({"body":{"novice7Task":{"taskStatus":[[0,1],[2]]}}})");
  ASSERT_TRUE(tasks);
  // Inner lists may differ in length, here two states and then one.
  EXPECT_EQ(tasks->body->novice7Task->taskStatus, (std::vector<std::vector<int>>{{0, 1}, {2}}));
}

TEST(Records, AnOpenFundTrackIsAPresentListEvenWhenEmpty) {
  const auto fund = ReadJson<GrowthFundData>(R"({"body":{"growthFund":{"firstAward":[1],"secondAward":[],
      "thirdAward":null}}})");
  ASSERT_TRUE(fund);
  // An explicit null reads as absent, while [] is a present list with no entries, so testing the
  // list for emptiness would confuse the two.
  EXPECT_TRUE(fund->body->growthFund->secondAward);
  EXPECT_FALSE(fund->body->growthFund->thirdAward);
}

}  // namespace
}  // namespace game::account
