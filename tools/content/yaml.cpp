/*
 * Turns parsed YAML into the engine's tree, node by node from the root, keeping file and line on
 * each node so that later faults can point at their source.
 */
#include "content/yaml.h"

#include <yaml-cpp/yaml.h>

namespace content {
namespace {

using engine::Node;

Node Convert(const YAML::Node& yaml, std::string_view file) {
  Node node{.file = file, .line = yaml.Mark().line + 1};
  if (yaml.IsScalar()) {
    node.kind = Node::Kind::Scalar;
    node.text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node.kind = Node::Kind::List;
    for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, file));
  } else if (yaml.IsMap()) {
    node.kind = Node::Kind::Map;
    for (const auto& pair : yaml) {
      Node entry = Convert(pair.second, file);
      entry.key = pair.first.Scalar();
      // The entry takes its key's line in place of its value's, which may start further down.
      entry.line = pair.first.Mark().line + 1;
      if (node.Find(entry.key)) entry.Refuse("given twice");
      node.items.push_back(std::move(entry));
    }
  }
  return node;
}

}  // namespace

Node ParseYaml(const std::string& text, std::string_view file) {
  try {
    // The tree outlives the temporary name that ReadYaml passes in, so its nodes get the interned
    // one.
    return Convert(YAML::Load(text), engine::InternFileName(file));
  } catch (const YAML::Exception& error) {
    throw engine::ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

Node ReadYaml(const Stage& stage, std::string_view source) {
  return ParseYaml(stage.ReadSource(source), fmt::format("content/{}", source));
}

}  // namespace content
