// The local server's core over real HTTP: sessions, replayed request ids, strict fields, whole transactions, and
// the folder and database it refuses to touch.
#include <fstream>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "server/endpoint.h"
#include "server/refusal.h"
#include "server/server_fixture.h"

namespace server {
namespace {

// A small bank of the tests' own, so that a write can be counted, refused halfway or thrown out of.
std::int64_t Balance(Call& call) {
  // The table is made on first use inside the call's own transaction, so the tests need no setup
  // step. Both handlers reach the bank through Balance, and Deposit depends on that: its INSERT
  // needs the table to exist already.
  call.transaction.Prepare("CREATE TABLE IF NOT EXISTS test_bank (uid INTEGER PRIMARY KEY, balance INTEGER)").Run();
  Statement row = call.transaction.Prepare("SELECT balance FROM test_bank WHERE uid = ?");
  // An account that has never deposited has no row, and that reads as 0 instead of an error.
  return row.Bind(1, call.uid).Step() ? row.Int(0) : 0;
}

// The amount is checked before anything is written, and the forced failures come after the write,
// so a failing call always has something to undo.
std::string Deposit(Call& call) {
  // Both ends are allowed: 0 and 1000000 pass, while -1 and 1000001 are refused as bad input.
  const std::int64_t amount = call.form.Int64("amount", 0, 1'000'000);
  const std::int64_t balance = Balance(call) + amount;
  call.transaction.Prepare("INSERT OR REPLACE INTO test_bank (uid, balance) VALUES (?, ?)")
      .Bind(1, call.uid)
      .Bind(2, balance)
      .Run();
  // With fail=1 the handler ends in a deliberate refusal carrying kForeign, with fail=2 in an
  // ordinary exception. The two take different ways out of the server, and the new balance must
  // survive neither. Refuse has to leave the handler itself, or fail=1 would fall through to the
  // throw.
  if (call.form.Has("fail")) {
    if (call.form.Int("fail", 1, 2) == 1) Refuse(kForeign, "refused after writing");
    throw std::runtime_error("thrown after writing");
  }
  // The call's time is part of the answer, so comparing whole texts can tell a stored answer from
  // a second run even where the balance would be equal.
  return nlohmann::json{{"balance", balance}, {"at", call.nowMs}}.dump();
}

REGISTER_ENDPOINTS({.name = "testDeposit", .handler = &Deposit},
                   {.name = "testBalance", .handler = [](Call& call) {
                      return nlohmann::json{{"balance", Balance(call)}}.dump();
                    }});

class ServerCoreTest : public ServerTest {
 protected:
  // The balance is read by a separate request, so it shows what earlier calls left in the
  // database, not what a handler saw midway.
  std::int64_t BalanceOf(const Session& session) {
    const Reply reply = Post("/game/testBalance", "", session);
    EXPECT_EQ(reply.Code(), kSuccessCode) << reply.text;
    return reply.envelope["body"]["balance"].get<std::int64_t>();
  }
  // Recent writes may still be only in SQLite's write-ahead log, so the main file alone could miss
  // them. A file that is absent counts as empty.
  std::string DatabaseBytes() const {
    return engine::TryReadFile(folder + "/server.sqlite").value_or("") +
           engine::TryReadFile(folder + "/server.sqlite-wal").value_or("");
  }
};

TEST_F(ServerCoreTest, TheVersionCheckAnswersTheServersSetting) {
  // No session is sent, so this also shows that the version check works before a login.
  const Reply reply = Post("/game/checkVersion", "openId=device-a");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.envelope["header"]["code"], kSuccessCode);
  EXPECT_TRUE(reply.envelope["header"]["time"].is_string());
  // The whole body is compared, so an extra or renamed field fails too. The version and type are
  // those given in ServerTest::Start.
  EXPECT_EQ(reply.envelope["body"],
            nlohmann::json::parse(R"({"version":{"newestVersion":"1.2.0","versionType":1,"versionDesc":""}})"));
}

TEST_F(ServerCoreTest, ALoginMakesOneAccountPerOpenIdAndKeepsNoSecretInTheClear) {
  const Reply first = Post("/user/visitorLogin", "openId=device-secret-a");
  ASSERT_EQ(first.Code(), kSuccessCode) << first.text;
  const nlohmann::json& body = first.envelope["body"];
  for (const char* part : {"wallet", "gameData", "user"}) EXPECT_TRUE(body[part].is_object()) << part;
  EXPECT_EQ(body["gameData"]["levelData"].size(), 1u) << "the unlocked first level has its record";
  EXPECT_FALSE(first.cookie.empty());

  const Session again = Login("device-secret-a");
  const Session other = Login("device-secret-b");
  EXPECT_EQ(again.uid, std::to_string(body["user"]["id"].get<std::int64_t>()));
  EXPECT_NE(again.cookie, first.cookie) << "each login makes a new cookie";
  EXPECT_NE(other.uid, again.uid);

  const std::string bytes = DatabaseBytes();
  // Without this, a wrong file name would give empty bytes and the searches below would pass
  // without checking anything.
  ASSERT_FALSE(bytes.empty());
  // The first cookie is searched for as well, although the second login replaced it, because old
  // values can linger in a database file.
  for (const std::string& secret : {std::string("device-secret-a"), first.cookie, again.cookie}) {
    EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
  }
}

TEST_F(ServerCoreTest, ARepeatedRequestIdGetsTheStoredAnswerAndChangesNothing) {
  const Session session = Login("device-a");
  const Reply first = Post("/game/testDeposit", "amount=5", session, "call-1");
  ASSERT_EQ(first.Code(), kSuccessCode) << first.text;
  const Reply retry = Post("/game/testDeposit", "amount=5", session, "call-1");
  EXPECT_EQ(retry.text, first.text);
  // A second run of the deposit would have made this 10.
  EXPECT_EQ(BalanceOf(session), 5);

  // Only successful answers are kept: a refused call may be sent again and then succeed.
  EXPECT_EQ(Post("/game/testDeposit", "amount=7&fail=1", session, "call-2").Code(), kForeign);
  EXPECT_EQ(Post("/game/testDeposit", "amount=7", session, "call-2").Code(), kSuccessCode);
  // 5 + 7 = 12. Had the refused deposit stayed, the balance would be 19.
  EXPECT_EQ(BalanceOf(session), 12);
  // An id is the caller's own, and belongs to one operation.
  EXPECT_EQ(Post("/game/testDeposit", "amount=1", Login("device-b"), "call-1").Code(), kSuccessCode);
  // The id already belongs to a deposit, so using it for another operation is an error and does
  // not hand back the deposit's answer.
  EXPECT_EQ(Post("/game/testBalance", "", session, "call-1").Code(), kBadInput);
  EXPECT_EQ(Post("/game/testDeposit", "amount=1", session, "bad id!").Code(), kBadInput);
  // The login is never replayed: its answer holds a new cookie.
  const Reply login = Post("/user/visitorLogin", "openId=device-a", {}, "login-1");
  EXPECT_NE(Post("/user/visitorLogin", "openId=device-a", {}, "login-1").cookie, login.cookie);
}

TEST_F(ServerCoreTest, EveryRequestAfterTheLoginMustProveItsUid) {
  const Session mine = Login("device-a");
  const Session theirs = Login("device-b");
  Post("/game/testDeposit", "amount=9", theirs);
  // This copy keeps the first cookie; the login on the next line makes a new one and ends the old
  // one's use.
  const Session stale = mine;
  const Session current = Login("device-a");
  const std::pair<const char*, Session> cases[] = {
      {"no session", {}},
      {"no cookie", {current.uid, ""}},
      {"a wrong cookie", {current.uid, std::string(64, '0')}},
      {"another account's uid", {theirs.uid, current.cookie}},
      {"a uid that is no number", {current.uid + "x", current.cookie}},
      {"a huge uid", {"99999999999999999999", current.cookie}},
      {"the cookie of an earlier login", stale},
  };
  for (const auto& [name, session] : cases) {
    const Reply reply = Post("/game/testDeposit", "amount=1", session);
    // Here the HTTP status carries the code too, not only the envelope's header.
    EXPECT_EQ(reply.status, kNotLoggedIn) << name;
    EXPECT_EQ(reply.Code(), kNotLoggedIn) << name;
    EXPECT_FALSE(reply.envelope.contains("body")) << name;
  }
  EXPECT_EQ(BalanceOf(current), 0);
  EXPECT_EQ(BalanceOf(theirs), 9);
}

TEST_F(ServerCoreTest, BadValuesGetAnErrorEnvelopeAndChangeNothing) {
  const Session session = Login("device-a");
  // The last case has a valid amount and is refused after its write, so the zero balance at the
  // end covers undoing as well as checking.
  const std::pair<std::string, int> cases[] = {
      {"", kBadInput},
      {"amount=", kBadInput},
      {"amount=abc", kBadInput},
      {"amount=-1", kBadInput},
      {"amount=1000001", kBadInput},
      {"amount=99999999999999999999", kBadInput},
      {"amount=1e3", kBadInput},
      {"amount=+5", kBadInput},
      {"amount=5%20", kBadInput},
      {"amount=0x10", kBadInput},
      {"amount=5&amount=6", kBadInput},
      {"amount=5&fail=1", kForeign},
  };
  for (const auto& [form, code] : cases) {
    const Reply reply = Post("/game/testDeposit", form, session);
    EXPECT_EQ(reply.Code(), code) << form;
    EXPECT_FALSE(reply.envelope.contains("body")) << form;
  }
  // The last two are broken UTF-8: C3 must be followed by a continuation byte, which 28 is not,
  // and ED A0 80 encodes a surrogate, which UTF-8 forbids.
  const std::pair<std::string, std::string> texts[] = {
      {"/user/visitorLogin", ""},
      {"/user/visitorLogin", "openId=" + std::string(129, 'a')},
      {"/user/visitorLogin", "openId=a%0Ab"},
      {"/user/visitorLogin", "openId=%C3%28"},
      {"/user/visitorLogin", "openId=%ED%A0%80"},
  };
  for (const auto& [path, form] : texts) EXPECT_EQ(Post(path, form).Code(), kBadInput) << form;
  EXPECT_EQ(Post("/game/noSuchEndpoint", "amount=1", session).Code(), kUnknownEndpoint);
  EXPECT_EQ(Post("/user/testDeposit", "amount=1", session).Code(), kUnknownEndpoint) << "the route is part of it";
  // The amount is valid here, so only the size of the body can cause the refusal.
  EXPECT_EQ(Post("/game/testDeposit", "amount=1&pad=" + std::string(70'000, 'x'), session).Code(), kTooLarge);
  // The fixture's Post cannot send a GET, so this request uses a client of its own.
  httplib::Client client("127.0.0.1", server->Port());
  const httplib::Result get = client.Get("/game/testDeposit");
  ASSERT_TRUE(get);
  EXPECT_EQ(nlohmann::json::parse(get->body)["header"]["code"], kUnknownEndpoint);
  EXPECT_EQ(BalanceOf(session), 0);
}

TEST_F(ServerCoreTest, AHandlerThatFailsAfterWritingLeavesTheDatabaseUntouched) {
  const Session session = Login("device-a");
  ASSERT_EQ(Post("/game/testDeposit", "amount=3", session).Code(), kSuccessCode);
  // Errors gathered so far are drained first, so that the count below belongs to the next call
  // alone.
  engine::TakeErrors();
  const Reply thrown = Post("/game/testDeposit", "amount=4&fail=2", session, "call-9");
  EXPECT_EQ(thrown.Code(), kServerFault);
  EXPECT_EQ(engine::TakeErrors().size(), 1u) << "a fault of the server's code is an engine error";
  EXPECT_EQ(Post("/game/testDeposit", "amount=4&fail=1", session).Code(), kForeign);
  // Only the first deposit counts; either failed one, if kept, would have made this 7.
  EXPECT_EQ(BalanceOf(session), 3);
}

TEST_F(ServerCoreTest, ARestartKeepsAccountsAndSessions) {
  const Session session = Login("device-a");
  ASSERT_EQ(Post("/game/testDeposit", "amount=6", session, "call-1").Code(), kSuccessCode);
  // The old server must go before Start, because a folder serves only one server at a time.
  server.reset();
  Start();
  EXPECT_EQ(BalanceOf(session), 6);
  // The stored answer outlives the restart: running the deposit again would give 12.
  EXPECT_EQ(Post("/game/testDeposit", "amount=6", session, "call-1").envelope["body"]["balance"], 6);
  EXPECT_EQ(Login("device-a").uid, session.uid);
}

TEST_F(ServerCoreTest, WhatTheServerCannotUseIsRefusedWithALineAndLeftAsItIs) {
  std::string error;
  // The fixture's own server is still running on this folder.
  EXPECT_FALSE(GameServer::Start({.dataFolder = folder, .port = 0}, error));
  EXPECT_NE(error.find("another game or server is using the data folder"), std::string::npos) << error;

  // This folder lies beside the fixture's, so TearDown does not remove it and the test has to.
  const std::string otherFolder = folder + "-other";
  // The folder is free, so the port is the only thing in the way.
  EXPECT_FALSE(GameServer::Start({.dataFolder = otherFolder, .port = server->Port()}, error));
  EXPECT_NE(error.find("the port is taken"), std::string::npos) << error;
  server.reset();

  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  const Case cases[] = {
      {"a damaged file", "SQLite format 3" + std::string(1000, '\x7f'), "is damaged"},
      {"not a database at all", std::string(4096, 'z'), "is damaged"},
  };
  for (const Case& test : cases) {
    // Each case starts from an empty folder, so nothing left by the previous start can affect it.
    std::filesystem::remove_all(otherFolder);
    engine::WriteFile(otherFolder + "/server.sqlite", test.bytes);
    EXPECT_FALSE(GameServer::Start({.dataFolder = otherFolder, .port = 0}, error)) << test.name;
    EXPECT_NE(error.find(test.says), std::string::npos) << test.name << ": " << error;
    // The refused file must keep its exact bytes: no repair, no replacement.
    EXPECT_EQ(engine::TryReadFile(otherFolder + "/server.sqlite"), test.bytes) << test.name;
  }

  // Sound files that are not this server's to write.
  const std::pair<const char*, const char*> foreign[] = {
      {"PRAGMA user_version = 99", "written by a newer game"},
      {"CREATE TABLE notes (text TEXT)", "is not a database of this game's server"},
  };
  for (const auto& [sql, says] : foreign) {
    std::filesystem::remove_all(otherFolder);
    std::filesystem::create_directories(otherFolder);
    Database::Open(otherFolder + "/server.sqlite")->Execute(sql);
    // The bytes are taken after the SQL has run and before the server starts, so any difference
    // later comes from the server.
    const std::string before = engine::ReadFile(otherFolder + "/server.sqlite");
    EXPECT_FALSE(GameServer::Start({.dataFolder = otherFolder, .port = 0}, error)) << sql;
    EXPECT_NE(error.find(says), std::string::npos) << error;
    EXPECT_EQ(engine::ReadFile(otherFolder + "/server.sqlite"), before) << sql;
  }
  std::filesystem::remove_all(otherFolder);
}

}  // namespace
}  // namespace server
