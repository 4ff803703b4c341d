// The socket.io client against the real server from npm: events, replies, acknowledgements and binary data, and
// the packet layer against mutated packets.
#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "net/dormant/loopback.h"
#include "net/dormant/socket_io_client.h"
#include "net/dormant/socket_io_manager.h"
#include "net/dormant/socket_io_peer.h"

namespace net::dormant {
namespace {

using Args = SocketIOClient::Args;
using testing::SocketIOPeer;

/// Polls the client on this thread until `done`; false when nothing more arrives within the patience.
bool PollUntil(SocketIOClient& client, const std::function<bool()>& done) {
  while (!done()) {
    if (!client.WaitForWork(testing::kPatience)) return false;
    client.Poll();
  }
  return true;
}

class SocketIOClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(peer.Problem(), ""); }
  SocketIOPeer peer;
};

TEST_F(SocketIOClientTest, EmitsWaitForTheConnectAndTheQueryArrivesIntact) {
  const std::string token = "a b&c=d/é?";
  SocketIOClient client(peer.Url(), {.query = {{"token", token}, {"game", "duel"}}});
  std::optional<SocketIOValue> welcome;
  std::optional<Args> reply;
  client.On("whoami", [&](const Args& args) { welcome = args.at(0); });
  client.Emit("whoami");
  client.On("chat", [&](const Args& args) { reply = args; });
  client.Emit("chat", {"hello", 7, SocketIOValue::Object({{"deep", SocketIOValue::Array({true, 2.5, {}})}})});
  client.Connect();
  ASSERT_TRUE(PollUntil(client, [&] { return welcome && reply; }));
  EXPECT_EQ(welcome->Find("token")->text, token);
  EXPECT_EQ(welcome->Find("game")->text, "duel");
  EXPECT_EQ(reply->size(), 3u);
  EXPECT_EQ(reply->at(0).text, "hello");
  EXPECT_EQ(reply->at(1).integer, 7);
  EXPECT_EQ(reply->at(2).Dump(), R"({"deep":[true,2.5,null]})");
}

TEST_F(SocketIOClientTest, BinaryDataTravelsBothWaysInEventsAndAcknowledgements) {
  SocketIOClient client(peer.Url(), {});
  const std::string bytes("\x00\x01\x7f\x80\xff", 5);
  std::optional<SocketIOValue> answer;
  std::optional<Args> acknowledged;
  client.On("bytes", [&](const Args& args) { answer = args.at(0); });
  client.Connect();
  client.Emit("bytes", {SocketIOValue::Binary(bytes)});
  client.Emit("echo", {"label", SocketIOValue::Array({SocketIOValue::Binary(bytes), SocketIOValue::Binary("")})},
              [&](const Args& args) { acknowledged = args; });
  ASSERT_TRUE(PollUntil(client, [&] { return answer && acknowledged; }));
  EXPECT_EQ(answer->Find("size")->integer, 5);
  EXPECT_EQ(*answer->Find("back"), SocketIOValue::Binary(std::string(bytes.rbegin(), bytes.rend())));
  ASSERT_EQ(acknowledged->size(), 2u);
  EXPECT_EQ(acknowledged->at(0).text, "label");
  EXPECT_EQ(acknowledged->at(1), SocketIOValue::Array({SocketIOValue::Binary(bytes), SocketIOValue::Binary("")}));
}

TEST_F(SocketIOClientTest, TheServersGoodbyeIsADisconnectAndAnUnreachableServerAClosedStream) {
  SocketIOClient client(peer.Url(), {});
  std::optional<Args> gone;
  client.Once("disconnect", [&](const Args& args) { gone = args; });
  client.Once("connect", [&](const Args&) { client.Emit("leave"); });
  client.Connect();
  ASSERT_TRUE(PollUntil(client, [&] { return gone.has_value(); }));
  EXPECT_EQ(gone->at(0).text, "io server disconnect");

  const std::uint16_t closedPort = testing::ClosedPort();
  SocketIOClient lost("http://127.0.0.1:" + std::to_string(closedPort) + "/socket.io/", {});
  std::optional<std::string> error;
  lost.On("error", [&](const Args& args) { error = args.at(0).text; });
  lost.Connect();
  ASSERT_TRUE(PollUntil(lost, [&] { return error.has_value(); }));
  EXPECT_NE(error->find("TCP Stream closed"), std::string::npos) << *error;
}

