// The codes in the header of the server's answers. The client takes every code but the success code as a refusal.
#pragma once

namespace server {

inline constexpr int kSuccessCode = 200;

inline constexpr int kBadInput = 400;     // a field missing, malformed or out of range
inline constexpr int kNotLoggedIn = 401;  // no account, or the cookie does not prove the "uid"
inline constexpr int kForeign = 403;      // a value that names what is not the caller's
inline constexpr int kUnknownEndpoint = 404;
inline constexpr int kTooLarge = 413;
inline constexpr int kCannotAfford = 460;    // the price is more than the account holds
inline constexpr int kLimitReached = 461;    // no tries of that kind are left today, or the item is at its cap
inline constexpr int kAlreadyClaimed = 462;  // a one-time reward that has been taken
inline constexpr int kNotReached = 463;      // a reward or step whose condition is not met yet
inline constexpr int kServerFault = 500;     // the request changed nothing
inline constexpr int kDiskFull = 507;

}  // namespace server
