/*
 * Runs particle effects. Emitters and runs are paired by index: the emitter has the settings, the
 * run its clock, its sprite and the particles that are out. Play matches the runs to the emitters
 * and starts them; LateUpdate then moves the particles, drops the expired and lets out new ones,
 * and Draw turns what is left into quads. Particles are kept in pixels, which Draw scales to
 * units. The picks come from one generator that the first Play seeds, so their order decides what
 * an effect looks like.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/part_sprite.h"
#include "engine/core/random_points.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace engine {

// The sprites an effect names are checked as it is read, so that the content compiler refuses a wrong one.
template <>
void behaviour_type::Read<animation::ParticleSystem>(Behaviour& behaviour, const Node& fields, Binder& binder) {
  if (fields.IsNull()) return;
  field_io::ReadFields(fields, static_cast<animation::ParticleSystem&>(behaviour), binder);
  const Node* emitters = fields.Find("emitters");
  if (!emitters) return;
  for (const Node& emitter : emitters->AsList()) {
    // Called only for its refusal; Play looks the sprite up again by name.
    if (const Node* sprite = emitter.Find("sprite")) animation::FindContentSprite(*sprite);
  }
}

namespace animation {

REGISTER_BEHAVIOUR(ParticleSystem);

namespace {

/// What an emitter without a sprite draws, in pixels.
constexpr Rect kSquare{{-4.f, -4.f}, {4.f, 4.f}};

}  // namespace

void ParticleSystem::OnCreate() {
  if (playOnCreate) Play();
}

void ParticleSystem::Play() {
  if (!seeded) {
    // Seeded once, so a second Play goes on in the same random sequence instead of repeating the
    // first.
    random = Random(seed != 0 ? static_cast<std::uint64_t>(seed) : rng::Stream().Next());
    seeded = true;
  }
  played = true;
  // Runs that already exist keep their particles; only the clock, the owed part, the flag and the
  // sprite are set anew.
  runs.resize(emitters.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    Run& run = runs[i];
    run.time = 0.f;
    run.owed = 0.f;
    run.emitting = true;
    run.sprite = emitters[i].sprite.empty() ? nullptr : render::FindSprite(emitters[i].sprite);
  }
}

void ParticleSystem::Stop() {
  for (Run& run : runs) run.emitting = false;
}

void ParticleSystem::Clear() {
  for (Run& run : runs) run.particles.clear();
}

void ParticleSystem::SetLook(const std::string& sprite, render::Material material) {
  for (ParticleEmitter& emitter : emitters) {
    emitter.sprite = sprite;
    emitter.material = material;
  }
  for (Run& run : runs) run.sprite = sprite.empty() ? nullptr : render::FindSprite(sprite);
}

bool ParticleSystem::IsEmitting() const { return std::ranges::any_of(runs, &Run::emitting); }

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(runs, [](const Run& run) { return run.emitting || !run.particles.empty(); });
}

int ParticleSystem::ParticleCount() const {
  int count = 0;
  for (const Run& run : runs) count += Count(run.particles);
  return count;
}

void ParticleSystem::LateUpdate() {
  Simulate(useRealTime ? game_time::RealDelta() : game_time::Delta());
  // Without `played`, an effect that waits for its first Play has nothing out and would be
  // destroyed at once.
  if (destroyWhenDone && played && !IsAlive()) object().Destroy();
}

// Moves the old particles before it lets out new ones, so a new particle is first drawn at age 0,
// where it came out.
void ParticleSystem::Simulate(float seconds) {
  // Emitters may have been added since the last play; they wait for the next.
  runs.resize(emitters.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const ParticleEmitter& emitter = emitters[i];
    Run& run = runs[i];
    if (seconds > 0.f) {
      const Vec2 pull = emitter.gravity * seconds;
      // Held at 0, so that a long step stops a particle rather than turning it back: drag 5 over
      // 0.3 seconds would give -0.5.
      const float keep = std::max(0.f, 1.f - emitter.drag * seconds);
      for (Particle& particle : run.particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * keep;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
      }
      // Stable, so that particles keep drawing in the order they came out.
      std::erase_if(run.particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    if (run.emitting) Emit(emitter, run, seconds);
  }
}

void ParticleSystem::Emit(const ParticleEmitter& emitter, Run& run, float seconds) {
  // Each pass covers the step up to the end of the cycle; a looping emitter then starts the next one.
  for (float rest = seconds; run.emitting && rest > 0.f;) {
    const float from = run.time;
    const float until = std::min(from + rest, emitter.duration);
    // The end of the last cycle is still in it, so that a burst at the end of a short effect comes out.
    const bool last = until >= emitter.duration && !emitter.loop;
    int count = 0;
    for (const Burst& burst : emitter.bursts) {
      // A step includes its start but not its end, so a burst at 0.5 comes out once, in the step
      // from 0.5 and not in the one up to it.
      if (burst.time >= from && (burst.time < until || (last && burst.time <= until))) {
        count += static_cast<int>(std::lround(burst.count.Pick(random)));
      }
    }
    // The fraction carries over: at a rate of 25, a step of 0.1 builds up 2.5, lets out 2 and
    // leaves 0.5, so the next lets out 3.
    run.owed += emitter.rate * (until - from);
    const float whole = std::floor(run.owed);
    run.owed -= whole;
    LetOut(emitter, run, count + static_cast<int>(whole));
    rest -= until - from;
    run.time = until;
    // A looping cycle of 1 second at 0.9 with a step of 0.3 spends 0.1 up to its end, and a second
    // pass spends the other 0.2 from 0.
    if (until < emitter.duration) break;
    // A cycle of no length uses up none of `rest`, so a looping emitter would never leave this
    // loop unless it stopped here.
    if (last || emitter.duration <= 0.f) {
      run.emitting = false;
    } else {
      run.time = 0.f;
    }
  }
}

void ParticleSystem::LetOut(const ParticleEmitter& emitter, Run& run, int count) {
  const Affine toWorld = transform().LocalToWorld();
  // What finds no room is lost, not owed, since Emit has already taken it off `owed`.
  const int room = std::max(0, emitter.maxParticles - Count(run.particles));
  for (int i = 0; i < std::min(count, room); ++i) {
    Particle particle;
    const float angle = emitter.direction + random.Float(-0.5f, 0.5f) * emitter.spread;
    particle.velocity = DirectionOf(angle) * emitter.speed.Pick(random);
    if (emitter.radius > 0.f) particle.position = rng::InsideUnitCircle(random) * emitter.radius;
    // Kept above 0 because Draw divides by it.
    particle.lifetime = std::max(emitter.lifetime.Pick(random), 0.001f);
    particle.size = emitter.size.Pick(random);
    particle.rotation = emitter.rotation.Pick(random);
    particle.spin = emitter.angularVelocity.Pick(random);
    const int cells = run.sprite ? run.sprite->CellCount() : 1;
    particle.cell = emitter.randomCell ? random.Int(0, cells) : std::clamp(emitter.cell, 0, cells - 1);
    if (emitter.worldSpace) {
      // From the object's pixels to the world's: where the object is now, turned and scaled as it is.
      particle.position = toWorld.Point(particle.position / pixelsPerUnit) * pixelsPerUnit;
      particle.velocity = toWorld.Direction(particle.velocity);
    }
    run.particles.push_back(particle);
  }
}

void ParticleSystem::Draw(render::DrawList& list) {
  const float order = render::WorldOrder(layer, transform().Position().z);
  const Affine pixels = Affine::Of({}, 0.f, Vec2(1.f / pixelsPerUnit));
  const Affine local = transform().LocalToWorld() * pixels;
  for (std::size_t i = 0; i < std::min(runs.size(), emitters.size()); ++i) {
    const ParticleEmitter& emitter = emitters[i];
    const Run& run = runs[i];
    const render::Sprite* sprite = run.sprite.Get();
    // Particles in world space already went through the object's transform in LetOut; `local`
    // would apply it twice.
    const Affine& space = emitter.worldSpace ? pixels : local;
    for (const Particle& particle : run.particles) {
      const float life = particle.age / particle.lifetime;
      // Half way through life, 8 cells give cell 4; the bound keeps a life that rounds up to the
      // end on the last cell.
      const int cell =
          emitter.animateCells && sprite
              ? std::min(static_cast<int>(life * static_cast<float>(sprite->CellCount())), sprite->CellCount() - 1)
              : particle.cell;
      render::Quad quad = sprite ? render::Quad::Of(*sprite, cell) : render::Quad{.local = kSquare};
      const float turn = particle.rotation + (emitter.alignToMotion ? DegreesOf(particle.velocity) : 0.f);
      const float size = particle.size * AlongLife(emitter.sizeOverLife, life, 1.f);
      quad.placement = space * Affine::Of(particle.position, turn, Vec2(size));
      quad.color = emitter.color * AlongLife(emitter.colorOverLife, life, kWhite);
      quad.material = emitter.material;
      quad.order = order;
      list.Add(quad);
    }
  }
}

}  // namespace animation
}  // namespace engine
