// Pooled copies are made up front, handed out by tag while unused, and grow only where allowed.
#include "foundation/services/pools/object_pooler.h"

#include "services_fixture.h"

namespace game {
namespace {

class ObjectPoolerTest : public testing::ServicesTest {};

TEST_F(ObjectPoolerTest, CopiesComeByTagAndGrowOnlyWhereAllowed) {
  engine::Object& spark = engine::Object::Create("Spark");
  spark.SetTag("Explosion");
  engine::Object& smoke = engine::Object::Create("Smoke");
  smoke.SetTag("Smoke");
  engine::Object& holder = engine::Object::Create("Pool");
  holder.SetActive(false);
  auto& pool = holder.Add<ObjectPooler>();
  pool.itemsToPool = {{.objectToPool = &spark, .amountToPool = 2, .shouldExpand = true},
                      {.objectToPool = &smoke, .amountToPool = 1, .shouldExpand = false}};
  holder.SetActive(true);
  Frames(1);

  engine::Object* first = pool.GetPooledObject("Explosion");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->ActiveSelf()) << "handed out still inactive";
  EXPECT_EQ(pool.GetPooledObject("Explosion"), first) << "until it is used";
  first->SetActive(true);
  engine::Object* second = pool.GetPooledObject("Explosion");
  ASSERT_NE(second, first);
  second->SetActive(true);
  engine::Object* grown = pool.GetPooledObject("Explosion");
  ASSERT_NE(grown, nullptr);
  EXPECT_FALSE(grown->ActiveSelf());
  EXPECT_NE(grown, second);

  pool.GetPooledObject("Smoke")->SetActive(true);
  EXPECT_EQ(pool.GetPooledObject("Smoke"), nullptr);
  EXPECT_EQ(pool.GetPooledObject("Nothing"), nullptr);
}

}  // namespace
}  // namespace game
