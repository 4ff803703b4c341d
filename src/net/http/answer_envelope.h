// The first look at a server answer, before any record is mapped: one JSON object of bounded depth whose "header"
// carries the success code. Anything else goes down the caller's failure path.
#pragma once

#include <optional>
#include <string_view>

#include "net/http/request_failure.h"

namespace net::http {

/// Nothing when `answer` is a successful envelope.
std::optional<RequestFailure> CheckEnvelope(std::string_view answer, int successCode, int maxNesting);

/// How deeply arrays and objects nest in a JSON text; brackets inside strings do not count.
int NestingDepth(std::string_view json);

}  // namespace net::http
