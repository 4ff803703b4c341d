// Compiled as C++17: the WebSocket library's headers are not valid C++20.
#include "net/dormant/web_socket_link.h"

#define ASIO_STANDALONE
#include <thread>
#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

namespace net::dormant {

namespace {
using Endpoint = websocketpp::client<websocketpp::config::asio_client>;
}

// Keeps the WebSocket library's types out of the header, so that files including it need not
// compile them.
struct WebSocketLink::Impl {
  Handlers handlers;
  Endpoint endpoint;
  websocketpp::connection_hdl handle;
  std::thread thread;

  void Send(std::string payload, websocketpp::frame::opcode::value opcode) {
    // The work runs on the connection's thread in the order it was posted. The payload is moved
    // into it because the caller returns before it is sent.
    asio::post(endpoint.get_io_service(), [this, payload = std::move(payload), opcode] {
      websocketpp::lib::error_code ignored;
      // The overload with an error code does not throw, so a message without an open connection is
      // simply dropped.
      endpoint.send(handle, payload, opcode, ignored);
    });
  }
};

WebSocketLink::WebSocketLink(Handlers handlers, std::size_t maxMessageBytes) : impl(std::make_unique<Impl>()) {
  impl->handlers = std::move(handlers);
  Endpoint& endpoint = impl->endpoint;
  // The library's own log would print the address.
  endpoint.clear_access_channels(websocketpp::log::alevel::all);
  endpoint.clear_error_channels(websocketpp::log::elevel::all);
  // Creates the io_service that connections and posted sends use, so it must come before both.
  endpoint.init_asio();
  endpoint.set_max_message_size(maxMessageBytes);
  endpoint.set_message_handler([this](websocketpp::connection_hdl, Endpoint::message_ptr message) {
    if (message->get_opcode() == websocketpp::frame::opcode::binary) {
      impl->handlers.binary(message->get_payload());
    } else {
      impl->handlers.text(message->get_payload());
    }
  });
  endpoint.set_fail_handler([this](websocketpp::connection_hdl handle) {
    websocketpp::lib::error_code error;
    const auto connection = impl->endpoint.get_con_from_hdl(handle, error);
    // If the handle no longer leads to a connection, the reason is the lookup's own error.
    impl->handlers.failed(connection ? connection->get_ec().message() : error.message());
  });
  endpoint.set_close_handler([this](websocketpp::connection_hdl) { impl->handlers.closed(); });
}

WebSocketLink::~WebSocketLink() {
  // Stopping first lets run() return, or the join could wait as long as the connection lives. The
  // join must finish before impl is destroyed, since the handlers use it; the destructor therefore
  // must not run inside a handler.
  impl->endpoint.stop();
  if (impl->thread.joinable()) impl->thread.join();
}

void WebSocketLink::Connect(const std::string& uri) {
  websocketpp::lib::error_code error;
  const auto connection = impl->endpoint.get_connection(uri, error);
  // An address the library rejects is reported on the calling thread before Connect returns, and
  // no thread is started.
  if (error) {
    impl->handlers.failed(error.message());
    return;
  }
  impl->handle = connection->get_handle();
  impl->endpoint.connect(connection);
  // Started last: run() returns when it has no work, so the connect must already be queued, and
  // the handle must be set before the thread uses it.
  impl->thread = std::thread([this] { impl->endpoint.run(); });
}

// Stays true after the connection has closed, because the thread remains joinable until the
// destructor joins it.
bool WebSocketLink::Started() const { return impl->thread.joinable(); }

void WebSocketLink::SendText(std::string text) { impl->Send(std::move(text), websocketpp::frame::opcode::text); }

void WebSocketLink::SendBinary(std::string bytes) { impl->Send(std::move(bytes), websocketpp::frame::opcode::binary); }

void WebSocketLink::Close() {
  // Posted like the sends, so messages queued earlier go out ahead of the close.
  asio::post(impl->endpoint.get_io_service(), [this] {
    websocketpp::lib::error_code ignored;
    impl->endpoint.close(impl->handle, websocketpp::close::status::normal, "", ignored);
  });
}

}  // namespace net::dormant
