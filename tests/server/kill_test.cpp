// The server process killed with SIGKILL at seeded moments in a stream of purchases: after each restart on the same
// folder the unanswered purchases are sent again with their request ids, and in the end every purchase is applied
// exactly once, every answer given before a kill is still the answer, and the books sum to the wallet.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "server/answer_codes.h"
#include "server/game_server.h"
#include "temp_folder.h"

namespace server {
namespace {

constexpr const char* kVeteran = "kill-test-veteran";
// A coin pack paid with gems, which a veteran can buy many times over.
constexpr const char* kPurchase = "id=2&payType=4";
constexpr int kPurchaseGems = 60;

/// A `hordefall-server` child process on a free port.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& folder) {
    const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hordefall-server");
    int logs[2];
    if (::pipe(logs) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::dup2(logs[1], STDERR_FILENO);
      ::close(logs[0]);
      ::execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", folder.c_str(), "--veteran-open-id",
              kVeteran, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(logs[1]);
    log = logs[0];
    // The server names its address once it listens.
    std::string text;
    char buffer[512];
    for (ssize_t got; port == 0 && (got = ::read(log, buffer, sizeof buffer)) > 0;) {
      text.append(buffer, static_cast<std::size_t>(got));
      if (const std::size_t at = text.find("http://127.0.0.1:"); at != std::string::npos) {
        const std::size_t end = text.find(' ', at);
        if (end != std::string::npos) port = std::stoi(text.substr(at + 17, end - at - 17));
      }
    }
  }
  ~ServerProcess() { Kill(); }

  void Kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(log);
    pid = 0;
  }

  int port = 0;

 private:
  pid_t pid = 0;
  int log = -1;
};

struct Session {
  std::string uid;
  std::string cookie;
};

/// The body of a whole HTTP answer, or nothing when the answer was cut short.
std::optional<std::string> BodyOf(const std::string& answer) {
  const std::size_t split = answer.find("\r\n\r\n");
  if (split == std::string::npos) return std::nullopt;
  const std::string head = answer.substr(0, split);
  const std::size_t length = head.find("Content-Length: ");
  if (length == std::string::npos) return std::nullopt;
  const std::size_t size = std::stoul(head.substr(length + 16));
  if (answer.size() - split - 4 < size) return std::nullopt;
  return answer.substr(split + 4, size);
}

/// Posts a form and returns the whole answer as it came; `before` runs once the request is written, before the
/// answer is read.
std::string Exchange(int port, const std::string& path, const std::string& form, const Session& session,
                     const std::string& requestId, const std::function<void()>& before = {}) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(socket);
    return {};
  }
  std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  if (!session.uid.empty()) request += "uid: " + session.uid + "\r\nCookie: session=" + session.cookie + "\r\n";
  if (!requestId.empty()) request += "request-id: " + requestId + "\r\n";
  request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size()) +
             "\r\n\r\n" + form;
  const bool sent =
      ::send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
  if (before) before();
  std::string answer;
  char buffer[4096];
  for (ssize_t got; sent && (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) {
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(socket);
  return answer;
}

std::optional<std::string> Post(int port, const std::string& path, const std::string& form, const Session& session,
                                const std::string& requestId, const std::function<void()>& before = {}) {
  return BodyOf(Exchange(port, path, form, session, requestId, before));
}

/// Logs in, which gives the session a new cookie, and returns the login's body.
nlohmann::json LogIn(int port, Session& session) {
  const std::string answer = Exchange(port, "/user/visitorLogin", "openId=" + std::string(kVeteran), {}, "");
  const std::size_t cookie = answer.find("Set-Cookie: session=");
  const std::optional<std::string> body = BodyOf(answer);
  if (cookie == std::string::npos || !body) return {};
  session.cookie = answer.substr(cookie + 20, answer.find(';', cookie) - cookie - 20);
  nlohmann::json login = nlohmann::json::parse(*body, nullptr, false)["body"];
  session.uid = std::to_string(login["user"]["id"].get<std::int64_t>());
  return login;
}

nlohmann::json Envelope(const std::string& body) { return nlohmann::json::parse(body, nullptr, false); }

TEST(KillTest, NoAnsweredPurchaseIsLostAndNoneIsHalfApplied) {
  const std::string folder = testing_support::MakeTempFolder("hordefall-kill").string();
  auto process = std::make_unique<ServerProcess>(folder);
  ASSERT_GT(process->port, 0) << "the server did not start";

  Session session;
  const nlohmann::json start = LogIn(process->port, session);
  ASSERT_TRUE(start.is_object()) << "the login failed";
  const int startGems = start["wallet"]["curDiamond"];
  const int startCoins = start["wallet"]["curGold"];

  engine::Random random(61);
  constexpr int kPurchases = 60;
  std::map<std::string, std::string> answered;
  int kills = 0;
  for (int purchase = 0; purchase < kPurchases; ++purchase) {
    const std::string id = "buy-" + std::to_string(purchase);
    // A quarter of the purchases are cut by a kill a seeded moment after they are written.
    const bool kill = random.Int(0, 4) == 0;
    const int spins = random.Int(0, 5000);
    std::optional<std::string> body = Post(process->port, "/game/purchaseGold", kPurchase, session, id, [&] {
      if (!kill) return;
      for (int spin = 0; spin < spins; ++spin) sched_yield();
      process->Kill();
    });
    if (kill) {
      ++kills;
      process = std::make_unique<ServerProcess>(folder);
      ASSERT_GT(process->port, 0) << "the server did not start again after a kill";
      // A cut answer is sent again as the gateway's retry does: the same fields and request id.
      if (!body) body = Post(process->port, "/game/purchaseGold", kPurchase, session, id);
    }
    ASSERT_TRUE(body) << id;
    ASSERT_EQ(Envelope(*body)["header"]["code"], kSuccessCode) << *body;
    answered[id] = *body;
  }
  ASSERT_GT(kills, 5);

  // Every answer is still the answer: a repeat of any request id gets it unchanged and buys nothing.
  for (const auto& [id, body] : answered) {
    EXPECT_EQ(Post(process->port, "/game/purchaseGold", kPurchase, session, id), body) << id;
  }
  int coins = 0;
  for (const auto& [id, body] : answered) coins += Envelope(body)["body"]["reward"]["gold"].get<int>();
  const nlohmann::json end = LogIn(process->port, session);
  EXPECT_EQ(end["wallet"]["curDiamond"], startGems - kPurchases * kPurchaseGems);
  EXPECT_EQ(end["wallet"]["curGold"], startCoins + coins);

  process.reset();
  std::string error;
  const std::unique_ptr<GameServer> books = GameServer::Start({.dataFolder = folder, .port = 0}, error);
  ASSERT_TRUE(books) << error;
  const std::vector<std::string> faults = books->AuditBooks();
  EXPECT_TRUE(faults.empty()) << faults.front();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
