// The real socket.io server of the network tests: the npm package run by node on a free loopback port.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "net/dormant/loopback.h"

namespace net::dormant::testing {

class SocketIOPeer {
 public:
  /// The server's heartbeat, in milliseconds: it pings every `pingInterval` and waits `pingTimeout` for the pong.
  explicit SocketIOPeer(int pingInterval = 25000, int pingTimeout = 20000) {
    const std::filesystem::path folder = DORMANT_PEER_DIR;
    if (!std::filesystem::exists(folder / "node_modules" / "socket.io")) {
      problem = "the socket.io peer is not installed: ./check installs it";
      return;
    }
    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) {
      problem = "no pipes";
      return;
    }
    pid = ::fork();
    if (pid == 0) {
      ::dup2(input[0], STDIN_FILENO);
      ::dup2(output[1], STDOUT_FILENO);
      ::close(input[1]);
      ::close(output[0]);
      const std::string script = (folder / "server.js").string();
      const std::string interval = std::to_string(pingInterval);
      const std::string timeout = std::to_string(pingTimeout);
      ::execlp("node", "node", script.c_str(), interval.c_str(), timeout.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    toServer = input[1];
    fromServer = output[0];
    std::string line;
    pollfd entry{.fd = fromServer, .events = POLLIN, .revents = 0};
    while (line.find('\n') == std::string::npos &&
           ::poll(&entry, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) == 1) {
      char chunk[64];
      const ssize_t got = ::read(fromServer, chunk, sizeof chunk);
      if (got <= 0) break;
      line.append(chunk, static_cast<std::size_t>(got));
    }
    port = static_cast<std::uint16_t>(std::atoi(line.c_str()));
    if (port == 0) problem = "the socket.io peer did not start (is node installed?)";
  }

  ~SocketIOPeer() {
    if (pid <= 0) return;
    // The server leaves when its input ends; the signal is for one that hangs.
    ::close(toServer);
    ::close(fromServer);
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }

  /// Empty when the server runs.
  const std::string& Problem() const { return problem; }
  std::uint16_t Port() const { return port; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/socket.io/"; }

 private:
  pid_t pid = -1;
  int toServer = -1;
  int fromServer = -1;
  std::uint16_t port = 0;
  std::string problem;
};

}  // namespace net::dormant::testing
