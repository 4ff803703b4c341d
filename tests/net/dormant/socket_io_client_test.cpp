// The socket.io client against the real server from npm: events, replies, acknowledgements both ways, binary data,
// goodbyes and the heartbeat, and the packet layer against mutated packets.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "net/dormant/loopback.h"
#include "net/dormant/socket_io_client.h"
#include "net/dormant/socket_io_manager.h"
#include "net/dormant/socket_io_peer.h"
#include "net/dormant/socket_io_test.h"

namespace net::dormant {
namespace {

using Args = SocketIOClient::Args;
using testing::SocketIOPeer;

/// Polls the client on this thread until `done`; false when nothing more arrives within the patience.
bool PollUntil(SocketIOClient& client, const std::function<bool()>& done) {
  // The condition is tested before each wait, so one that already holds returns at once. The
  // patience starts anew with every piece of work: it limits the silence between arrivals, not the
  // total time.
  while (!done()) {
    if (!client.WaitForWork(testing::kPatience)) return false;
    client.Poll();
  }
  return true;
}

class SocketIOClientTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so a machine without the server reports the
  // peer's own message instead of a row of time-outs.
  void SetUp() override { ASSERT_EQ(peer.Problem(), ""); }
  SocketIOPeer peer;
};

TEST_F(SocketIOClientTest, EmitsWaitForTheConnectAndTheQueryArrivesIntact) {
  // Space, &, =, / and ? have a meaning in a URL and é is not ASCII, so the token arrives whole
  // only if the client escapes it.
  const std::string token = "a b&c=d/é?";
  SocketIOClient client(peer.Url(), {.query = {{"token", token}, {"game", "duel"}}});
  std::optional<SocketIOValue> welcome;
  std::optional<Args> reply;
  client.On("whoami", [&](const Args& args) { welcome = args.at(0); });
  // Nothing is connected yet, so both emits have to be kept and sent after the connect. The chat
  // handler may be added after the first emit, as no event is delivered before PollUntil runs.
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
  // The nested value comes back with its types intact: a boolean, a fraction, and the empty
  // SocketIOValue as null.
  EXPECT_EQ(reply->at(2).Dump(), R"({"deep":[true,2.5,null]})");
}

TEST_F(SocketIOClientTest, BinaryDataTravelsBothWaysInEventsAndAcknowledgements) {
  SocketIOClient client(peer.Url(), {});
  // The length is given because the first byte is zero and would end a plain C string. The bytes
  // 80 and FF are not valid UTF-8, so they would not survive being sent as text.
  const std::string bytes("\x00\x01\x7f\x80\xff", 5);
  std::optional<SocketIOValue> answer;
  std::optional<Args> acknowledged;
  client.On("bytes", [&](const Args& args) { answer = args.at(0); });
  client.Connect();
  client.Emit("bytes", {SocketIOValue::Binary(bytes)});
  // The second attachment is empty and must still keep its place in the array. This emit carries a
  // callback, so the answer comes as an acknowledgement and not as an event.
  client.Emit("echo", {"label", SocketIOValue::Array({SocketIOValue::Binary(bytes), SocketIOValue::Binary("")})},
              [&](const Args& args) { acknowledged = args; });
  ASSERT_TRUE(PollUntil(client, [&] { return answer && acknowledged; }));
  EXPECT_EQ(answer->Find("size")->integer, 5);
  // The server sends the bytes back reversed, so the expected value is built from the reverse
  // iterators; a copy of what was sent would not match.
  EXPECT_EQ(*answer->Find("back"), SocketIOValue::Binary(std::string(bytes.rbegin(), bytes.rend())));
  ASSERT_EQ(acknowledged->size(), 2u);
  EXPECT_EQ(acknowledged->at(0).text, "label");
  EXPECT_EQ(acknowledged->at(1), SocketIOValue::Array({SocketIOValue::Binary(bytes), SocketIOValue::Binary("")}));
}

TEST_F(SocketIOClientTest, EitherSidesGoodbyeIsOneDisconnectAndAnUnreachableServerAClosedStream) {
  struct Case {
    bool serverLeaves;
    const char* reason;
  };
  // Both directions run through the same checks, and only the reason text differs. Each case uses
  // a client of its own, so nothing is left over from the one before.
  for (const Case& test : {Case{true, "io server disconnect"}, Case{false, "io client disconnect"}}) {
    SocketIOClient client(peer.Url(), {});
    std::vector<std::string> reasons;
    int packets = 0;
    client.On("disconnect", [&](const Args& args) { reasons.push_back(args.at(0).text); });
    // Handlers for a packet type are separate from those for a named event. A disconnect the
    // client starts itself, without a packet from the server, must reach both as well.
    client.OnPacket(SocketIOPacketType::Disconnect, [&](const SocketIOPacket&) { ++packets; });
    client.Once("connect", [&](const Args&) { test.serverLeaves ? client.Emit("leave") : client.Disconnect(); });
    client.Connect();
    ASSERT_TRUE(PollUntil(client, [&] { return !reasons.empty(); })) << test.reason;
    // Whatever else the link says as it goes down arrives within the patience.
    client.WaitForWork(std::chrono::milliseconds(100));
    // The loop above stopped at the first reason. This extra wait and poll would deliver a second
    // one, which the exact comparison below would then catch.
    client.Poll();
    EXPECT_EQ(reasons, std::vector<std::string>{test.reason});
    EXPECT_EQ(packets, 1) << test.reason << ": the packet type's handlers hear it too";
    EXPECT_FALSE(client.Connected());
  }

  const std::uint16_t closedPort = testing::ClosedPort();
  SocketIOClient lost("http://127.0.0.1:" + std::to_string(closedPort) + "/socket.io/", {});
  std::optional<std::string> error;
  lost.On("error", [&](const Args& args) { error = args.at(0).text; });
  lost.Connect();
  ASSERT_TRUE(PollUntil(lost, [&] { return error.has_value(); }));
  // Only part of the message is compared, as the rest may carry details of the failure.
  EXPECT_NE(error->find("TCP Stream closed"), std::string::npos) << *error;
}

TEST_F(SocketIOClientTest, AnEventThatAsksIsAnsweredByItsHandlerOrWithNothing) {
  SocketIOClient client(peer.Url(), {});
  // The list a handler returns becomes the arguments of the acknowledgement: "why" is answered
  // with "why!" and 2.
  client.Answer("question", [](const Args& args) { return Args{args.at(0).text + "!", 2}; });
  client.Answer("blob", [](const Args&) { return Args{SocketIOValue::Binary(std::string("\0\xfe", 2))}; });
  std::map<std::string, Args> answered;
  // The server reports each acknowledgement with the name of the asked event first and the answer
  // after it. For the question that is "question", "why!", 2, which is stored as "why!", 2 under
  // "question". Keyed by name, the three may arrive in any order.
  client.On("answered", [&](const Args& args) { answered[args.at(0).text] = Args(args.begin() + 1, args.end()); });
  client.Connect();
  client.Emit("ask", {"question", "why"});
  client.Emit("ask", {"blob"});
  client.Emit("ask", {"nobody", 1});
  // The event "nobody" has no handler, so its entry exists only if the client acknowledges it too;
  // without that the wait would fail.
  ASSERT_TRUE(PollUntil(client, [&] { return answered.size() == 3; }));
  EXPECT_EQ(answered["question"], (Args{"why!", 2}));
  EXPECT_EQ(answered["blob"], Args{SocketIOValue::Binary(std::string("\0\xfe", 2))});
  EXPECT_EQ(answered["nobody"], Args{}) << "an asking event with no answer is acknowledged all the same";
}

TEST_F(SocketIOClientTest, AnotherNamespacesPacketIsIgnoredAndABadOneIsAnErrorTheLinkOutlives) {
  SocketIOClient client(peer.Url(), {});
  std::vector<std::string> heard;
  std::vector<std::string> errors;
  client.On("stray", [&](const Args&) { heard.push_back("stray"); });
  client.On("after", [&](const Args&) { heard.push_back("after"); });
  client.On("error", [&](const Args& args) { errors.push_back(args.at(0).text); });
  client.Connect();
  // The digit 2 marks an event. The first text belongs to the namespace /elsewhere, the second has
  // a number where the event name belongs, and the third is sound.
  client.Emit("raw", {"2/elsewhere,[\"stray\"]", "2[1,2]", "2[\"after\"]"});
  // The sound packet is last, so once it is heard the two before it have been dealt with and the
  // counts below are final.
  ASSERT_TRUE(PollUntil(client, [&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<std::string>{"after"});
  // Only the malformed packet counts as an error; the one for the other namespace is dropped
  // without a word.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad packet"), std::string::npos) << errors[0];
  EXPECT_TRUE(client.Connected());
}

TEST(SocketIOHeartbeatTest, AServerSilentPastItsPingIntervalAndTimeOutIsGone) {
  // The clock is moved by hand, so deadlines minutes away are reached without waiting. It is
  // atomic so that the client may read it from another thread.
  std::atomic<std::int64_t> now = 0;
  const auto clock = [&] { return now.load(); };
  // Connects and waits for the connect event. The handler refers to a local variable that is gone
  // after the return, so it is added with Once and not On.
  const auto connected = [](SocketIOClient& client) {
    bool up = false;
    client.Once("connect", [&](const Args&) { up = true; });
    client.Connect();
    return PollUntil(client, [&] { return up; });
  };

  // Pinged every 50 ms: each ping moves the deadline on from when it came.
  SocketIOPeer chatty(50, 20000);
  ASSERT_EQ(chatty.Problem(), "");
  SocketIOClient heard(chatty.Url(), {.clock = clock});
  ASSERT_TRUE(connected(heard));
  // The handshake at time 0 sets the deadline to 50 + 20000 = 20050. A ping taken at 1000 moves it
  // to 21050.
  now = 1000;
  bool pinged = false;
  heard.On("ping", [&](const Args&) { pinged = true; });
  ASSERT_TRUE(PollUntil(heard, [&] { return pinged; }));
  // 20051 lies past the first deadline and before the second, so the link stays up only if the
  // ping was counted.
  now = 50 + 20000 + 1;
  heard.Poll();
  EXPECT_TRUE(heard.Connected()) << "past the handshake's deadline, but not past the ping's";

  // Pinged every minute: the test is long over before the first, so the server is silent.
  SocketIOPeer silent(60000, 1000);
  ASSERT_EQ(silent.Problem(), "");
  now = 0;
  SocketIOClient client(silent.Url(), {.clock = clock});
  std::vector<std::string> said;
  client.On("error", [&](const Args& args) { said.push_back(args.at(0).text); });
  client.On("disconnect", [&](const Args& args) { said.push_back(args.at(0).text); });
  ASSERT_TRUE(connected(client));
  // The handshake was at 0, so the deadline is 61000. The comparison is strict: at 61000 the link
  // still holds, and at 61001 it is dropped.
  now = 60000 + 1000;
  client.Poll();
  EXPECT_TRUE(client.Connected()) << "the deadline itself still counts";
  now = 60000 + 1000 + 1;
  client.Poll();
  EXPECT_FALSE(client.Connected());
  // The order is part of the check: the error is told first and the disconnect with its reason
  // after it.
  EXPECT_EQ(said, (std::vector<std::string>{"TCP Stream closed: the server went silent", "ping timeout"}));
  now = 1000000;
  client.WaitForWork(std::chrono::milliseconds(100));
  client.Poll();
  EXPECT_EQ(said.size(), 2u) << "a dropped link says nothing more";
}

class SocketIOManagerTest : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_EQ(peer.Problem(), "");
    engine::SetLogLevel(engine::LogLevel::Info);
    // Log lines may come from other threads than the test's, so the sink and Logged take the same
    // mutex around the list.
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
      const std::lock_guard lock(mutex);
      lines.emplace_back(line);
    });
  }
  // Undoes SetUp in reverse: the sink, which refers to this fixture, goes before the scene is
  // taken down.
  void TearDown() override {
    engine::SetLogSink({});
    engine::SetLogLevel(engine::LogLevel::Warning);
    SceneTest::TearDown();
  }
  /// Runs frames until `done`, the frame's request phase delivering the events.
  bool FramesUntil(SocketIOClient& client, const std::function<bool()>& done) {
    // The test does not poll the client itself. It waits until there is work and then runs one
    // frame, which delivers it the way a running scene would.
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

  /// A manager that connects to `port`, counting its connects.
  SocketIOManager& Connect(std::uint16_t port, const std::string& token) {
    // The port must be set before InitSocketIO, which starts the connection. ConnectAction can be
    // set afterwards because events are delivered only in a frame, and none runs in between.
    SocketIOManager& manager = engine::Object::Create("Socket").Add<SocketIOManager>();
    manager.port = port;
    manager.InitSocketIO({.token = token, .gameKind = "duel"});
    manager.GetSocketIOEvents()->ConnectAction = [this] { ++connects; };
    return manager;
  }

  SocketIOPeer peer;
  std::mutex mutex;
  std::vector<std::string> lines;
  int connects = 0;
};

