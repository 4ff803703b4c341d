// A message that carries a transform, drawn from a class-wide pool of 40 that grows by 10. Nothing in the game
// sends one.
#pragma once

#include "engine/core/ref.h"
#include "foundation/framework/dormant/message.h"
#include "foundation/framework/dormant/message_pool.h"

namespace engine {
class Object;
}

namespace game {

class VoskMessage : public Message {
 public:
  static constexpr int kPoolSize = 40;
  static constexpr int kPoolGrowth = 10;

  /// The transform's object, as handles are kept.
  engine::Ref<engine::Object> tarTrans;

  /// A blank message with both flags clear.
  static VoskMessage& Allocate();
  /// Clears it, sets both flags and returns it to the pool; null is ignored.
  static void Release(VoskMessage* message);
  /// Any message is cleared and flagged; only this kind returns to the pool.
  static void Release(Message* message);

  void Clear() override;

  static MessagePool<VoskMessage>& Pool();
};

}  // namespace game
