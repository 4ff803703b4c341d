// Four counters by rarity, addressed 1 to 4; nothing uses them yet.
#pragma once

namespace game::ClientData {

class Property {
 public:
  template <class T>
  T GetValue(int index) const {
    const int* member = At(index);
    return member ? static_cast<T>(*member) : T{};
  }
  /// Other indexes do nothing.
  template <class T>
  void SetValue(int index, T value) {
    if (int* member = At(index)) *member = static_cast<int>(value);
  }
  /// The new value; the type's default for other indexes.
  template <class T>
  T UpdateValue(int index, T value) {
    int* member = At(index);
    if (!member) return T{};
    *member += static_cast<int>(value);
    return static_cast<T>(*member);
  }

  int normal = 0;
  int rare = 0;
  int epic = 0;
  int legend = 0;

 private:
  const int* At(int index) const { return const_cast<Property*>(this)->At(index); }
  int* At(int index) {
    switch (index) {
      case 1: return &normal;
      case 2: return &rare;
      case 3: return &epic;
      case 4: return &legend;
      default: return nullptr;
    }
  }
};

}  // namespace game::ClientData
