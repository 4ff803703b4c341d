// The TCP client service's reconnect tries, its packet split and the escape helper.
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "net/dormant/loopback.h"
#include "net/dormant/net_service.h"
#include "net/dormant/unicode_ex.h"

namespace net::dormant {
namespace {

using testing::PlainPeer;
using testing::Waiter;

/// A service with no wait between tries, counting its events.
struct Service {
  explicit Service(std::uint16_t port) : service(IpEndPoint{"127.0.0.1", port}) {
    service.ReconnectInterval = 0;
    // The callbacks change their counters inside events.Update, and the tests read them through
    // events.Until on the same Waiter, so a waiting test is told of each change.
    service.EventConnected = [this] { events.Update([&] { ++connects; }); };
    service.EventDisconnected = [this] { events.Update([&] { ++disconnects; }); };
    service.EventConnectFailed = [this] { events.Update([&] { ++failures; }); };
  }
  Waiter events;
  int connects = 0;
  int disconnects = 0;
  int failures = 0;
  // Declared last so that it is destroyed first: its callbacks capture this object and use the
  // Waiter and the counters above.
  NetService service;
};

TEST(NetServiceTest, AFailingServerGetsTheFirstTryAndThreeRetriesThenOneFailure) {
  const std::uint16_t closedPort = testing::ClosedPort();
  Service link(closedPort);
  link.service.StartConnect();
  ASSERT_TRUE(link.events.Until([&] { return link.failures == 1; }));
  EXPECT_FALSE(link.service.Active());
  // Attempt counts the retries and not the first try, so four tries in all leave it at 3.
  EXPECT_EQ(link.service.Attempt(), 3);
  EXPECT_EQ(link.connects, 0);
}

TEST(NetServiceTest, ALostConnectionIsTriedAgainOnItsOneSlotAndAHeldOneIgnoresFailures) {
  PlainPeer peer;
  Service link(peer.Port());
  link.service.StartConnect();
  ASSERT_TRUE(peer.Accept());
  ASSERT_TRUE(link.events.Until([&] { return link.connects == 1; }));
  link.service.OnConnectFailed();
  EXPECT_TRUE(link.service.Session()) << "a failure report with a session held changes nothing";
  EXPECT_EQ(link.service.Attempt(), 0);

  // StartConnect is not called again here. The second Accept succeeds only because the service
  // dials again by itself after the drop.
  peer.Drop();
  ASSERT_TRUE(peer.Accept());
  ASSERT_TRUE(link.events.Until([&] { return link.connects == 2; }));
  EXPECT_EQ(link.disconnects, 1);
  EXPECT_TRUE(link.service.Active());
  EXPECT_EQ(link.failures, 0);
}

TEST(NetServiceTest, APacketSplitsIntoItsIdAndBody) {
  std::uint16_t id = 0x1234;
  // The two bytes are copied from memory, so the id is in the byte order of the host, unlike the
  // big-endian ids of the protobuf packets.
  std::string bytes(reinterpret_cast<const char*>(&id), 2);
  const auto packet = NetService::SplitPacket(bytes + "body");
  ASSERT_TRUE(packet);
  EXPECT_EQ(packet->id, 0x1234);
  EXPECT_EQ(packet->body, "body");
  // One byte is too short for the two-byte id, so there is no packet to return.
  EXPECT_FALSE(NetService::SplitPacket("x"));
}

TEST(UnicodeExTest, CompleteEscapesBecomeCharactersAndTheRestIsCopied) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"\\u0041b", "Ab"},
      {"x\\u4e2D!", "x\xe4\xb8\xad!"},
      {"ab\\u004", "ab\\u004"},                          // cut short at the end
      {"\\u00g1z", "\\u00g1z"},                          // a digit that is no hexadecimal one
      {"\\u0", "\\u0"},                                  // three characters or fewer stay
      {"\\ud83d\\ude00.", "\xf0\x9f\x98\x80."},          // a surrogate pair is one character
      {"\\ud83dx\\ude00", "\xef\xbf\xbdx\xef\xbf\xbd"},  // halves apart are no character
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(UnicodeEx::UnEscape(text), expected) << text;
  EXPECT_FALSE(UnicodeEx::UnEscape(std::nullopt));
  // Four digits are read from the given offset, in either case: 00aF is 0xAF. Unlike UnEscape,
  // which copies a bad escape as it stands, this call throws on a digit that is not hexadecimal.
  EXPECT_EQ(UnicodeEx::UnEscapeToChar("00aF", 0), U'\u00af');
  EXPECT_THROW(UnicodeEx::UnEscapeToChar("12x4", 0), engine::Error);
}

}  // namespace
}  // namespace net::dormant
