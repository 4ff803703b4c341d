/*
 * Turns trees of nodes into compact bytes and back, and converts single nodes to typed values.
 * Packing and unpacking both recurse from a node into its items, passing the parent's file name
 * down. The typed readers end in `Refuse` when a node does not fit, which puts the file, line and
 * key into the error. `LoadDocument` ties this to the mounted content and keeps what it has
 * unpacked.
 */
#include "engine/core/node.h"

#include <charconv>
#include <map>
#include <set>
#include <utility>

#include "engine/core/resources.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// Packed numbers take seven bits a byte, lowest first; the top bit says that more follow.
constexpr unsigned kMoreBit = 0x80;

void PackNumber(std::size_t number, std::string& out) {
  // 300 becomes the bytes 0xAC 0x02: the low seven bits, 44, with the top bit set, then 300 >> 7 =
  // 2. `ReadNumber` adds them up again as 44 + (2 << 7).
  for (; number >= kMoreBit; number >>= 7) out += static_cast<char>(number | kMoreBit);
  out += static_cast<char>(number);
}

void PackText(std::string_view text, std::string& out) {
  PackNumber(text.size(), out);
  out += text;
}

// The order of the fields is the format: `ReadNode` must read them in the same order, and
// documents packed before a change to it no longer unpack.
void PackNode(const Node& node, std::string_view parentFile, std::string& out) {
  PackNumber(static_cast<std::size_t>(node.kind), out);
  PackText(node.key, out);
  PackText(node.text, out);
  // An empty name stands for the parent's file, so a tree from one file stores its name once, at
  // the root.
  PackText(node.file == parentFile ? "" : node.file, out);
  PackNumber(static_cast<std::size_t>(node.line), out);
  PackNumber(node.items.size(), out);
  for (const Node& item : node.items) PackNode(item, node.file, out);
}

class Unpacker {
 public:
  explicit Unpacker(std::string_view bytes) : rest(bytes) {}

  Node ReadNode(std::string_view parentFile) {
    Node node;
    node.kind = static_cast<Node::Kind>(ReadNumber());
    node.key = ReadText();
    node.text = ReadText();
    const std::string_view file = ReadText();
    // The name just read points into the packed bytes, which may be gone before the node is. The
    // interned copy stays.
    node.file = file.empty() ? parentFile : InternFileName(file);
    node.line = static_cast<int>(ReadNumber());
    const std::size_t count = ReadNumber();
    // Each item takes at least six bytes, so a true count never exceeds the bytes left. The limit
    // keeps a damaged count from reserving a huge block before `Take` notices the end.
    node.items.reserve(std::min(count, rest.size()));
    for (std::size_t i = 0; i < count; ++i) node.items.push_back(ReadNode(node.file));
    return node;
  }

 private:
  std::string_view Take(std::size_t size) {
    if (size > rest.size()) Fail("a compiled document is cut short");
    // Moves `rest` past the piece and returns the piece as a view of the old `rest`, without
    // copying.
    return std::exchange(rest, rest.substr(size)).substr(0, size);
  }

  std::size_t ReadNumber() {
    std::size_t number = 0;
    // Ends after five bytes at the latest, at shift 28, even if the top bit is still set.
    for (int shift = 0; shift < 32; shift += 7) {
      const auto byte = static_cast<unsigned char>(Take(1)[0]);
      number |= std::size_t{byte & ~kMoreBit} << shift;
      if (!(byte & kMoreBit)) break;
    }
    return number;
  }

  std::string_view ReadText() { return Take(ReadNumber()); }

  std::string_view rest;
};

}  // namespace

const Node* Node::Find(std::string_view name) const {
  if (!IsMap()) return nullptr;
  // Linear, and the first of several equal keys wins.
  const auto entry = std::ranges::find(items, name, &Node::key);
  return entry == items.end() ? nullptr : &*entry;
}

Node* Node::Find(std::string_view name) { return const_cast<Node*>(std::as_const(*this).Find(name)); }

