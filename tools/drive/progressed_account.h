// The account of a player who has won the chapters before a given one and spent what they paid, made on the local
// server's own books through its endpoints before the game starts: the server pays each win and its chests as for
// a real battle, and the player draws with the keys, merges, wears the best piece of each slot and buys the
// cheapest upgrade or talent until nothing more is affordable.
#pragma once

#include <optional>
#include <string>

namespace drive {

/// The open id the game then logs in with.
inline constexpr const char* kProgressedOpenId = "hordefall-drive-progressed";

/// Makes the account in the server's database in `folder`, with chapters 1 to `chapter - 1` won; `chapter` is
/// then the newest open one. Empty when it is made; else why not.
std::optional<std::string> MakeProgressedAccount(const std::string& folder, int chapter);

}  // namespace drive
