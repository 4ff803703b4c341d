// The counters of stackable props: genes, experience bottles, revive coins, chest keys and blueprints per slot.
// They have no bounds: the server decides what may be spent.
#pragma once

#include "engine/core/callback.h"

namespace game {

class PropsData {
 public:
  PropsData() = default;
  PropsData(int starCoin, int gene, int expBottle, int resurrectionCoin, int ariesChestKey, int blackChestKey,
            int necklaceDrawings, int glovesDrawings, int cuirassDrawings, int beltDrawings, int shoesDrawings);

  /// Nothing changes it.
  int StarCoin = 0;
  /// The talent currency.
  int Gene = 0;
  int ExpBottle = 0;
  /// The size of the last change of `ExpBottle`.
  int ChangeExpBottleValue = 0;
  int ResurrectionCoin = 0;
  /// Keys of the white chest.
  int AriesChestKey = 0;
  /// Keys of the black chest.
  int BlackChestKey = 0;
  int NecklaceDrawings = 0;
  int GlovesDrawings = 0;
  int CuirassDrawings = 0;
  int BeltDrawings = 0;
  int ShoesDrawings = 0;
  /// Nothing sets it.
  int ChangeDrawingsValue = 0;

  /// Raised after every `changeDrawings`, also one that changed nothing.
  engine::Signal<> ActionUpdataDrawings;

  /// Slots 2 to 6; any other changes nothing.
  void changeDrawings(int equipType, int value);
  /// 0 for a slot outside 2 to 6.
  int GetDrawingsNumber(int equipType) const;
  void changeExpBottle(int value);
  void changeAriesChestKey(int value) { AriesChestKey += value; }
  void changeBlackChestKey(int value) { BlackChestKey += value; }
  void changeResurrectionCoin(int value) { ResurrectionCoin += value; }
  void changeGene(int value) { Gene += value; }
  void changeStarCoin(int value) { StarCoin += value; }

 private:
  int* Drawings(int equipType);
};

}  // namespace game
