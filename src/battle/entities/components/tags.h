// The empty tags of the battle's entities: each marks what a query looks for and carries no data.
#pragma once

namespace game {

/// A corpse waiting for its death animation to end.
struct AniTag {};
/// A monster bullet.
struct BulletEnemyTag {};
/// A projectile that hero weapons erase.
struct BulletTag {};
struct CoinTag {};
/// Every monster, elite, fence and boss collision entity.
struct EnemyTag {};
/// The flash left where a gem was taken.
struct ExpFxTag {};
/// An arena wall.
struct FenceTag {};
/// Kept on the hero.
struct FollowTag {};
struct HasTargetComponent {};
/// The hero's own entity.
struct HeroTag {};
/// Spun about z.
struct RotComponent {};
struct TestComponent {};

}  // namespace game
