// The binary packets around real protocol-buffer messages: the header layout, gzip bodies, dispatch by id, route
// and error code, and mutated packets.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "foundation/utility/gzip_utils.h"
#include "net/dormant/protobuf_packet_helper.h"
#include "net/dormant/vardle_packet_extension.h"
#include "tests/net/dormant/probe_message.pb.h"

namespace net::dormant {
namespace {

using hordefall::probe::Probe;

// Writes the low `width` bytes of the value, highest first. For width 2 the shift runs 8, then 0,
// so 1000 (0x03E8) becomes 03 E8; bits above the width are dropped.
std::string BigEndian(std::uint32_t value, int width) {
  std::string out;
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
  return out;
}

/// A server packet as the server lays it out.
std::string ServerPacket(std::int16_t id, const std::string& route, std::int16_t status, std::uint8_t flag,
                         const std::string& body) {
  // The fields are id (2 bytes), route length (1), route, status (2), flag (1), body length (4)
  // and body. With the route "r" the header is 11 bytes long. A negative id keeps its
  // two's-complement bits, so -5 goes out as FF FB.
  return BigEndian(static_cast<std::uint16_t>(id), 2) + BigEndian(route.size(), 1) + route +
         BigEndian(static_cast<std::uint16_t>(status), 2) + BigEndian(flag, 1) + BigEndian(body.size(), 4) + body;
}

// The values are ones a careless encoding would damage: a negative number, a name beyond ASCII, a
// score that needs more than 32 bits, and a blob that starts with a zero byte and so needs its
// explicit length.
Probe Sample() {
  Probe probe;
  probe.set_id(-42);
  probe.set_name("héros");
  probe.add_scores(1);
  probe.add_scores(1LL << 40);
  probe.set_blob(std::string("\0\xff", 2));
  return probe;
}

class ProtobufPacketTest : public ::testing::Test {
 protected:
  // The tests count lines logged at Info level, so the level is lowered before the sink starts to
  // collect them.
  void SetUp() override {
    engine::SetLogLevel(engine::LogLevel::Info);
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // The sink captures this fixture, so it must be removed before the fixture is destroyed. The
  // level goes back to Warning for the tests that follow.
  void TearDown() override {
    engine::SetLogSink({});
    engine::SetLogLevel(engine::LogLevel::Warning);
  }
  int Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) { return line.starts_with(text); }));
  }

  ProtobufPacketHelper helper;
  std::vector<std::string> lines;
};

TEST_F(ProtobufPacketTest, IdsRunFromOneToAThousandAndRoundAgain) {
  // The counter is static and may already have been advanced by other tests, so the first id is
  // unknown. A run of 1001 ids passes 1000 wherever it starts.
  std::vector<std::int16_t> ids;
  for (int i = 0; i < 1001; ++i) ids.push_back(ProtobufPacketHelper::createMessageId());
  const auto top = std::ranges::find(ids, 1000);
  ASSERT_NE(top, ids.end());
  // The id after 1000 is the next one in the list or, had 1000 been the last drawn, a freshly made
  // one.
  EXPECT_EQ(top + 1 == ids.end() ? ProtobufPacketHelper::createMessageId() : *(top + 1), 1);
  EXPECT_EQ(std::ranges::count(ids, 0), 0);
}

TEST_F(ProtobufPacketTest, AClientPacketIsIdRouteAndSixteenBitLengthBigEndian) {
  const std::optional<std::string> packet = helper.CreatePacketMessage("hero.move", Sample());
  ASSERT_TRUE(packet);
  const std::string body = Sample().SerializeAsString();
  // The casts to unsigned char matter where char is signed: in id 1000 the low byte E8 would
  // otherwise be negative and overwrite the high byte in the OR.
  const auto id = static_cast<std::uint16_t>(static_cast<unsigned char>((*packet)[0]) << 8 |
                                             static_cast<unsigned char>((*packet)[1]));
  // The id depends on earlier calls, so the exact comparison starts after its two bytes. Client
  // packets have a two-byte body length and neither status nor flag, unlike the server's.
  EXPECT_EQ(packet->substr(2), BigEndian(9, 1) + "hero.move" + BigEndian(body.size(), 2) + body);
  EXPECT_GE(id, 1);
  EXPECT_LE(id, 1000);
  // An empty route gives no packet, while a route of 256 characters throws, being one more than
  // the single length byte can express.
  EXPECT_FALSE(helper.CreatePacketMessage("", Sample()));
  EXPECT_THROW(helper.CreatePacketMessage(std::string(256, 'r'), Sample()), engine::Error);
}

