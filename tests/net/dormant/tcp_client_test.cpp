// The TCP client library against a plain socket peer on loopback: framing, the send chain and the one close.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/tcp.h>

#include <thread>

#include "net/dormant/base_packer.h"
#include "net/dormant/length_packer.h"
#include "net/dormant/loopback.h"
#include "net/dormant/net_service.h"
#include "net/dormant/tcp_client.h"

namespace net::dormant {
namespace {

using testing::PlainPeer;
using testing::Waiter;

// Puts the length in front as four bytes, lowest first: a body of 3000 bytes (0x0BB8) starts with
// B8 0B 00 00.
std::string Framed(const std::string& body) {
  std::string head(4, '\0');
  for (int i = 0; i < 4; ++i) head[i] = static_cast<char>((body.size() >> (8 * i)) & 0xFF);
  return head + body;
}

/// Feeds `stream` to a length packer in pieces of the given sizes (the last repeated) and gathers the messages.
std::vector<std::string> Cut(const std::string& stream, std::vector<std::size_t> pieces) {
  LengthPacker packer;
  std::vector<std::string> messages;
  // The piece index stops at the last entry, so {3, 1024} cuts 3 bytes first and then 1024 each
  // time. At the end of the stream substr returns what is left.
  for (std::size_t start = 0, piece = 0; start < stream.size(); piece = std::min(piece + 1, pieces.size() - 1)) {
    const std::string chunk = stream.substr(start, pieces[piece]);
    start += chunk.size();
    // One receive may hold several messages, and ReadBuffer moves the offset past what it used.
    // When a message is incomplete, the packer keeps its part until the next chunk. The data must
    // be copied before Reset, which readies the packer for the next head.
    for (std::size_t offset = 0; offset < chunk.size();) {
      packer.ReadBuffer(chunk, offset);
      if (!packer.IsReadCompleted()) break;
      messages.push_back(*packer.Data());
      packer.Reset(std::nullopt);
    }
  }
  return messages;
}

TEST(LengthPackerTest, MessagesAreJoinedAndSplitAcrossAnyReceives) {
  const std::vector<std::string> bodies{"first", "", std::string(3000, 'x'), "last"};
  std::string stream;
  for (const auto& body : bodies) stream += Framed(body);
  // The cut of 15 bytes takes 9 for "first", 4 for the empty message and 2 of the next head. The
  // empty body matters too: such a message is complete as soon as its head is read.
  const std::vector<std::vector<std::size_t>> cuts{
      {stream.size()},  // all in one receive
      {1},              // a byte a receive: every head arrives in pieces
      {4 + 5 + 4 + 2},  // two whole messages and the head of a third, then the rest
      {3, 1024},
  };
  for (const auto& pieces : cuts) EXPECT_EQ(Cut(stream, pieces), bodies) << "first piece " << pieces.front();
}

TEST(LengthPackerTest, AHeadOutsideTheLimitIsRefusedBeforeTheBodyIsMade) {
  // The first head is the largest 32-bit number, or -1 if read as signed. The second is
  // 0x01000001, or 16777217, in little-endian order and exceeds the limit of 1048576.
  for (const std::string& head : {std::string("\xff\xff\xff\xff", 4), std::string("\x01\x00\x00\x01", 4)}) {
    LengthPacker packer(1 << 20);
    std::size_t offset = 0;
    EXPECT_THROW(packer.ReadBuffer(head, offset), PackerError);
    EXPECT_FALSE(packer.Data().has_value());
  }
}

TEST(PackerTest, AMessageGoesOutInBlocksAndWhatTheSocketLeavesFollows) {
  struct Case {
    bool framed;
    /// What the socket takes of each block offered to it; the last repeats.
    std::vector<std::size_t> taken;
    std::vector<std::size_t> offered;
  };
  // The unframed 3000 bytes go out as 1024, 1024 and 952. Framed they are 3004: after 1024 and 500
  // are taken, 1480 remain, so another full block is offered, and then 456. What the socket did
  // not take is offered again at the start of the next block.
  const std::vector<Case> cases{
      {.framed = false, .taken = {1024}, .offered = {1024, 1024, 952}},
      {.framed = true, .taken = {1024, 500, 1024}, .offered = {1024, 1024, 1024, 456}},
  };
  const std::string body(3000, 'y');
  for (const Case& test : cases) {
    std::unique_ptr<IPacker> packer = test.framed ? std::make_unique<LengthPacker>() : std::make_unique<BasePacker>();
    packer->Reset(body);
    std::array<char, 1024> block;
    std::string sent;
    std::vector<std::size_t> offered;
    // The bound of ten blocks ends the loop if a packer never reports that it is done.
    while (!packer->IsWriteCompleted() && offered.size() < 10) {
      const std::size_t count = packer->WriteBuffer(block);
      std::size_t transferred = std::min(test.taken[std::min(offered.size(), test.taken.size() - 1)], count);
      offered.push_back(count);
      // The bytes are recorded before the confirmation, since ConfirmWriteLength takes the count
      // by reference and uses it up, leaving 0.
      sent.append(block.data(), transferred);
      packer->ConfirmWriteLength(transferred);
      EXPECT_EQ(transferred, 0u);
    }
    EXPECT_EQ(offered, test.offered);
    EXPECT_EQ(sent, test.framed ? Framed(body) : body);
  }
}

/// A client with one connection slot, connected to a plain peer, counting its events.
class TcpClientTest : public ::testing::Test {
 protected:
  void Connect(bool framed) {
    if (framed) client->PackerCreator = [] { return std::make_unique<LengthPacker>(); };
    // The session's handlers are added inside the connect event. Added later from the test thread,
    // they could miss a message or a close that came in between.
    client->OnConnected.Add([this](SessionPtr connected) {
      connected->OnReceived.Add(
          [this](const SessionPtr&, const std::string& bytes) { events.Update([&] { received.push_back(bytes); }); });
      connected->OnDisconnected.Add([this](const SessionPtr&) { events.Update([&] { ++disconnects; }); });
      events.Update([&] {
        session = connected;
        ++connects;
      });
    });
    client->OnConnectFailed.Add([this] { events.Update([&] { ++failures; }); });
    client->Connect("127.0.0.1", peer.Port());
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(events.Until([&] { return connects == 1; }));
  }

