/*
 * Serves one connection at a time on a background thread: it reads until a whole request parses,
 * records it, then sends the bytes the responder returns. The socket is listening before the
 * constructor returns, so a client may connect at once. The test's thread and the serving thread
 * share the request list under the mutex and the atomic stop flag. Waits for connections and bytes
 * are short polls, so the destructor's join ends soon after the flag is set. The responder runs on
 * the serving thread.
 */
#include "platform/http/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace testing_http {
namespace {

// How often a waiting thread looks at `stopping`.
constexpr int kPollMs = 20;

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Returns nothing while the request is incomplete; Converse then appends more bytes and parses
// again from the start.
std::optional<RawRequest> Parse(const std::string& bytes) {
  const std::size_t headEnd = bytes.find("\r\n\r\n");
  if (headEnd == std::string::npos) return std::nullopt;
  RawRequest request;
  std::size_t lineEnd = bytes.find("\r\n");
  const std::string first = bytes.substr(0, lineEnd);
  const std::size_t space = first.find(' ');
  request.method = first.substr(0, space);
  // For "POST /game/x HTTP/1.1" the spaces are at 4 and 12, so this takes 7 characters from 5:
  // "/game/x".
  request.path = first.substr(space + 1, first.rfind(' ') - space - 1);
  std::size_t length = 0;
  // The last header's line break is the one at headEnd, so the next start lies past it and the
  // loop ends.
  for (std::size_t at = lineEnd + 2; at < headEnd; at = lineEnd + 2) {
    lineEnd = bytes.find("\r\n", at);
    const std::string line = bytes.substr(at, lineEnd - at);
    const std::size_t colon = line.find(':');
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    request.headers.emplace_back(Lower(line.substr(0, colon)), value);
    if (request.headers.back().first == "content-length") length = std::stoul(value);
  }
  // The 4 skips the blank line's bytes. Without a Content-Length the body counts as empty.
  if (bytes.size() < headEnd + 4 + length) return std::nullopt;
  request.body = bytes.substr(headEnd + 4, length);
  return request;
}

}  // namespace

std::string RawRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    // An exact match against lower-case names, so callers must ask in lower case; the first of
    // several equal names wins.
    if (key == name) return value;
  }
  return {};
}

std::string Answer(int status, const std::string& body, const std::string& extraHeaders) {
  // The extra headers run straight into the blank line, so each one must bring its own "\r\n".
  return fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status, body.size(),
                     extraHeaders, body);
}

LoopbackServer::LoopbackServer(Responder responder) : responder(std::move(responder)) {
  listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays zero, which lets the system pick a free one; getsockname then reads it back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener, 8) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("the loopback server cannot listen");
  }
  port = ntohs(address.sin_port);
  thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  stopping = true;
  // Joined before the listener is closed, so the thread never polls a closed descriptor.
  thread.join();
  ::close(listener);
}

std::vector<RawRequest> LoopbackServer::Requests() const {
  const std::lock_guard lock(mutex);
  return requests;
}

void LoopbackServer::Serve() {
  while (!stopping) {
    pollfd waiting{.fd = listener, .events = POLLIN};
    if (::poll(&waiting, 1, kPollMs) <= 0) continue;
    const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Converse(connection);
    ::close(connection);
  }
}

void LoopbackServer::Converse(int connection) {
  std::string bytes;
  std::optional<RawRequest> request;
  while (!stopping && !request) {
    pollfd waiting{.fd = connection, .events = POLLIN};
    if (::poll(&waiting, 1, kPollMs) <= 0) continue;
    char buffer[4096];
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    // The client closed or failed before its request was whole, so nothing is recorded.
    if (got <= 0) return;
    bytes.append(buffer, static_cast<std::size_t>(got));
    request = Parse(bytes);
  }
  if (!request) return;
  {
    // Recorded before the answer goes out, so a test that holds the answer finds its request in
    // the list.
    const std::lock_guard lock(mutex);
    requests.push_back(*request);
  }
  const std::optional<std::string> answer = responder(*request);
  if (!answer) {
    // Silent: the connection stays open until the client gives up or the server stops.
    while (!stopping) {
      pollfd waiting{.fd = connection, .events = POLLIN};
      char ignored = 0;
      if (::poll(&waiting, 1, kPollMs) > 0 && ::recv(connection, &ignored, 1, 0) <= 0) return;
    }
    return;
  }
  ::send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
}

}  // namespace testing_http