const Node& Node::operator[](std::string_view name) const {
  if (const Node* entry = Find(name)) return *entry;
  Refuse(fmt::format("\"{}\" is missing", name));
}

const std::string& Node::AsText() const {
  // A null node passes and gives its `text`, which is empty by default.
  if (IsList() || IsMap()) Refuse("expected a single value");
  return text;
}

const std::vector<Node>& Node::AsList() const {
  if (!IsList() && !IsNull()) Refuse("expected a list");
  return items;
}

const std::vector<Node>& Node::AsMap() const {
  if (!IsMap() && !IsNull()) Refuse("expected a map");
  return items;
}

bool Node::AsBool() const {
  if (text != "true" && text != "false") Refuse("expected true or false");
  return text == "true";
}

int Node::AsInt() const {
  if (const std::optional<int> value = TryParseInt(text)) return *value;
  Refuse(fmt::format("expected a whole number, not \"{}\"", text));
}

float Node::AsFloat() const {
  if (const std::optional<float> value = TryParseFloat(text)) return *value;
  Refuse(fmt::format("expected a number, not \"{}\"", text));
}

Vec2 Node::AsVec2() const {
  if (IsScalar()) return Vec2(AsFloat());
  if (AsList().size() != 2) Refuse("expected [x, y]");
  return {items[0].AsFloat(), items[1].AsFloat()};
}

Vec3 Node::AsVec3(float missingZ) const {
  if (IsScalar()) return Vec3(AsFloat());
  // A list of any length but three goes to `AsVec2`, which refuses all but two numbers.
  if (AsList().size() != 3) return WithZ(AsVec2(), missingZ);
  return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

Vec4 Node::AsVec4() const {
  if (IsScalar()) return Vec4(AsFloat());
  if (AsList().size() != 4) Refuse("expected four numbers");
  return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

Color Node::AsColor() const {
  if (IsList()) {
    const Vec4 channels = AsVec4();
    return {channels.r, channels.g, channels.b, channels.a};
  }
  // Nine characters are the # and eight digits. "#ffb62780" is read as one 32-bit number: shifted
  // right by 8 it leaves ffb627, and its low byte 0x80 gives an alpha of 128 / 255, about 0.5.
  const bool hasAlpha = text.size() == 9;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing must stop exactly at the end of the text, or a stray letter after some good digits
  // would pass.
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    Refuse("expected a colour such as \"#ffb627\", in quotes");
  }
  return hasAlpha ? Color::FromHex(bits >> 8).WithAlpha((bits & 255) / 255.f) : Color::FromHex(bits);
}

void Node::Refuse(std::string_view reason) const {
  throw ContentError(fmt::format("{}:{}: {}{}{}", file, line, key, key.empty() ? "" : ": ", reason));
}

std::string Node::Pack() const {
  std::string bytes;
  PackNode(*this, "", bytes);
  return bytes;
}

Node Node::Unpack(std::string_view bytes) { return Unpacker(bytes).ReadNode(""); }

std::string_view InternFileName(std::string_view name) {
  static auto* names = new std::set<std::string, std::less<>>;
  // Elements of a set never move, so views of them stay valid as names are added. The set is never
  // destroyed, so they also hold during shutdown.
  const auto known = names->find(name);
  return known != names->end() ? *known : *names->emplace(name).first;
}

const Node& LoadDocument(std::string_view kind, std::string_view name) {
  static std::map<std::string, Node> documents;
  static int mounted = resources::MountCount();
  // Mounting changes what a name stands for, so the first call after it drops every kept document.
  // References from earlier calls then dangle; adding documents alone does not disturb them.
  if (mounted != resources::MountCount()) {
    documents.clear();
    mounted = resources::MountCount();
  }
  std::string id = fmt::format("{}:{}", kind, name);
  if (const auto known = documents.find(id); known != documents.end()) return known->second;
  // If reading or unpacking throws, nothing is kept and the next call tries again.
  return documents.emplace(std::move(id), Node::Unpack(resources::Read(kind, name))).first->second;
}

}  // namespace engine
