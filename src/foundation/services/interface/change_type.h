// The curves a rolling number follows from its start to its target: each gives the whole part of the change so
// far, truncated toward zero.
#pragma once

#include <memory>

namespace game {

enum class ChangeType { Linear = 0, Easein = 1, Easeout = 2 };

class ChangeTypeBase {
 public:
  ChangeTypeBase(int startNum, int targetNum, float duration)
      : startNum(startNum), targetNum(targetNum), duration(duration) {}
  virtual ~ChangeTypeBase() = default;

  /// The change from the start after `time` seconds.
  virtual int ChangeText(float time) const = 0;

  static std::unique_ptr<ChangeTypeBase> Make(ChangeType type, int startNum, int targetNum, float duration);

 protected:
  /// Elapsed share of the duration.
  float Share(float time) const { return time / duration; }
  float Span() const { return static_cast<float>(targetNum - startNum); }

  int startNum;
  int targetNum;
  float duration;
};

class LinearType : public ChangeTypeBase {
 public:
  using ChangeTypeBase::ChangeTypeBase;
  int ChangeText(float time) const override;
};

class EaseinType : public ChangeTypeBase {
 public:
  using ChangeTypeBase::ChangeTypeBase;
  int ChangeText(float time) const override;
};

class EaseoutType : public ChangeTypeBase {
 public:
  using ChangeTypeBase::ChangeTypeBase;
  int ChangeText(float time) const override;
};

}  // namespace game
