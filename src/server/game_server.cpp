/*
 * Puts an HTTP listener on loopback in front of the request handler. Start prepares the data
 * folder, the tables, the folder lock, the database and the handler, then binds the port and runs
 * the listener on a thread of its own. Each matching request is copied into an IncomingRequest,
 * handled, and its answer copied back, so the handler sees no type of the HTTP library. The wallet
 * and audit calls skip HTTP and read through the same handler.
 */
#include "server/game_server.h"

#include <httplib.h>

#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "server/folder_lock.h"
#include "server/request_handler.h"
#include "server/schema.h"
#include "server/server_tables.h"

namespace server {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kCookieName = "session";
// An idle connection holds up the server's stop for this long.
constexpr int kIdleConnectionSeconds = 1;

// Walks the parts between semicolons: "a=1; session=xyz" yields "xyz". The "=" belongs to the key,
// so a cookie called "session2" does not match. The first match wins; without one the result is
// empty.
std::string SessionCookie(const httplib::Request& request) {
  const std::string header = request.get_header_value("Cookie");
  const std::string key = std::string(kCookieName) + "=";
  for (std::size_t at = 0; at < header.size();) {
    // After the last ";" find returns npos, which min turns into the header's end; `at` then lands
    // past the size and ends the loop.
    const std::size_t end = std::min(header.find(';', at), header.size());
    std::string_view part = std::string_view(header).substr(at, end - at);
    while (part.starts_with(' ')) part.remove_prefix(1);
    if (part.starts_with(key)) return std::string(part.substr(key.size()));
    at = end + 1;
  }
  return {};
}

IncomingRequest Incoming(const httplib::Request& request) {
  IncomingRequest incoming{
      .path = request.path,
      .uid = request.get_header_value("uid"),
      .requestId = request.get_header_value("request-id"),
      .cookie = SessionCookie(request),
  };
  for (const auto& [name, value] : request.params) incoming.form.emplace_back(name, value);
  return incoming;
}

void Answer(const OutgoingAnswer& answer, httplib::Response& response) {
  response.status = answer.status;
  response.set_content(answer.body, "application/json");
  // Without a new cookie in the answer no header is sent, and the client keeps the one it has.
  if (!answer.cookie.empty()) {
    response.set_header("Set-Cookie",
                        fmt::format("{}={}; Path=/; HttpOnly; SameSite=Strict", kCookieName, answer.cookie));
  }
}

/// Sets up the listener's limits and sends every request, and every failure before one, to the handler.
void Route(httplib::Server& http, RequestHandler& handler, const ServerSettings& settings) {
  http.set_payload_max_length(settings.maxBodyBytes);
  http.set_keep_alive_timeout(kIdleConnectionSeconds);
  http.set_tcp_nodelay(true);
  // The library's default shares the port with any later listener, so a taken port would pass unseen.
  http.set_socket_options([](socket_t socket) {
    const int yes = 1;
    // Allows a restart to bind the port while connections of the previous run still linger in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Takes exactly two segments of letters and digits, such as /a/b. The handler is captured by
  // reference and has to outlive the listener.
  http.Post(R"(/[A-Za-z0-9]+/[A-Za-z0-9]+)", [&handler](const httplib::Request& request, httplib::Response& response) {
    Answer(handler.Handle(Incoming(request)), response);
  });
  // What never reached a handler still gets an envelope: a body too long, a path or method unknown.
  http.set_error_handler(
      httplib::Server::HandlerWithResponse([&handler](const httplib::Request&, httplib::Response& response) {
        // The handler's own refusals pass through here too, as their code is also the HTTP status;
        // their envelope must not be replaced.
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const int status = response.status;
        // The HTTP status stays as the library set it; this code goes into the envelope. A 405,
        // for instance, becomes `kBadInput`.
        const int code = status == 413   ? kTooLarge
                         : status == 404 ? kUnknownEndpoint
                         : status >= 500 ? kServerFault
                                         : kBadInput;
        const char* message = code == kTooLarge          ? "the request is too long"
                              : code == kUnknownEndpoint ? "there is no such endpoint"
                                                         : "the request is malformed";
        response.set_content(handler.ErrorEnvelope(code, message), "application/json");
        return httplib::Server::HandlerResponse::Handled;
      }));
}

}  // namespace

// Members are destroyed from the last to the first: the HTTP server goes before the handler it
// refers to, and the folder lock goes last, after the handler that owns the database.
struct GameServer::Parts {
  std::unique_ptr<FolderLock> lock;
  std::unique_ptr<RequestHandler> handler;
  httplib::Server http;
  std::thread listener;
  int port = 0;
};

std::unique_ptr<GameServer> GameServer::Start(const ServerSettings& settings, std::string& error) {
  // The constructor is private, so make_unique cannot call it.
  std::unique_ptr<GameServer> server(new GameServer);
  server->parts = std::make_unique<Parts>();
  Parts& parts = *server->parts;
  std::error_code ignored;
  std::filesystem::create_directories(settings.dataFolder, ignored);
  if (!LoadServerTables(error)) return nullptr;
  // Comes before the database is opened, so a folder that cannot be locked is given up with its
  // database untouched.
  parts.lock = FolderLock::Take(settings.dataFolder, error);
  if (!parts.lock) return nullptr;
  try {
    std::unique_ptr<Database> database = Database::Open(settings.dataFolder + "/server.sqlite");
    PrepareSchema(*database);
    parts.handler = std::make_unique<RequestHandler>(std::move(database), settings);
  } catch (const std::exception& failure) {
    error = failure.what();
    return nullptr;
  }

  // Has to come before the bind, which creates the socket and applies the socket options.
  Route(parts.http, *parts.handler, settings);

  if (settings.port == 0) {
    parts.port = parts.http.bind_to_any_port(kHost);
  } else if (parts.http.bind_to_port(kHost, settings.port)) {
    parts.port = settings.port;
  }
  // Covers both ways to fail: a refused fixed port leaves the initial 0, and bind_to_any_port
  // gives -1.
  if (parts.port <= 0) {
    error = fmt::format("the server cannot listen on {}:{}: the port is taken; choose another with --port", kHost,
                        settings.port);
    return nullptr;
  }
  // The reference stays valid when `server` is returned, because Parts lives on the heap and only
  // the pointer to it moves.
  parts.listener = std::thread([&parts] { parts.http.listen_after_bind(); });
  // A stop before the listener runs would be lost, and the listener would never end.
  while (!parts.http.is_running()) std::this_thread::yield();
  return server;
}

GameServer::~GameServer() {
  if (!parts) return;
  // The stop makes listen_after_bind return, and the join waits for that. Destroying a thread that
  // is still joinable would end the whole process.
  parts->http.stop();
  if (parts->listener.joinable()) parts->listener.join();
}

std::optional<HeldWallet> GameServer::WalletOf(std::int64_t uid) const {
  std::optional<HeldWallet> wallet;
  // Inspect holds the handler's lock, so the read falls between requests, not inside one. The
  // `server::` is needed, as the bare name would find this method.
  parts->handler->Inspect([&](Transaction& transaction) { wallet = server::WalletOf(transaction, uid); });
  return wallet;
}

std::vector<std::string> GameServer::AuditBooks() const {
  std::vector<std::string> faults;
  parts->handler->Inspect([&](Transaction& transaction) { faults = server::AuditBooks(transaction); });
  return faults;
}

int GameServer::Port() const { return parts->port; }

std::string GameServer::BaseUrl() const { return fmt::format("http://{}:{}", kHost, parts->port); }

}  // namespace server
