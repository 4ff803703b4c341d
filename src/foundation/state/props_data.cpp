/*
 * Adds signed amounts to the prop counters and reads a slot's blueprint count; both blueprint
 * methods share one slot-to-counter lookup, so they accept the same slots.
 */
#include "foundation/state/props_data.h"

#include <cstdlib>

namespace game {

PropsData::PropsData(int starCoin, int gene, int expBottle, int resurrectionCoin, int ariesChestKey, int blackChestKey,
                     int necklaceDrawings, int glovesDrawings, int cuirassDrawings, int beltDrawings, int shoesDrawings)
    : StarCoin(starCoin),
      Gene(gene),
      ExpBottle(expBottle),
      ResurrectionCoin(resurrectionCoin),
      AriesChestKey(ariesChestKey),
      BlackChestKey(blackChestKey),
      NecklaceDrawings(necklaceDrawings),
      GlovesDrawings(glovesDrawings),
      CuirassDrawings(cuirassDrawings),
      BeltDrawings(beltDrawings),
      ShoesDrawings(shoesDrawings) {}

// The pointer aims into this object, so a write through it changes the field itself; callers must
// test for null.
int* PropsData::Drawings(int equipType) {
  switch (equipType) {
    case 2: return &NecklaceDrawings;
    case 3: return &GlovesDrawings;
    case 4: return &CuirassDrawings;
    case 5: return &BeltDrawings;
    case 6: return &ShoesDrawings;
    default: return nullptr;
  }
}

void PropsData::changeDrawings(int equipType, int value) {
  if (int* counter = Drawings(equipType)) *counter += value;
  // Raised after the addition, so a listener that calls `GetDrawingsNumber` reads the new count.
  ActionUpdataDrawings();
}

int PropsData::GetDrawingsNumber(int equipType) const {
  // The cast only reuses the non-const lookup; nothing is written through the pointer.
  const int* counter = const_cast<PropsData*>(this)->Drawings(equipType);
  return counter ? *counter : 0;
}

void PropsData::changeExpBottle(int value) {
  ExpBottle += value;
  // Keeps the size without the sign: changes of 3 and -3 both leave 3.
  ChangeExpBottleValue = std::abs(value);
}

}  // namespace game