TEST_F(ProtobufPacketTest, AnswersEventsAndErrorsReachTheirCallbacksAndGzipBodiesArriveInflated) {
  std::vector<std::string> seen;
  // Makes a callback that notes its tag and the name in the message. The tag is captured by copy
  // because it must outlive this call. The cast to Probe holds because every callback made here is
  // registered with the Probe parser.
  const auto record = [&](const std::string& tag) {
    return [&, tag](const google::protobuf::Message& message) {
      seen.push_back(tag + ":" + static_cast<const Probe&>(message).name());
    };
  };
  // A route first used with no parser takes the one given later.
  helper.CreatePacketMessage("bag.open", Sample());
  const std::optional<std::string> request =
      helper.CreatePacketMessage("bag.open", Sample(), &Probe::default_instance(), record("answer"));
  // The answer has to carry the id of the request, so it is read back from the packet's first two
  // bytes.
  const auto id = static_cast<std::int16_t>(static_cast<unsigned char>((*request)[0]) << 8 |
                                            static_cast<unsigned char>((*request)[1]));
  helper.RegisterEventHandler("world.push", &Probe::default_instance(), record("event"));
  std::vector<std::pair<std::int16_t, std::string>> errors;
  std::vector<std::int16_t> fallbacks;
  helper.RegisterErrorHandler(3, [&](std::int16_t code, const std::string& body) { errors.emplace_back(code, body); });
  helper.RegisterDefaultErrorHandler([&](std::int16_t code) { fallbacks.push_back(code); });

  const std::string body = Sample().SerializeAsString();
  // The first answer arrives compressed and uses up the callback waiting for this id. The second,
  // with the same id, finds none and is only logged as ignored.
  helper.HandlerPacketMessage(ServerPacket(id, "bag.open", 0, 1, game::GZipUtils::GZip(body)));
  helper.HandlerPacketMessage(ServerPacket(id, "bag.open", 0, 0, body));
  // Flag 2 comes with a plain body and is still parsed, so not every nonzero flag means gzip. The
  // next packet shows that a negative id is dispatched as an event, just like id 0.
  helper.HandlerPacketMessage(ServerPacket(0, "world.push", 0, 2, body));
  helper.HandlerPacketMessage(ServerPacket(-5, "world.push", 0, 0, body));
  // Code 3 has its own handler, which receives the body as text. Code 4 has none and falls to the
  // default handler, which gets the code alone.
  helper.HandlerPacketMessage(ServerPacket(0, "bag.open", 3, 0, "why"));
  helper.HandlerPacketMessage(ServerPacket(0, "bag.open", 4, 0, ""));
  helper.HandlerPacketMessage(ServerPacket(0, "unknown", 0, 0, body));
  // A route known without a parser cannot decode what comes for it.
  helper.CreatePacketMessage("no.parser", Sample());
  helper.HandlerPacketMessage(ServerPacket(0, "no.parser", 0, 0, body));
  // An error with a message of its own goes to the default handler even where a handler of its code waits.
  helper.HandlerException("bag.open", 3, "body", "timed out");
  // An exception from a callback must not leave HandlerPacketMessage; its text ends up in the log
  // line checked below.
  helper.RegisterEventHandler("faulty", &Probe::default_instance(),
                              [](const auto&) { throw std::runtime_error("no such bag"); });
  helper.HandlerPacketMessage(ServerPacket(0, "faulty", 0, 0, body));

  EXPECT_EQ(seen, (std::vector<std::string>{"answer:héros", "event:héros", "event:héros"}));
  EXPECT_EQ(Logged("忽略消息回包：bag.open"), 1) << "the answer was taken once";
  EXPECT_EQ(errors, (std::vector<std::pair<std::int16_t, std::string>>{{3, "why"}}));
  EXPECT_EQ(fallbacks, (std::vector<std::int16_t>{4, 3}));
  EXPECT_EQ(Logged("未注册包类型: unknown"), 1);
  EXPECT_EQ(Logged("消息解析错误： no.parser"), 1);
  EXPECT_EQ(Logged("业务回调有问题: faulty, no such bag"), 1);
}

TEST_F(ProtobufPacketTest, MutatedPacketsAreLoggedAndNeverReachACallback) {
  int calls = 0;
  helper.RegisterEventHandler("r", &Probe::default_instance(), [&](const auto&) { ++calls; });
  const std::string body = Sample().SerializeAsString();
  const std::string good = ServerPacket(0, "r", 0, 1, game::GZipUtils::GZip(body));
  std::vector<std::string> packets{
      ServerPacket(0, "r", 0, 0, body) + "x",                                         // more than declared
      ServerPacket(0, "r", 0, 1, "not gzip"),                                         // a flag over no gzip stream
      ServerPacket(0, "r", 0, 1, game::GZipUtils::GZip(std::string(5 << 20, '\0'))),  // grows past the limit
      good.substr(0, 10) + BigEndian(0xFFFFFFFF, 4),                                  // a length far past the limit
      ServerPacket(0, "r", 0, 0, "\xff\xff\xff"),                                     // no protocol-buffer message
  };
  for (std::size_t cut = 1; cut < 10; ++cut) packets.push_back(good.substr(0, cut));  // ends inside the header
  for (const std::string& packet : packets) helper.HandlerPacketMessage(packet);
  // Each bad packet must log exactly one line of either kind: 5 from the table and 9 cut ones make
  // 14.
  EXPECT_EQ(Logged("服务器数据包解析错误!") + Logged("消息解析错误"), static_cast<int>(packets.size()));
  EXPECT_EQ(calls, 0);

  // Flipped bytes anywhere: whatever they make, nothing breaks.
  std::mt19937 random(17);
  // The fixed seed repeats the same mutations on every run. The mask is between 1 and 255, never
  // 0, so the chosen byte really changes. The calls are not counted here, since a changed packet
  // may still be valid.
  for (int i = 0; i < 300; ++i) {
    std::string mutated = good;
    mutated[random() % mutated.size()] ^= static_cast<char>(1 + random() % 255);
    EXPECT_NO_THROW(helper.HandlerPacketMessage(mutated));
  }
}

}  // namespace
}  // namespace net::dormant
