/*
 * Records changes as a flat list of commands and later applies them to a world in one run.
 * Entities not yet made are named by placeholders, whose table is filled as the creating commands
 * play and is consulted for the commands after them. Once the list is done, handles stored in the
 * world are remapped through the same table, and then everything recorded is dropped.
 */
#include "engine/ecs/command_buffer.h"

#include "engine/ecs/world.h"

namespace engine::ecs {

Entity CommandBuffer::Create() {
  CheckOpen();
  const Entity placeholder = placeholders.Issue();
  Record({Op::Create, 0, 0, placeholder});
  return placeholder;
}

Entity CommandBuffer::Instantiate(Entity source) {
  // Checked before issuing, as `Record` would refuse only after a placeholder had been added.
  CheckOpen();
  const Entity placeholder = placeholders.Issue();
  Record({Op::Instantiate, 0, 0, placeholder, source});
  return placeholder;
}

void CommandBuffer::Destroy(Entity entity) { Record({Op::Destroy, 0, 0, entity}); }

void CommandBuffer::CheckOpen() const {
  if (locked) Fail("cannot record a command inside ParallelEach");
}

void CommandBuffer::Record(const Command& command) {
  CheckOpen();
  commands.push_back(command);
}

void CommandBuffer::Play(World& world) {
  // Whatever happens, the next frame starts with an empty buffer.
  struct Forget {
    CommandBuffer& buffer;
    ~Forget() {
      buffer.commands.clear();
      for (auto& values : buffer.payloads) {
        // The slot of a type that has carried no value is null.
        if (values) values->Clear();
      }
      buffer.placeholders.Clear();
    }
  } forget{*this};

  for (const Command& command : commands) {
    // Resolved one command at a time, since a placeholder has its entity only once its creating
    // command has played.
    const Entity target = placeholders.Resolve(command.target);
    switch (command.op) {
      case Op::Create: placeholders.Bind(command.target, world.Create()); break;
      case Op::Instantiate: {
        const Entity source = placeholders.Resolve(command.source);
        // With the source gone the placeholder becomes null, and so do the targets of later
        // commands on it.
        placeholders.Bind(command.target, world.Exists(source) ? world.Instantiate(source) : kNullEntity);
        break;
      }
      case Op::Set: {
        void* value = TypeOf(command.component).isTag ? nullptr : payloads[command.component]->At(command.payload);
        world.SetById(target, command.component, value);
        break;
      }
      case Op::Remove: world.RemoveById(target, command.component); break;
      case Op::Destroy: world.Destroy(target); break;
    }
  }
  // Waits for the whole list, because a value may hold a placeholder whose creating command plays
  // after its own `Set`.
  if (!placeholders.Empty()) world.RemapEntities([this](Entity& entity) { entity = placeholders.Resolve(entity); });
}

Entity CommandBuffer::Placeholders::Issue() {
  // The low bits are the place in `entries`: the third one issued has index 0x80000002.
  const Entity placeholder{Entity::kPlaceholderBit | static_cast<std::uint32_t>(entries.size()), NewEntityVersion()};
  entries.push_back({placeholder.version, kNullEntity});
  return placeholder;
}

void CommandBuffer::Placeholders::Bind(Entity placeholder, Entity real) {
  entries[placeholder.index & ~Entity::kPlaceholderBit].real = real;
}

Entity CommandBuffer::Placeholders::Resolve(Entity entity) const {
  if (!entity.IsPlaceholder()) return entity;
  const std::uint32_t number = entity.index & ~Entity::kPlaceholderBit;
  // One from an earlier frame stays as it is, and is no entity.
  if (number >= entries.size() || entries[number].version != entity.version) return entity;
  return entries[number].real;
}

}  // namespace engine::ecs
