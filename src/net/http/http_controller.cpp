/*
 * Resolves the path with PathOf and queues a post on the shared HttpServerManager, which must be
 * open by then or the call fails.
 */
#include "net/http/http_controller.h"

namespace net::http {

void HttpController::RequestData(HttpApi httpApi, const Fields& fields, AnswerAction onResponseData,
                                 FailureAction onTimeout, std::string requestId) {
  HttpServerManager::Instance().RequestData(PathOf(httpApi), fields, std::move(onResponseData), std::move(onTimeout),
                                            std::move(requestId));
}

}  // namespace net::http
