// A TCP link to a game server with reconnect tries: one connection at a time, unframed packets of a 16-bit message
// id and a body. Nothing in the game starts it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "net/dormant/delayed_task.h"
#include "net/dormant/ip_end_point.h"
#include "net/dormant/tcp_client.h"

namespace net::dormant {

class NetService {
 public:
  struct Packet {
    std::uint16_t id = 0;
    std::string body;
  };

  explicit NetService(IpEndPoint endPoint = {"127.0.0.1", 10002});
  /// No reconnect is tried once this begins.
  ~NetService();

  void StartConnect();
  // The notifications of the TCP client; they run on its I/O thread.
  void OnConnectFailed();
  void OnConnected(SessionPtr session);
  void OnReceived(const SessionPtr& session, const std::string& bytes);
  void OnDisconnected(const SessionPtr& session);

  /// The message id (the first two bytes, in the machine's byte order) and the rest; none for fewer than two bytes.
  static std::optional<Packet> SplitPacket(const std::string& bytes);

  bool Active() const;
  /// The connected session, or none.
  SessionPtr Session() const;
  int Attempt() const;

  /// Not used yet: the sequence number of the messages to come.
  std::int32_t messageSeq = 0;
  /// Tries after the first failure.
  int ReconnectTimes = 3;
  /// The wait before each retry, in milliseconds.
  int ReconnectInterval = 200;
  // Parameterless; run on the client's I/O thread.
  std::function<void()> EventConnected;
  std::function<void()> EventDisconnected;
  std::function<void()> EventConnectFailed;
  /// Handlers by message id, for the messages to come; nothing registers one yet.
  std::map<std::int32_t, std::function<void(const std::string&)>> callBackDic;
  IpEndPoint IPEndPoint;

 private:
  static void Run(const std::function<void()>& event);

  mutable std::mutex mutex;
  SessionPtr session;
  int attempt = 0;
  bool active = false;
  bool stopping = false;
  TcpClient client;
  /// Declared after the client, so that it stops first.
  DelayedTask timeOutTask;
};

}  // namespace net::dormant
