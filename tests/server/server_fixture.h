// A local server on a free port in a folder of its own, and a plain HTTP client that speaks to it as the game does.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/game_server.h"
#include "temp_folder.h"

namespace server {

class ServerTest : public ::testing::Test {
 protected:
  struct Reply {
    int status = 0;
    std::string text;
    nlohmann::json envelope;
    /// The session cookie the answer sets; empty for none.
    std::string cookie;
    int Code() const { return envelope["header"]["code"].get<int>(); }
  };
  struct Session {
    std::string uid;
    std::string cookie;
  };

  void SetUp() override {
    folder = testing_support::MakeTempFolder("hordefall-server").string();
    Start();
  }
  void TearDown() override {
    server.reset();
    std::filesystem::remove_all(folder);
  }

  void Start() {
    std::string error;
    server = GameServer::Start({.dataFolder = folder,
                                .port = 0,
                                .newestVersion = "1.2.0",
                                .versionType = 1,
                                .veteranOpenId = "device-veteran"},
                               error);
    ASSERT_TRUE(server) << error;
  }

  /// Posts an urlencoded body as it is given, with a session and a request id when they are not empty.
  Reply Post(const std::string& path, const std::string& body, const Session& session = {},
             const std::string& requestId = "") {
    httplib::Client client("127.0.0.1", server->Port());
    httplib::Headers headers;
    if (!session.uid.empty()) headers.emplace("uid", session.uid);
    if (!session.cookie.empty()) headers.emplace("Cookie", "theme=dark; session=" + session.cookie);
    if (!requestId.empty()) headers.emplace("request-id", requestId);
    const httplib::Result result = client.Post(path, headers, body, "application/x-www-form-urlencoded");
    EXPECT_TRUE(result) << path;
    if (!result) return {};
    Reply reply{.status = result->status, .text = result->body};
    reply.envelope = nlohmann::json::parse(result->body, nullptr, false);
    const std::string setCookie = result->get_header_value("Set-Cookie");
    if (setCookie.starts_with("session=")) reply.cookie = setCookie.substr(8, setCookie.find(';') - 8);
    return reply;
  }

  Session Login(const std::string& openId) {
    const Reply reply = Post("/user/visitorLogin", "openId=" + openId);
    EXPECT_EQ(reply.Code(), kSuccessCode) << reply.text;
    return {std::to_string(reply.envelope["body"]["user"]["id"].get<std::int64_t>()), reply.cookie};
  }

  std::string folder;
  std::unique_ptr<GameServer> server;
};

}  // namespace server
