// Why a request to the game server came to nothing. Every kind takes the caller's failure path; the kind and the
// detail are for the log.
#pragma once

#include <string>

namespace net::http {

enum class FailureKind {
  Unreachable,    // no connection, a cut answer or a refused address
  TimedOut,       // no whole answer within the overall time-out
  TooLarge,       // longer or deeper than the layer accepts
  NotAnEnvelope,  // no JSON object with a header and its code: an error page, say
  Refused,        // an envelope whose code is not the success code
  Aborted,
};

struct RequestFailure {
  FailureKind kind = FailureKind::Unreachable;
  /// The server's code, for `Refused`.
  int code = 0;
  std::string detail;
};

}  // namespace net::http
