// A parsed content document: a tree of texts, lists and maps that remembers where each piece was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"

namespace engine {

/// A fault in content. Its text starts with the file and line.
class ContentError : public Error {
 public:
  using Error::Error;
};

struct Node {
  enum class Kind : std::uint8_t { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  /// This node's key in the map that holds it.
  std::string key;
  std::string text;
  /// A list's items, or a map's entries in the order written.
  std::vector<Node> items;
  /// From `InternFileName`.
  std::string_view file;
  int line = 0;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// A map's entry, or null.
  const Node* Find(std::string_view name) const;
  Node* Find(std::string_view name);
  /// A map's entry; refuses when it is missing.
  const Node& operator[](std::string_view name) const;

  // Each refuses a node of another shape. A null node is an empty text, list or map.
  const std::string& AsText() const;
  const std::vector<Node>& AsList() const;
  const std::vector<Node>& AsMap() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  /// [x, y], or one number for both.
  Vec2 AsVec2() const;
  /// [x, y, z]; [x, y] with `missingZ`; or one number for all three.
  Vec3 AsVec3(float missingZ = 0.f) const;
  /// Four numbers, or one for all four.
  Vec4 AsVec4() const;
  /// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
  Color AsColor() const;

  /// Throws a `ContentError` that names this node's file and line.
  [[noreturn]] void Refuse(std::string_view reason) const;

  /// The compiled form of a document, and back.
  std::string Pack() const;
  static Node Unpack(std::string_view bytes);
};

/// A copy of the name that lives as long as the process.
std::string_view InternFileName(std::string_view name);

/// The compiled document of that kind and name, read once and kept until content is mounted again. Throws when
/// there is none.
const Node& LoadDocument(std::string_view kind, std::string_view name);

}  // namespace engine