  // With a single slot, one that is not given back shows at once: the next connect would have
  // none.
  static SocketOptions OneSlot() {
    SocketOptions options;
    options.MaxConnectionNum = 1;
    return options;
  }

  PlainPeer peer;
  Waiter events;
  SessionPtr session;
  std::vector<std::string> received;
  int connects = 0;
  int disconnects = 0;
  int failures = 0;
  /// Last, so that it goes first: its I/O thread is joined before what its handlers touch.
  std::unique_ptr<TcpClient> client = std::make_unique<TcpClient>(OneSlot());
};

TEST_F(TcpClientTest, FramedMessagesArriveWholeHoweverThePeerSplitsThem) {
  Connect(true);
  // The stream is 7 + 2504 + 4 + 9 = 2524 bytes. The first write ends two bytes into the second
  // head, the next ends within its body, and the rest follows byte by byte.
  const std::string stream = Framed("one") + Framed(std::string(2500, 'z')) + Framed("") + Framed("three");
  peer.Write(stream.substr(0, 9));
  peer.Write(stream.substr(9, 1200));
  for (std::size_t i = 1209; i < stream.size(); ++i) peer.Write(stream.substr(i, 1));
  ASSERT_TRUE(events.Until([&] { return received.size() == 4; }));
  EXPECT_EQ(received, (std::vector<std::string>{"one", std::string(2500, 'z'), "", "three"}));
}

TEST_F(TcpClientTest, SendsFromTwoThreadsGoOutWholeEachInItsOwnOrder) {
  Connect(true);
  constexpr int kEach = 40;
  const auto sender = [&](char tag) {
    // At over 1500 bytes a message does not fit into one block of 1024, so sends that were not
    // kept apart would mix their pieces.
    for (int i = 0; i < kEach; ++i) session->Send(std::string(1500, tag) + std::to_string(i));
  };
  std::thread a(sender, 'a');
  std::thread b(sender, 'b');
  a.join();
  b.join();
  std::map<char, int> next;
  for (int message = 0; message < 2 * kEach; ++message) {
    const std::string head = peer.Read(4);
    ASSERT_EQ(head.size(), 4u);
    // Only the two low bytes of the head are needed, because no message here is longer than 1502
    // bytes.
    const auto size =
        static_cast<std::size_t>(static_cast<unsigned char>(head[0]) | static_cast<unsigned char>(head[1]) << 8);
    const std::string body = peer.Read(size);
    ASSERT_EQ(body.size(), size);
    const char tag = body[0];
    // Messages of the two threads may alternate in any way, but the number at the end must rise by
    // one for each tag.
    EXPECT_EQ(body, std::string(1500, tag) + std::to_string(next[tag]++));
  }
  EXPECT_EQ(next['a'], kEach);
  EXPECT_EQ(next['b'], kEach);
}

TEST_F(TcpClientTest, AnEmptyUnframedMessageAndASendAfterTheCloseAreDropped) {
  Connect(false);
  // The empty message is refused and must not block the queue: the sends after it still reach the
  // peer, as the joined "abcdef" shows.
  EXPECT_FALSE(session->Send(""));
  EXPECT_TRUE(session->Send("abc"));
  EXPECT_FALSE(session->Send(""));
  EXPECT_TRUE(session->Send("def"));
  EXPECT_EQ(peer.Read(6), "abcdef");
  session->Close();
  ASSERT_TRUE(events.Until([&] { return disconnects == 1; }));
  EXPECT_FALSE(session->Send("late"));
  EXPECT_TRUE(peer.SeesClose());
  EXPECT_EQ(client->FreeBlocks(), 2) << "the closed connection gave its blocks back";
  EXPECT_EQ(client->FreeSlots(), 1);
}

TEST_F(TcpClientTest, ConcurrentClosesAndAFailedShutdownCloseOnce) {
  Connect(false);
  // The connection's descriptor now names a file: the socket is gone under the client, and the client's own
  // shutdown of it fails.
  const int file = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(file, 0);
  // dup2 closes the socket behind this number and puts the file in its place. The peer therefore
  // sees the connection end, while the client still holds a descriptor on which shutdown fails.
  ASSERT_GE(::dup2(file, session->NativeHandle()), 0);
  ::close(file);
  ASSERT_NE(::shutdown(session->NativeHandle(), SHUT_RDWR), 0);
  EXPECT_TRUE(peer.SeesClose());
  // Two threads close at the same time, and only one may carry the close out and report it.
  std::thread a([&] { session->Close(); });
  std::thread b([&] { session->Close(); });
  a.join();
  b.join();
  // The wait accepts one event or more. The exact count is checked after the client is destroyed,
  // when a second event would already have been counted.
  ASSERT_TRUE(events.Until([&] { return disconnects >= 1; }));
  EXPECT_EQ(client->FreeSlots(), 1) << "the slot came back despite the failed shutdown";
  client.reset();  // joins the I/O thread: no event can come later
  EXPECT_EQ(disconnects, 1);
}

TEST_F(TcpClientTest, ADisconnectHandlerMayConnectAgainOnTheOnlySlot) {
  Connect(false);
  // The handler runs while the old connection is being closed, so this connect can succeed only if
  // the slot was given back before the event.
  session->OnDisconnected.Add([this](const SessionPtr&) { client->Connect("127.0.0.1", peer.Port()); });
  peer.Drop();
  ASSERT_TRUE(peer.Accept());
  ASSERT_TRUE(events.Until([&] { return connects == 2; }));
  EXPECT_EQ(disconnects, 1);
}

TEST_F(TcpClientTest, KeepAliveProbesAfterFiveIdleSecondsAndThenEverySecond) {
  Connect(false);
  const int handle = session->NativeHandle();
  int on = 0, idle = 0, interval = 0;
  socklen_t size = sizeof(int);
  ::getsockopt(handle, SOL_SOCKET, SO_KEEPALIVE, &on, &size);
  ::getsockopt(handle, IPPROTO_TCP, TCP_KEEPIDLE, &idle, &size);
  ::getsockopt(handle, IPPROTO_TCP, TCP_KEEPINTVL, &interval, &size);
  // The settings are read back from the live socket, so they show what the system applied and not
  // merely what was asked for.
  EXPECT_EQ(on, 1);
  EXPECT_EQ(idle, 5);
  EXPECT_EQ(interval, 1);
}

TEST(TcpClientFailureTest, AConnectToAClosedPortOrNoAddressFailsAndGivesItsSlotBack) {
  const std::uint16_t closedPort = testing::ClosedPort();
  TcpClient client;
  Waiter events;
  int failures = 0;
  client.OnConnectFailed.Add([&] { events.Update([&] { ++failures; }); });
  const int slots = client.FreeSlots();
  // The three addresses fail in different ways: a port where nothing listens, a text that is no
  // address, and an IPv6 address.
  for (const std::string address : {"127.0.0.1", "not an address", "::1"}) {
    const int before = failures;
    client.Connect(address, closedPort);
    // Waits for exactly one further failure per address. The slot must already be free when the
    // event is seen, so that a handler could connect again.
    ASSERT_TRUE(events.Until([&] { return failures == before + 1; })) << address;
    EXPECT_EQ(client.FreeSlots(), slots) << address;
  }
}

}  // namespace
}  // namespace net::dormant
