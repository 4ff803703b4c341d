// Composition of scene and template documents: `use:` takes another template as the base of a node, and
// `repeat:` makes numbered copies of a child.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace content {

/// Gives the parsed document of a template by its name ("Kit/Panel").
using TemplateSource = std::function<const engine::Node&(const engine::Node& at, std::string_view name)>;

/// The node with every `use:` and `repeat:` resolved, in itself and below.
///
/// `use: Kit/Panel` starts from that template; the node's own entries are laid over it: maps merge key by key, a
/// child named like one of the template's (and using no template itself) is laid over that child, other children
/// are added after the template's, anything else replaces. `repeat: N` in a list of children makes N
/// copies, with "{i}" (from 0) and "{n}" (from 1) replaced in every text, and `step: [x, y]` added i times to the
/// copy's position (`rect.position`, else `position`).
engine::Node Compose(const engine::Node& node, const TemplateSource& templates, int depth = 0);

}  // namespace content
