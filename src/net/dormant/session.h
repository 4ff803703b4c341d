// One TCP connection as its owner sees it: a send queue, received messages and the one close.
#pragma once

#include <memory>
#include <string>

#include "net/dormant/thread_event.h"

namespace net::dormant {

class ISession;
using SessionPtr = std::shared_ptr<ISession>;

class ISession {
 public:
  virtual ~ISession() = default;

  /// Unique among all sessions of the process.
  virtual const std::string& SessionId() const = 0;
  /// True from the connect until the close begins.
  virtual bool IsConnect() const = 0;
  /// The system's descriptor, for reading socket options; -1 once closed.
  virtual int NativeHandle() const = 0;

  /// Queues one message and returns at once. A closed session, or an unframed session given no bytes, drops the
  /// message and returns false.
  virtual bool Send(std::string data) = 0;
  /// Closes the connection. Any number of calls from any threads close it once.
  virtual void Close() = 0;

  /// One complete message; raised on the client's I/O thread.
  ThreadEvent<SessionPtr, const std::string&> OnReceived;
  /// Raised once, after the connection's slot is free again, so that a handler may connect anew.
  ThreadEvent<SessionPtr> OnDisconnected;
};

}  // namespace net::dormant
