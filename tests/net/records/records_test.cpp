#include <gtest/gtest.h>

#include "net/records/login_data.h"
#include "net/records/reward_answers.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"

namespace game::account {
namespace {

using platform::json::ReadJson;
using platform::json::ReadJsonInto;

TEST(Records, ARewardOfOnlyGoldLeavesEverythingElseAtZeroAndTheBackpackAbsent) {
  const auto answer = ReadJson<BuyGoldData>(R"({"header":{"code":0,"msg":"ok","time":"1700000000000"},
      "body":{"reward":{"gold":5,"Gold":9,"extra":{"a":[1,{"b":[]}]}}}})");
  ASSERT_TRUE(answer && answer->body && answer->body->reward);
  const Reward& reward = *answer->body->reward;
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
  ASSERT_TRUE(ReadJsonInto(R"({"header":{"code":0},"body":{"gameData":{"lv":3,"backpack":[
      {"id":1,"itemId":"C005","type":1,"subtype":1,"quality":10,"lv":1,"amount":1,"status":2}]}}})",
                           kept));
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
  EXPECT_EQ(login->body->user->id, 9007199254740993);
  EXPECT_EQ(login->body->user->noviceGuide, std::vector<std::string>{"guide_control"});
  EXPECT_EQ(login->body->gameData->systemUnlock, (std::vector<int>{1, 9}));
  EXPECT_EQ(ReadJson<LoginData>(platform::json::WriteJson(*login))->body->user->id, 9007199254740993);
}

TEST(Records, AStockEntryCarriesItsNewTotal) {
  const Backpack bottles{.type = kBackpackExpBottle, .amount = 12};
  EXPECT_TRUE(IsStock(bottles));
  EXPECT_EQ(StockChange(bottles, 10), 2);
  EXPECT_EQ(StockChange(bottles, 15), -3);
  EXPECT_FALSE(IsStock(Backpack{.type = kBackpackEquipment}));
}

TEST(Records, ChestStatesStandAtPositionsOneThreeAndFive) {
  const LevelData level{.box = "[1,2,0]"};
  EXPECT_EQ(ChestStateOf(level, 0), kChestClaimable);
  EXPECT_EQ(ChestStateOf(level, 1), kChestClaimed);
  EXPECT_EQ(ChestStateOf(level, 2), kChestNotEarned);
  EXPECT_EQ(ChestStateOf(level, 3), std::nullopt);
  EXPECT_EQ(ChestStateOf(LevelData{.box = "[1,2"}, 2), std::nullopt);
  EXPECT_EQ(ChestStateOf(LevelData{.box = "[1,x,0]"}, 1), std::nullopt);
  EXPECT_EQ(ChestStateOf(LevelData{}, 0), std::nullopt);
}

}  // namespace
}  // namespace game::account
