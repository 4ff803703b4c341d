/*
 * Lends messages from one shared pool, resetting the flags on the way out and the contents on the
 * way back.
 */
#include "foundation/framework/dormant/vosk_message.h"

#include "engine/scene/object.h"

namespace game {

MessagePool<VoskMessage>& VoskMessage::Pool() {
  static MessagePool<VoskMessage> sPool(kPoolSize, kPoolGrowth);
  return sPool;
}

VoskMessage& VoskMessage::Allocate() {
  VoskMessage& message = Pool().Take();
  message.IsSent = false;
  message.IsHandled = false;
  return message;
}

void VoskMessage::Release(VoskMessage* message) { Release(static_cast<Message*>(message)); }

// Release a message once per `Allocate`: the pool does not look for duplicates, and would hand a
// message given twice to two takers.
void VoskMessage::Release(Message* message) {
  if (!message) return;
  message->Clear();
  message->IsSent = true;
  message->IsHandled = true;
  if (auto* own = dynamic_cast<VoskMessage*>(message)) Pool().Give(*own);
}

void VoskMessage::Clear() {
  Message::Clear();
  tarTrans = nullptr;
}

}  // namespace game
