// Battle effects: sprites let out by emitters that fly, spin, grow and fade over a short life. An effect is a
// template document with this behaviour ("Fx/Hit"), placed where it happens; with `destroyWhenDone` it removes its
// object once its last particle is gone. Its randomness comes from the game's seeded stream, so runs repeat.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/render/drawable.h"

namespace engine::render {
struct Sprite;
}

namespace engine::animation {

class ParticleSystem : public render::Drawable {
 public:
  std::vector<ParticleEmitter> emitters;
  /// Plays when the object is first shown.
  bool playOnCreate = true;
  /// Moves on in real time: also while the game is paused.
  bool useRealTime = false;
  /// Destroys the object once it has played and nothing is left of it.
  bool destroyWhenDone = false;
  /// 0 takes a seed from the game's stream at the first play.
  int seed = 0;
  /// As for sprites; in the interface the tree order decides instead.
  int layer = 0;
  /// Sprite pixels a unit of the object's space: 100 in the world, 1 in the interface.
  float pixelsPerUnit = 100.f;
  FIELDS(emitters, playOnCreate, useRealTime, destroyWhenDone, seed, layer, pixelsPerUnit)

  /// Starts every emitter's cycle again; the particles out already go on.
  void Play();
  /// Lets out no more; the particles out already live their lives.
  void Stop();
  /// Removes every particle; emitters that play go on.
  void Clear();
  /// Draws every emitter with that sprite (empty: white squares) and material from now on, particles already out too.
  void SetLook(const std::string& sprite, render::Material material);
  /// Still letting out particles, or some are still out.
  bool IsAlive() const;
  bool IsEmitting() const;
  int ParticleCount() const;

  void Draw(render::DrawList& list) override;

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  struct Particle {
    /// In pixels, of the object's space or, for an emitter in world space, of the world's.
    Vec2 position{};
    Vec2 velocity{};
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    float rotation = 0.f;
    float spin = 0.f;
    int cell = 0;
  };
  struct Run {
    std::vector<Particle> particles;
    /// Seconds into the cycle.
    float time = 0.f;
    /// The part of a particle that the rate has built up.
    float owed = 0.f;
    bool emitting = false;
    Ref<const render::Sprite> sprite;
  };

  void Simulate(float seconds);
  void Emit(const ParticleEmitter& emitter, Run& run, float seconds);
  void LetOut(const ParticleEmitter& emitter, Run& run, int count);

  std::vector<Run> runs;
  Random random;
  bool seeded = false;
  bool played = false;
};

}  // namespace engine::animation
