// The front of the request layer: turns an endpoint into its path and hands the request on.
#pragma once

#include <string>

#include "net/http/http_api.h"
#include "net/http/http_server_manager.h"

namespace net::http {

class HttpController {
 public:
  /// Posts `fields` to the endpoint's path. A retry passes the request id of the call it repeats.
  static void RequestData(HttpApi httpApi, const Fields& fields, AnswerAction onResponseData, FailureAction onTimeout,
                          std::string requestId = NewRequestId());
};

}  // namespace net::http
