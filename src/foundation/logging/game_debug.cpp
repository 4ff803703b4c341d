/*
 * Builds each line from text, a colour tag and, for some forms, a kind prefix, then hands it to
 * the engine's log as information. A table indexed by the kind's number supplies the names and
 * colours. The kind forms share one filter on the log switch and the forced kind; script lines go
 * through it too, while flow lines use the colour form and so escape the forced kind.
 */
#include "foundation/logging/game_debug.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"

namespace game {
namespace {

struct KindStyle {
  std::string_view name;
  engine::Color color;
};

// The order must follow `LogKind`, because the enum's value is the index. A kind inserted in only
// one of the two would shift the name and colour of every kind after it.
constexpr std::array<KindStyle, 14> kKinds{{
    {"MainThread", {1.f, 0.85f, 1.f}},
    {"Network", {0.f, 1.f, 0.5f}},
    {"Hotfix", {0.f, 0.38f, 1.f}},
    {"ABPackage", {0.f, 0.2f, 0.6f}},
    {"ABLoader", {1.f, 0.f, 1.f}},
    {"Tab", {0.f, 0.5f, 0.f}},
    {"Script", {0.4f, 0.f, 0.1f}},
    {"Error", {1.f, 0.f, 0.f}},
    {"Share", {0.2f, 0.f, 0.2f}},
    {"Account", {0.3f, 0.f, 0.3f}},
    {"ScriptRuntime", {0.7f, 1.f, 0.7f}},
    {"Property", {0.f, 0.7f, 0.f}},
    {"Fight", {1.f, 0.3f, 0.f}},
    {"Push", {1.f, 0.8f, 1.f}},
}};

constexpr engine::Color kFlowColor{1.f, 0.92156863f, 0.015686275f};

// Null for a value outside the table; the enum is signed, so negative values are checked as well.
const KindStyle* StyleOf(LogKind logKind) {
  const auto index = static_cast<std::int32_t>(logKind);
  return index >= 0 && index < std::ssize(kKinds) ? &kKinds[index] : nullptr;
}

int ChannelByte(float channel) {
  // The product is rounded to single precision first: 0.3 x 255 is then exactly 76.5, which goes to 76.
  const float scaled = channel * 255.f;
  // Clamping keeps each channel within two hex digits: 1.2 scales to 306 and ends as 255, and -0.1
  // ends as 0.
  return static_cast<int>(std::clamp(std::nearbyint(scaled), 0.f, 255.f));
}

std::string Tinted(std::string_view text, engine::Color color) {
  return fmt::format("<color=#{}>{}</color>", GameDebug::ColorText(color), text);
}

}  // namespace

void GameDebug::LogShowy(std::string_view logContent, LogKind logKind) {
  if (!Passes(logKind)) return;
  engine::LogInfo(PrefixLog(logKind) + Tinted(logContent, LogKindToColor(logKind)));
}

void GameDebug::LogShowy(std::string_view logContent, engine::Color color) {
  if (showLog) engine::LogInfo(Tinted(logContent, color));
}

void GameDebug::LogProperty(std::string_view pName, std::string_view property, LogKind logKind) {
  if (!Passes(logKind)) return;
  engine::LogInfo(Tinted(fmt::format("[{}  :   {}]", pName, property), LogKindToColor(logKind)));
}

void GameDebug::LogScript(std::string_view logContent) {
  if (showLog) LogShowy(logContent, LogKind::ScriptRuntime);
}

void GameDebug::LogFlow(std::string_view logContent) {
  if (showLog) LogShowy(fmt::format("主流程 => {}", logContent), kFlowColor);
}

engine::Color GameDebug::LogKindToColor(LogKind logKind) {
  const KindStyle* style = StyleOf(logKind);
  return style ? style->color : engine::Color{};
}

std::string GameDebug::PrefixLog(LogKind logKind) {
  const KindStyle* style = StyleOf(logKind);
  return style ? fmt::format("[{}]---", style->name) : fmt::format("[{}]---", static_cast<std::int32_t>(logKind));
}

std::string GameDebug::ColorText(engine::Color color) {
  // For MainThread, green 0.85 scales to 216.75, rounds to 217 and prints as D9.
  return fmt::format("{:02X}{:02X}{:02X}", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b));
}

// With the switch on and Network forced, a Tab line is dropped; with the switch off, the forced
// kind is ignored.
bool GameDebug::Passes(LogKind logKind) { return showLog && (!forceSwitch || logKind == forceLog); }

}  // namespace game