TEST_F(SocketIOManagerTest, AReplyIsTakenOnceAndASecondInitKeepsTheSocketAndItsHandlers) {
  SocketIOManager& manager = Connect(peer.Port(), "secret-token");
  const auto first = manager.Socket();
  // A second InitSocket makes a new client, seen through SocketManager, while Socket still returns
  // the first one with its handlers.
  manager.InitSocket();
  EXPECT_EQ(manager.Socket(), first);
  EXPECT_NE(manager.SocketManager(), first);

  std::vector<std::string> replies;
  // The callback given to SendMsg serves a single reply. The second chat message below is answered
  // under the same event name, but must reach only the handler added with Once.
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

TEST_F(SocketIOManagerTest, AReconnectMovesTheSocketAndItsHandlersToTheNewClient) {
  SocketIOManager& manager = Connect(peer.Port(), "t");
  ASSERT_TRUE(FramesUntil(*manager.Socket(), [&] { return connects == 1; }));
  // Unlike a second InitSocket, a reconnect replaces the socket too, so Socket and SocketManager
  // are the same client again.
  manager.ReConnectServer();
  EXPECT_EQ(manager.Socket(), manager.SocketManager());
  std::optional<std::string> reply;
  manager.SendMsg("chat", [&](const Args& args) { reply = args.at(0).text; }, {"again"});
  // Socket is asked for again, as the earlier client is no longer the current one. A count of 2
  // shows that ConnectAction moved over to the new client.
  ASSERT_TRUE(FramesUntil(*manager.Socket(), [&] { return connects == 2 && reply; }));
  EXPECT_EQ(*reply, "again");
}

TEST_F(SocketIOManagerTest, AnUnreachableServerTellsThePlayersLogItCannotConnect) {
  SocketIOManager& manager = Connect(testing::ClosedPort(), "secret-token");
  // Waits for the error line itself, so the other lines are searched for only after the failure
  // has been handled.
  ASSERT_TRUE(FramesUntil(*manager.Socket(), [&] { return Logged("OnSystemEvent_Error："); }));
  EXPECT_TRUE(Logged("无法连接服务器"));
  EXPECT_TRUE(Logged("OnSystemEvent_Error：TCP Stream closed"));
  EXPECT_FALSE(Logged("secret-token"));
}

TEST_F(SocketIOManagerTest, TheTestComponentSaysItsLineBeforeTheConnectAndLogsTheAnswer) {
  SocketIOTest& probe = engine::Object::Create("Probe").Add<SocketIOTest>();
  // The address is set before the first frame; after that frame the component already has its
  // socket.
  probe.host = peer.Url();
  Frames(1);
  ASSERT_TRUE(probe.Socket());
  ASSERT_TRUE(FramesUntil(*probe.Socket(), [&] { return Logged("heard hello from the client"); }));
  EXPECT_TRUE(Logged("连接上"));
}

TEST(SocketIOPacketTest, PacketsSurviveTheirOwnEncodingWithAttachmentsNamespacesAndIds) {
  const std::vector<SocketIOPacket> packets{
      {.type = SocketIOPacketType::Event, .data = {"move", 1, SocketIOValue::Binary(std::string("\0a", 2))}},
      {.type = SocketIOPacketType::Ack, .nsp = "/room", .id = 12, .data = {SocketIOValue::Object({{"ok", true}})}},
      {.type = SocketIOPacketType::Connect, .data = {SocketIOValue::Object({{"sid", "x"}})}},
      {.type = SocketIOPacketType::Disconnect, .nsp = "/room"},
  };
  // Encode returns the text message first and then one message per attachment, so the first packet
  // gives two and the others one. The decoder returns nothing until the last attachment is in.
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
  // Each text gets a fresh decoder, so that a refusal cannot come from what an earlier text left
  // behind.
  for (const std::string& text : texts) {
    SocketIOPacketDecoder decoder;
    EXPECT_THROW(decoder.AddText(text), SocketIOPacketError) << text;
  }
  SocketIOPacketDecoder decoder;
  // A binary message with no packet waiting for attachments is refused.
  EXPECT_THROW(decoder.AddBinary("stray"), SocketIOPacketError);
  // 51- announces a binary event with one attachment, so the only valid index is 0. The text is
  // accepted and waits; the placeholder with index 3 is refused when the attachment arrives and
  // the packet is put together.
  EXPECT_FALSE(decoder.AddText(R"(51-["a",{"_placeholder":true,"num":3}])"));
  EXPECT_THROW(decoder.AddBinary("x"), SocketIOPacketError) << "a placeholder past the attachments";
}

}  // namespace
}  // namespace net::dormant
