// Carries out one request, whatever carried it in: finds its endpoint, proves the caller, replays a repeated
// request id, and runs the handler in one transaction that is committed before the answer leaves.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/database.h"
#include "server/server_settings.h"

namespace server {

struct IncomingRequest {
  std::string path;
  std::vector<std::pair<std::string, std::string>> form;
  /// The headers "uid" and "request-id", and the session cookie's value; empty when absent.
  std::string uid;
  std::string requestId;
  std::string cookie;
};

struct OutgoingAnswer {
  /// The HTTP status; the envelope's code says the same.
  int status = 200;
  /// The whole envelope, as JSON text.
  std::string body;
  /// A new session cookie to set; empty for none.
  std::string cookie;
};

class RequestHandler {
 public:
  RequestHandler(std::unique_ptr<Database> database, ServerSettings settings);
  ~RequestHandler();

  /// Safe from any thread: requests are carried out one at a time.
  OutgoingAnswer Handle(const IncomingRequest& request);
  /// Runs `read` between requests in a transaction of its own that is rolled back: the books seen as they stand.
  void Inspect(const std::function<void(Transaction&)>& read);
  /// An answer with only a header, for what never reached a handler (a body too long, a path unknown).
  std::string ErrorEnvelope(int code, const std::string& message) const;

 private:
  OutgoingAnswer Carry(const IncomingRequest& request);

  std::mutex mutex;
  std::unique_ptr<Database> database;
  ServerSettings settings;
};

}  // namespace server