class SocketIOManagerTest : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_EQ(peer.Problem(), "");
    engine::SetLogLevel(engine::LogLevel::Info);
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
      const std::lock_guard lock(mutex);
      lines.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::SetLogSink({});
    engine::SetLogLevel(engine::LogLevel::Warning);
    SceneTest::TearDown();
  }
  /// Runs frames until `done`, the frame's request phase delivering the events.
  bool FramesUntil(SocketIOClient& client, const std::function<bool()>& done) {
    while (!done()) {
      if (!client.WaitForWork(testing::kPatience)) return false;
      Frames(1);
    }
    return true;
  }
  bool Logged(std::string_view text) {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  SocketIOPeer peer;
  std::mutex mutex;
  std::vector<std::string> lines;
};

TEST_F(SocketIOManagerTest, AReplyIsTakenOnceAndASecondInitKeepsTheSocketAndItsHandlers) {
  SocketIOManager& manager = engine::Object::Create("Socket").Add<SocketIOManager>();
  manager.port = peer.Port();
  int connects = 0;
  manager.InitSocketIO({.token = "secret-token", .gameKind = "duel"});
  manager.GetSocketIOEvents()->ConnectAction = [&] { ++connects; };
  const auto first = manager.Socket();
  manager.InitSocket();
  EXPECT_EQ(manager.Socket(), first);
  EXPECT_NE(manager.SocketManager(), first);

  std::vector<std::string> replies;
  manager.SendMsg("chat", [&](const Args& args) { replies.push_back(args.at(0).text); }, {"one"});
  ASSERT_TRUE(FramesUntil(*first, [&] { return replies.size() == 1; }));
  std::optional<std::string> later;
  first->Once("chat", [&](const Args& args) { later = args.at(0).text; });
  first->Emit("chat", {"two"});
  ASSERT_TRUE(FramesUntil(*first, [&] { return later.has_value(); }));
  EXPECT_EQ(replies, std::vector<std::string>{"one"});
  EXPECT_EQ(connects, 1) << "the handlers are bound once";
  EXPECT_TRUE(Logged("OnSystemEvent_Connect"));
  EXPECT_FALSE(Logged("secret-token")) << "the token never reaches the log";
}

TEST(SocketIOPacketTest, PacketsSurviveTheirOwnEncodingWithAttachmentsNamespacesAndIds) {
  const std::vector<SocketIOPacket> packets{
      {.type = SocketIOPacketType::Event, .data = {"move", 1, SocketIOValue::Binary(std::string("\0a", 2))}},
      {.type = SocketIOPacketType::Ack, .nsp = "/room", .id = 12, .data = {SocketIOValue::Object({{"ok", true}})}},
      {.type = SocketIOPacketType::Connect, .data = {SocketIOValue::Object({{"sid", "x"}})}},
      {.type = SocketIOPacketType::Disconnect, .nsp = "/room"},
  };
  for (const SocketIOPacket& packet : packets) {
    SocketIOPacketDecoder decoder;
    const std::vector<std::string> messages = packet.Encode();
    std::optional<SocketIOPacket> decoded = decoder.AddText(messages.front());
    for (std::size_t i = 1; i < messages.size(); ++i) {
      EXPECT_FALSE(decoded) << "a binary packet waits for its attachments";
      decoded = decoder.AddBinary(messages[i]);
    }
    ASSERT_TRUE(decoded) << messages.front();
    EXPECT_EQ(decoded->nsp, packet.nsp);
    EXPECT_EQ(decoded->id, packet.id);
    EXPECT_EQ(decoded->data, packet.data) << messages.front();
  }
}

TEST(SocketIOPacketTest, MutatedPacketsAreRefused) {
  const std::vector<std::string> texts{
      "",
      "7",
      "2",                                                         // an event without its name
      "2[1,2]",                                                    // a name that is no text
      "2[\"a\"",                                                   // cut short
      "3{\"a\":1}",                                                // an ack that is no list
      "5[\"a\"]",                                                  // a binary event without its count
      "599999-[\"a\"]",                                            // too many attachments
      "1{}",                                                       // a disconnect with data
      "2" + std::string(100, '9') + "[\"a\"]",                     // an id too long
      "2[" + std::string(200, '[') + std::string(200, ']') + "]",  // nested too deeply
  };
  for (const std::string& text : texts) {
    SocketIOPacketDecoder decoder;
    EXPECT_THROW(decoder.AddText(text), SocketIOPacketError) << text;
  }
  SocketIOPacketDecoder decoder;
  EXPECT_THROW(decoder.AddBinary("stray"), SocketIOPacketError);
  EXPECT_FALSE(decoder.AddText(R"(51-["a",{"_placeholder":true,"num":3}])"));
  EXPECT_THROW(decoder.AddBinary("x"), SocketIOPacketError) << "a placeholder past the attachments";
}

}  // namespace
}  // namespace net::dormant
