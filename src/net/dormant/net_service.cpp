/*
 * Keeps one session to a server and retries after a failed or lost connection. The client's
 * notifications drive it: a failure schedules another `Connect` through the delayed task, a
 * success stores the session and sets the count of tries back, and a disconnect joins the failure
 * path. The mutex guards the session, the count and the flags; events run outside it, so their
 * handlers can call the getters.
 */
#include "net/dormant/net_service.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace net::dormant {

namespace {
SocketOptions OneConnection() {
  SocketOptions options;
  options.MaxConnectionNum = 1;
  return options;
}
}  // namespace

NetService::NetService(IpEndPoint endPoint) : IPEndPoint(std::move(endPoint)), client(OneConnection()) {
  client.OnConnected.Add([this](SessionPtr connected) { OnConnected(std::move(connected)); });
  client.OnConnectFailed.Add([this] { OnConnectFailed(); });
}

NetService::~NetService() {
  const std::lock_guard lock(mutex);
  // The lock ends with this body, before the members are destroyed, so a notification still
  // running can take it, see the flag and return.
  stopping = true;
}

void NetService::Run(const std::function<void()>& event) {
  if (event) engine::Guard(event);
}

void NetService::StartConnect() {
  engine::LogInfo("socket 开始连接");
  {
    const std::lock_guard lock(mutex);
    active = true;
    attempt = 0;
  }
  client.Connect(IPEndPoint);
}

void NetService::OnConnectFailed() {
  engine::LogInfo("连接失败");
  std::unique_lock lock(mutex);
  if (stopping) return;
  if (session) {
    engine::LogInfo("已有成功连接");
    return;
  }
  // With `ReconnectTimes` at 3, the first three failures each schedule a retry and the fourth
  // gives up, four connection attempts in all.
  if (attempt >= ReconnectTimes) {
    active = false;
    // The mutex is not recursive: a handler calling `Active` or `Session` would block if it were
    // still held.
    lock.unlock();
    Run(EventConnectFailed);
    return;
  }
  ++attempt;
  engine::LogInfo(fmt::format("尝试第 {} 次连接", attempt));
  timeOutTask.Start(std::chrono::milliseconds(ReconnectInterval), [this] { client.Connect(IPEndPoint); });
}

void NetService::OnConnected(SessionPtr connected) {
  engine::LogInfo("socket 连接成功!");
  // Subscribed before the session is stored, so whoever gets it from `Session` finds the handlers
  // in place.
  connected->OnReceived.Add([this](const SessionPtr& from, const std::string& bytes) { OnReceived(from, bytes); });
  connected->OnDisconnected.Add([this](const SessionPtr& gone) { OnDisconnected(gone); });
  SessionPtr old;
  {
    const std::lock_guard lock(mutex);
    if (stopping) return connected->Close();
    attempt = 0;
    timeOutTask.Cancel();
    // The new session is in place before the old one closes. The old one's disconnect then finds
    // another session stored, leaves it alone and starts no retry.
    old = std::exchange(session, std::move(connected));
  }
  if (old) {
    engine::LogInfo("旧 session 非空，关闭旧连接");
    old->Close();
  }
  Run(EventConnected);
}

void NetService::OnReceived(const SessionPtr&, const std::string& bytes) {
  if (!SplitPacket(bytes)) engine::LogWarning(fmt::format("a TCP packet of {} bytes has no message id", bytes.size()));
}

std::optional<NetService::Packet> NetService::SplitPacket(const std::string& bytes) {
  if (bytes.size() < sizeof(std::uint16_t)) return std::nullopt;
  Packet packet;
  // Copied rather than read through a cast pointer, which avoids alignment trouble. A packet of
  // exactly two bytes gives an empty body.
  std::memcpy(&packet.id, bytes.data(), sizeof packet.id);
  packet.body = bytes.substr(sizeof packet.id);
  return packet;
}

void NetService::OnDisconnected(const SessionPtr& gone) {
  engine::LogInfo("连接已经断开");
  {
    const std::lock_guard lock(mutex);
    if (stopping) return;
    // A late notice from a replaced session must not clear the current one.
    if (session == gone) session.reset();
  }
  Run(EventDisconnected);
  // Uses the same retries as a failed connect; since `OnConnected` set the count to 0, a lost
  // connection gets the full number.
  OnConnectFailed();
}

bool NetService::Active() const {
  const std::lock_guard lock(mutex);
  return active;
}

SessionPtr NetService::Session() const {
  const std::lock_guard lock(mutex);
  return session;
}

int NetService::Attempt() const {
  const std::lock_guard lock(mutex);
  return attempt;
}

}  // namespace net::dormant
