/*
 * Joins a sprite's SVG with the part files it uses into one SVG text. Compose scans the sprite,
 * and Rename collects the edits to its references along with the parts they name. LoadPart does
 * the same for each part, whose ids also get a prefix of their own so that they cannot clash with
 * the sprite's. Scanned files and finished parts are kept by source path, so sprites that share a
 * part do not read it again. Edits are offsets into the unchanged text, so they are collected
 * first and applied in one pass.
 */
#include "content/art/svg_composer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "engine/core/node.h"

namespace content {
namespace {

namespace fs = std::filesystem;

std::string FileName(std::string_view source) { return fmt::format("content/{}", source); }

[[noreturn]] void Refuse(std::string_view source, std::string_view text, std::size_t at, std::string_view reason) {
  throw engine::ContentError(fmt::format("{}:{}: {}", FileName(source), LineAt(text, at), reason));
}

/// What a part's ids are renamed with: "art/Parts/eyes.svg" gives "Parts_eyes--".
std::string PrefixOf(std::string_view source) {
  std::string prefix = ResourceName(source);
  const auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
  std::ranges::replace_if(prefix, std::not_fn(isNameChar), '_');
  // The same prefix has to come out for the ids in a part and for the references to them, so both
  // are made here.
  return prefix + "--";
}

bool IsReferenceAttribute(std::string_view name) { return name == "href" || name == "xlink:href"; }

/// The target inside "url(#a)", "url('#a')" or "url(\"../Parts/x.svg#a\")", and where it starts.
std::pair<std::size_t, std::string_view> UrlTarget(std::string_view text, std::size_t open) {
  std::size_t begin = open + 4;
  std::size_t end = text.find(')', begin);
  // With no closing bracket the target is empty, which RenameReference refuses for want of a '#'.
  if (end == text.npos) return {begin, {}};
  if (text[begin] == '\'' || text[begin] == '"') {
    ++begin;
    // Leaves out the closing quote. In "url('#a')" the bracket is at 8, so the target runs from 5
    // to 7: "#a". The max keeps the length from going below zero.
    end = std::max(begin, end - 1);
  }
  return {begin, text.substr(begin, end - begin)};
}

}  // namespace

std::string SvgComposer::Compose(const std::string& source) {
  // This reference is used to the end, while loading the parts scans more files, so `scanned` must
  // not move its elements when it grows.
  const Scanned& sprite = Scan(source);
  std::vector<std::string> uses;
  // With no prefix the sprite keeps its own ids, and only references that name a file change.
  const std::vector<Edit> edits = Rename(source, sprite, "", uses);

  // The list grows while it is read, as parts use parts; each file goes in once.
  std::string defs;
  for (std::size_t i = 0; i < uses.size(); ++i) {
    // Parts that use each other end here too: LoadPart only lists what a part uses and does not
    // load it, and a file already in the list is not added again.
    const Part& part = LoadPart(uses[i]);
    defs += part.body;
    for (const std::string& use : part.uses) {
      if (std::ranges::count(uses, use) == 0) uses.push_back(use);
    }
  }

  const XmlTag& close = sprite.tags.back();
  // A root closed in its own tag has no content, so there is nothing to fill in.
  if (close.kind == XmlTag::Kind::Empty) return sprite.text;
  // Going in at the end keeps the lines of the source, which librsvg's faults name.
  return Apply(sprite.text, 0, close.begin, edits) + (defs.empty() ? "" : "<defs>" + defs + "</defs>") +
         sprite.text.substr(close.begin);
}

const SvgComposer::Scanned& SvgComposer::Scan(const std::string& source) {
  if (const auto known = scanned.find(source); known != scanned.end()) return known->second;
  const std::string file = FileName(source);
  // The colours go in before the scan, so all offsets and edits refer to the filled text.
  Scanned result{.text = palette.Fill(stage.ReadSource(source), file)};
  result.tags = ScanXml(result.text, file);
  if (result.tags.front().name != "svg") {
    Refuse(source, result.text, result.tags.front().begin, "the root is not <svg>");
  }
  // Collected for the whole file at once, so that a reference may come before the element it
  // names.
  for (const XmlTag& tag : result.tags) {
    if (const XmlAttribute* id = tag.Find("id")) result.ids.emplace(id->value);
  }
  return scanned.emplace(source, std::move(result)).first->second;
}

const SvgComposer::Part& SvgComposer::LoadPart(const std::string& source) {
  if (const auto known = parts.find(source); known != parts.end()) return known->second;
  const Scanned& file = Scan(source);
  Part part;
  const std::vector<Edit> edits = Rename(source, file, PrefixOf(source), part.uses);
  // A part brings the content of its root, not the root itself.
  const XmlTag& root = file.tags.front();
  // From the end of the root's opening tag to the start of its closing one. An empty root leaves
  // the body empty.
  if (root.kind == XmlTag::Kind::Open) part.body = Apply(file.text, root.end, file.tags.back().begin, edits);
  return parts.emplace(source, std::move(part)).first->second;
}

std::vector<SvgComposer::Edit> SvgComposer::Rename(const std::string& source, const Scanned& file,
                                                   std::string_view prefix, std::vector<std::string>& uses) {
  std::vector<Edit> edits;
  const std::string_view text = file.text;
  for (const XmlTag& tag : file.tags) {
    for (const XmlAttribute& attribute : tag.attributes) {
      // Works only because the name is a view into this same text.
      const std::size_t nameAt = static_cast<std::size_t>(attribute.name.data() - text.data());
      if (!prefix.empty() && attribute.name == "id") {
        edits.push_back({attribute.valueAt, attribute.value.size(), fmt::format("{}{}", prefix, attribute.value)});
      }
      if (!IsReferenceAttribute(attribute.name)) continue;
      // The sprite that takes a part need not declare the xlink namespace.
      if (!prefix.empty() && attribute.name == "xlink:href") edits.push_back({nameAt, attribute.name.size(), "href"});
      RenameReference(source, file, attribute.valueAt, attribute.value, prefix, uses, edits);
    }
  }
  // Searches the whole text and not the tags, so it finds a url in a fill attribute as well as one
  // in a style sheet.
  for (std::size_t open = text.find("url("); open != text.npos; open = text.find("url(", open + 1)) {
    const auto [at, target] = UrlTarget(text, open);
    RenameReference(source, file, at, target, prefix, uses, edits);
  }
  // The two passes each add edits in their own order, while Apply copies the text from front to
  // back.
  std::ranges::sort(edits, {}, &Edit::at);
  return edits;
}

void SvgComposer::RenameReference(const std::string& source, const Scanned& file, std::size_t at,
                                  std::string_view target, std::string_view prefix, std::vector<std::string>& uses,
                                  std::vector<Edit>& edits) {
  // Embedded data names no element and stays as it is.
  if (target.starts_with("data:")) return;
  const std::size_t hash = target.find('#');
  // A ':' marks an address with a scheme, which is never a file beside this one.
  if (hash == target.npos || target.find(':') != target.npos) {
    Refuse(source, file.text, at,
           fmt::format("\"{}\" is no part: another SVG's element is used as \"../Parts/eyes.svg#eye\"", target));
  }
  const std::string_view id = target.substr(hash + 1);
  // A reference within the file. In a part it must follow the renamed id: "#a" in
  // art/Parts/eyes.svg becomes "#Parts_eyes--a".
  if (hash == 0) {
    if (!file.ids.contains(id)) Refuse(source, file.text, at, fmt::format("there is no element {} here", id));
    if (!prefix.empty()) edits.push_back({at, target.size(), fmt::format("#{}{}", prefix, id)});
    return;
  }

  // Taken from the folder of the file that refers: "../Parts/eyes.svg" in art/Monsters/rat.svg
  // gives "art/Parts/eyes.svg". Normalising first lets the check below refuse a path that climbs
  // out of art/.
  const std::string part = (fs::path(source).parent_path() / target.substr(0, hash)).lexically_normal();
  if (!part.starts_with("art/") || !part.ends_with(".svg") || !fs::is_regular_file(stage.SourcePath(part))) {
    Refuse(source, file.text, at, fmt::format("there is no part file {}", target.substr(0, hash)));
  }
  // A file that names itself needs no part; the reference becomes a local one.
  if (part == source) {
    edits.push_back({at, target.size(), fmt::format("#{}{}", prefix, id)});
    return;
  }
  // Scan and not LoadPart: the ids are enough here, and loading would recurse without end between
  // parts that use each other.
  if (!Scan(part).ids.contains(id)) {
    Refuse(source, file.text, at, fmt::format("{} has no element {}", ResourceName(part), id));
  }
  edits.push_back({at, target.size(), fmt::format("#{}{}", PrefixOf(part), id)});
  if (std::ranges::count(uses, part) == 0) uses.push_back(part);
}

std::string SvgComposer::Apply(std::string_view text, std::size_t begin, std::size_t end,
                               const std::vector<Edit>& edits) {
  std::string result;
  std::size_t copied = begin;
  for (const Edit& edit : edits) {
    // Drops edits outside the range, such as those on the root tag of a part, whose text is not
    // copied. The edits must be sorted and must not overlap, or `copied` would run past the next
    // one.
    if (edit.at < begin || edit.at + edit.size > end) continue;
    result.append(text.substr(copied, edit.at - copied)).append(edit.text);
    copied = edit.at + edit.size;
  }
  return result.append(text.substr(copied, end - copied));
}

}  // namespace content
