// The framework's idle utilities: the main-thread queues, the message pool and the small object helpers.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "foundation/framework/dormant/dont_destoty.h"
#include "foundation/framework/dormant/main_thread_dispatcher.h"
#include "foundation/framework/dormant/thread_manager.h"
#include "foundation/framework/dormant/transform_utility.h"
#include "foundation/framework/dormant/vosk_common.h"
#include "foundation/framework/dormant/vosk_message.h"

namespace game {
namespace {

using engine::testing::SceneTest;

TEST_F(SceneTest, ThreadManagerDropsEarlyPostsAndRunsTheRestInOrderNextFrame) {
  std::vector<std::string> ran;
  // Posted before Init, so this action is dropped: "early" must not turn up in the lists below.
  ThreadManager::PostAction([&] { ran.push_back("early"); });
  int finished = 0;
  ThreadManager::Init([&] { ++finished; });
  // A second Init still calls its callback at once, but adds no second component.
  ThreadManager::Init([&] { ++finished; });
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(engine::scenes::FindAllBehaviours<ThreadManager>(true).size(), 1u);

  ThreadManager::PostAction([&] { ran.push_back("main"); });
  // The join completes the worker's post before "last" is posted. That fixes the expected order
  // and keeps the captured references valid.
  std::thread([&] { ThreadManager::PostAction([&] { ran.push_back("worker"); }); }).join();
  ThreadManager::PostAction([&] {
    ran.push_back("last");
    // An action posted while the queue is running waits for the following frame, so an action that
    // posts itself again cannot hold up the current one.
    ThreadManager::PostAction([&] { ran.push_back("posted while running"); });
  });
  // An empty action must not disturb the others when the frame runs them.
  ThreadManager::PostAction({});
  EXPECT_TRUE(ran.empty());
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"main", "worker", "last"}));
  Frames(1);
  EXPECT_EQ(ran.back(), "posted while running");
}

TEST_F(SceneTest, DispatcherRunsQueuedActionsFirstAndDelayedOnesWhenDue) {
  std::vector<std::string> ran;
  // Queued first but due after 0.5 s: it is still waiting after 21 frames and has run after 41.
  MainThreadDispatcher::QueueOnMainThread([&] { ran.push_back("later"); }, 0.5f);
  MainThreadDispatcher::QueueOnMainThread([&] { ran.push_back("now"); });
  MainThreadDispatcher::QueueOnMainThread([&] { ran.push_back("zero delay"); }, 0.f);
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "zero delay"}));
  Frames(20);
  EXPECT_EQ(ran.size(), 2u);
  Frames(20);
  EXPECT_EQ(ran.back(), "later");
  // Forty more frames show that a delayed action runs once and is then forgotten.
  Frames(40);
  EXPECT_EQ(ran.size(), 3u);
}

// A message of another type that no pool made. Its value shows whether Release has called Clear.
class Note : public Message {
 public:
  int value = 0;
  void Clear() override { value = 0; }
};

TEST(VoskMessageTest, ThePoolHandsOutBlankMessagesAndTakesOnlyItsOwnBack) {
  MessagePool<VoskMessage>& pool = VoskMessage::Pool();
  // The pool is shared by the whole process and may have grown before, so later checks compare
  // with this count and not with a fixed number.
  const int created = pool.Created();
  EXPECT_GE(created, VoskMessage::kPoolSize);

  VoskMessage& message = VoskMessage::Allocate();
  message.IsSent = true;
  VoskMessage::Release(&message);
  // Reading the message after its release is valid because the pool keeps the object. Release sets
  // both flags, and the next Allocate clears them.
  EXPECT_TRUE(message.IsSent && message.IsHandled);
  VoskMessage& again = VoskMessage::Allocate();
  // The message released last is the first to be handed out again.
  EXPECT_EQ(&again, &message);
  EXPECT_FALSE(again.IsSent || again.IsHandled);
  VoskMessage::Release(&again);

  const int free = pool.FreeCount();
  Note other;
  other.value = 3;
  // A foreign message is cleared and marked but not added to the free list. This one lives on the
  // stack, so keeping it would leave the pool with a dangling pointer.
  VoskMessage::Release(&other);
  VoskMessage::Release(static_cast<VoskMessage*>(nullptr));
  EXPECT_EQ(other.value, 0);
  EXPECT_TRUE(other.IsSent && other.IsHandled);
  EXPECT_EQ(pool.FreeCount(), free);

  // Draining the pool makes it grow by its step.
  std::vector<VoskMessage*> taken;
  // Counting down to 0 inclusive takes one message more than are free: with 10 free it takes 11,
  // and the last one forces the pool to grow once.
  for (int i = pool.FreeCount(); i >= 0; --i) taken.push_back(&VoskMessage::Allocate());
  EXPECT_EQ(pool.Created(), created + VoskMessage::kPoolGrowth);
  // Gives the messages back, so that tests after this one find a filled pool.
  for (VoskMessage* each : taken) VoskMessage::Release(each);
}

TEST_F(SceneTest, ObjectHelpersMakeNamedObjectsAndClearChildren) {
  engine::Object& first = VoskCommon::CreateObject("Holder");
  // The name is already in use, so nothing is made and the result is null.
  EXPECT_EQ(VoskCommon::CreateUniqueObject("Holder"), nullptr);
  ASSERT_NE(VoskCommon::CreateUniqueObject("Other"), nullptr);

  for (int i = 0; i < 3; ++i) engine::Object::Create("Child", &first);
  // One child is switched off to prove that inactive children are removed too.
  first.Child(1).SetActive(false);
  TransformUtility::DestroyChildren(first.transform());
  EXPECT_EQ(first.ChildCount(), 0);
}

TEST_F(SceneTest, ScreenPointsReachARectanglesOwnSpaceWithoutACamera) {
  engine::Object& panel = engine::Object::Create("Panel");
  panel.transform().SetSizeDelta({200.f, 100.f});
  panel.transform().SetPosition(engine::Vec2{50.f, -20.f});
  engine::Vec2 local{};
  // The local point is the screen point less the panel's position: 60 - 50 = 10 and -10 - (-20) =
  // 10.
  EXPECT_TRUE(TransformUtility::ScreenPointToLocalPointInRectangle(panel.transform(), {60.f, -10.f}, local));
  EXPECT_EQ(local, (engine::Vec2{10.f, 10.f}));

  engine::Object& loose = engine::Object::Create("Loose");
  // An object that was never given a rectangle size is refused with false.
  EXPECT_FALSE(TransformUtility::ScreenPointToLocalPointInRectangle(loose.transform(), {}, local));
}

TEST_F(SceneTest, DontDestotyKeepsItsObjectOnlyWhileTheFlagIsSet) {
  engine::Object& plain = engine::Object::Create("Plain");
  plain.Add<DontDestoty>();
  EXPECT_EQ(plain.OwnerScene(), &engine::scenes::Current());

  // The flag is static and the next component to be created uses it up. It reads false again
  // afterwards, so later objects stay in their own scene.
  DontDestoty::oneTime = true;
  engine::Object& kept = engine::Object::Create("Kept");
  kept.Add<DontDestoty>();
  EXPECT_EQ(kept.OwnerScene(), &engine::scenes::Survivors());
  EXPECT_FALSE(DontDestoty::oneTime);
}

}  // namespace
}  // namespace game
