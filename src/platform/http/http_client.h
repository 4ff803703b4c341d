// The device's HTTP client: form posts (and plain GETs) that finish in the background and complete on the main thread,
// polled once a frame. The game's request layer is its one user; tests give it a loopback server.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::http {

/// Names and values in the order they are sent.
using Pairs = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Post, Get };

struct HttpRequest {
  /// http or https only; anything else fails.
  std::string url;
  HttpMethod method = HttpMethod::Post;
  /// Posted as an HTML form of UTF-8 text, in this order. A GET sends none.
  Pairs form;
  Pairs headers;
  int connectTimeoutMs = 2000;
  /// The whole request, answer included: a server that accepts and stays silent ends here.
  int timeoutMs = 15000;
  /// A longer answer fails as `TooLarge`.
  std::size_t maxAnswerBytes = std::size_t{1} << 20;
};

enum class HttpState {
  Finished,  // an answer arrived, whatever its status
  Failed,    // no connection, a cut answer, a refused address or certificate
  TimedOut,
  TooLarge,
  Aborted,
};

struct HttpResponse {
  HttpState state = HttpState::Failed;
  /// The HTTP status; 0 when no answer arrived.
  int status = 0;
  std::string body;
  /// What went wrong, for the log.
  std::string error;
};

class HttpClient {
 public:
  using Completion = std::function<void(HttpResponse)>;

  virtual ~HttpClient() = default;

  /// Starts the request and returns its id. `completion` runs inside a later `Poll`, never inside this call.
  virtual int Send(HttpRequest request, Completion completion) = 0;
  /// The completion still runs, at the next `Poll`, with `Aborted`. An id that is done does nothing.
  virtual void Abort(int id) = 0;
  /// Moves the transfers on and runs the completions of those that ended, in the order they ended. Main thread.
  virtual void Poll() = 0;
  /// Requests whose completion has not run yet.
  virtual int Pending() const = 0;
  /// Blocks until some completion is ready for `Poll`, or none is pending; false when `timeoutMs` ran out first.
  /// Runs no completion. For the test driver, which waits between frames so that a run repeats exactly.
  virtual bool WaitForCompletions(int timeoutMs) = 0;
};

/// The desktop form, over libcurl. Cookies are kept for the client's life; certificates are verified.
std::unique_ptr<HttpClient> OpenDesktopHttpClient();

}  // namespace platform::http
