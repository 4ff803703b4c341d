/*
 * Gives the generated binding code's path by appending a fixed folder to GameConfig's data folder.
 */
#include "net/dormant/script_config.h"

#include "net/dormant/game_config.h"

namespace net::dormant {

namespace {
constexpr const char* kBindingCodeFolder = "/Scripts/Binding/Generated";
}

std::string ScriptConfig::ScriptDevelopBindingCodePath() const { return GameConfig::dataFolder + kBindingCodeFolder; }

}  // namespace net::dormant
