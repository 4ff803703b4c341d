// What a fade tween drives: anything with an alpha, such as the interface's images and texts.
#pragma once

namespace engine {

class Fadable {
 public:
  /// 0 is clear, 1 opaque.
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;

 protected:
  ~Fadable() = default;
};

}  // namespace engine
