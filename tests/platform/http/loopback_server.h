// A raw HTTP server on loopback for the client's tests: it records what arrives byte for byte and answers whatever
// bytes the test scripts, or nothing at all, so that cut, oversized and silent answers can be staged.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_http {

struct RawRequest {
  std::string method;
  std::string path;
  /// Names in lower case, in the order they came.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  /// Empty when absent.
  std::string Header(const std::string& name) const;
};

/// The bytes to send back, or nothing to stay silent until the server stops.
using Responder = std::function<std::optional<std::string>(const RawRequest&)>;

/// A whole answer with the given status and body, closing the connection after it.
std::string Answer(int status, const std::string& body, const std::string& extraHeaders = "");

class LoopbackServer {
 public:
  explicit LoopbackServer(Responder responder);
  ~LoopbackServer();

  int Port() const { return port; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }
  std::vector<RawRequest> Requests() const;

 private:
  void Serve();
  void Converse(int connection);

  Responder responder;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  mutable std::mutex mutex;
  std::vector<RawRequest> requests;
  std::thread thread;
};

}  // namespace testing_http
