// The local game server on loopback: inside the game's process on a free port by default, or alone as
// `hordefall-server`. It answers on threads of its own; the game's frame never waits for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/books.h"

#include "server/server_settings.h"

namespace server {

class GameServer {
 public:
  /// Null when it cannot start: a taken port, a folder in use, a damaged database, a full disk. `error` is then one
  /// line that says what to do.
  static std::unique_ptr<GameServer> Start(const ServerSettings& settings, std::string& error);
  /// Finishes the requests under way, then stops.
  ~GameServer();

  int Port() const;
  /// "http://127.0.0.1:PORT", for the client's settings.
  std::string BaseUrl() const;

  /// What the account holds now, from the server's own books; nothing for an unknown account.
  std::optional<HeldWallet> WalletOf(std::int64_t uid) const;
  /// The faults of every account's books (see `AuditBooks`); empty while they are sound.
  std::vector<std::string> AuditBooks() const;

  struct Parts;

 private:
  GameServer() = default;
  std::unique_ptr<Parts> parts;
};

}  // namespace server
