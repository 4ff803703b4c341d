// Pooled copies are made up front, handed out by tag while unused, and grow only where allowed.
#include "foundation/services/pools/object_pooler.h"

#include "engine/scene/scene.h"
#include "foundation/services/pools/fx_manager.h"

#include "services_fixture.h"

namespace game {
namespace {

// The pools read nothing but the scene, so the services fixture is enough without further set-up.
class ObjectPoolerTest : public testing::ServicesTest {};

TEST_F(ObjectPoolerTest, CopiesComeByTagAndGrowOnlyWhereAllowed) {
  engine::Object& spark = engine::Object::Create("Spark");
  spark.SetTag("Explosion");
  engine::Object& smoke = engine::Object::Create("Smoke");
  smoke.SetTag("Smoke");
  engine::Object& holder = engine::Object::Create("Pool");
  // The entries are filled in while the holder is inactive, so they are complete before the
  // activation and the frame in which the copies are made.
  holder.SetActive(false);
  auto& pool = holder.Add<ObjectPooler>();
  pool.itemsToPool = {{.objectToPool = &spark, .amountToPool = 2, .shouldExpand = true},
                      {.objectToPool = &smoke, .amountToPool = 1, .shouldExpand = false}};
  holder.SetActive(true);
  Frames(1);

  engine::Object* first = pool.GetPooledObject("Explosion");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->ActiveSelf()) << "handed out still inactive";
  // Asking does not reserve a copy. Activity is the mark of use, so a caller that forgets to
  // activate its copy shares it with the next one who asks.
  EXPECT_EQ(pool.GetPooledObject("Explosion"), first) << "until it is used";
  first->SetActive(true);
  engine::Object* second = pool.GetPooledObject("Explosion");
  ASSERT_NE(second, first);
  second->SetActive(true);
  // Both copies made up front are active now, so this third request can be met only by growing,
  // which shouldExpand permits.
  engine::Object* grown = pool.GetPooledObject("Explosion");
  ASSERT_NE(grown, nullptr);
  EXPECT_FALSE(grown->ActiveSelf());
  EXPECT_NE(grown, second);

  // The single smoke copy is now in use and its entry may not grow, so the next request gives
  // null, the same answer as for an unknown tag.
  pool.GetPooledObject("Smoke")->SetActive(true);
  EXPECT_EQ(pool.GetPooledObject("Smoke"), nullptr);
  EXPECT_EQ(pool.GetPooledObject("Nothing"), nullptr);
}

TEST_F(ObjectPoolerTest, TheFirstEffectsPoolServesAndRestartsAnExplosionWhereAsked) {
  engine::Object& burst = engine::Object::Create("Burst");
  burst.SetTag("Explosion");
  const auto makePool = [&](const char* name) -> FXManager& {
    engine::Object& holder = engine::Object::Create(name);
    holder.SetActive(false);
    auto& pool = holder.Add<FXManager>();
    pool.explosion = &burst;
    pool.poolSize = 2;
    holder.SetActive(true);
    return pool;
  };
  FXManager& first = makePool("Effects");
  // The second pool gives way to the first. Its holder is gone after one frame, and Instance still
  // points at the earlier pool.
  makePool("EffectsAgain");
  Frames(1);
  EXPECT_EQ(FXManager::Instance.Get(), &first);
  EXPECT_EQ(engine::scenes::Find("EffectsAgain"), nullptr);

  first.CreateExplosion({3.f, 4.f, 0.f});
  // Global find sees only the copy that was shown.
  engine::Object* shown = engine::scenes::Find("Burst(Clone)");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(engine::XY(shown->transform().Position()), (engine::Vec2{3.f, 4.f}));
}

}  // namespace
}  // namespace game
