// The gateway against a scripted server on a real socket: every answer is a successful envelope with a body that
// fits every record, unless the test scripts another for a path. A canvas takes the failure notices.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/services/services_fixture.h"
#include "net/account/account_manager.h"
#include "net/http/http_server_manager.h"
#include "net/http/server_tip_panel.h"
#include "platform/http/loopback_server.h"

namespace game::testing {

inline constexpr int kSuccess = 200;

inline std::string Envelope(const std::string& body, int code = kSuccess) {
  return R"({"header":{"code":)" + std::to_string(code) + R"(,"msg":"","time":"0"},"body":)" + body + "}";
}

/// A body every record maps onto and every handler finds complete.
inline const std::string kFullBody = R"({"reward":{"gold":5,"backpack":[]},"version":{"newestVersion":"1"},
  "user":{"id":77},"complex":{"gold":0},"artifact":[],"energy":30,"levelInt":1,"signIn":{"signInNum":1}})";

class AccountTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    net::http::HttpServerManager::Uid.clear();
    TabManager::ThreadLoad({});
    canvas = &MakeCanvas();
    engine::Object::Create("EventSystem");
    server = std::make_unique<testing_http::LoopbackServer>([this](const testing_http::RawRequest& request) {
      std::lock_guard hold(mutex);
      const auto scripted = answers.find(request.path);
      return scripted != answers.end() ? scripted->second : testing_http::Answer(200, Envelope(kFullBody));
    });
    Connect(server->BaseUrl());
  }
  void TearDown() override {
    net::http::HttpServerManager::Instance().Close();
    net::http::HttpServerManager::Uid.clear();
    server.reset();
    ServicesTest::TearDown();
  }

  static AccountManager& Account() { return AccountManager::Instance(); }
  static void Connect(const std::string& baseUrl, int timeoutMs = 15000) {
    net::http::HttpServerManager::Instance().Open(
        {.baseUrl = baseUrl, .version = "1.0.0", .successCode = kSuccess, .timeoutMs = timeoutMs},
        platform::http::OpenDesktopHttpClient());
  }
  /// What the server sends for that path from now on: whole bytes, or nothing to stay silent.
  void Script(const std::string& path, std::optional<std::string> bytes) {
    std::lock_guard hold(mutex);
    answers[path] = std::move(bytes);
  }
  void Unscript() {
    std::lock_guard hold(mutex);
    answers.clear();
  }
  /// Frames until no request is left, each once the answer in flight is in.
  static void Settle() {
    auto& manager = net::http::HttpServerManager::Instance();
    while (manager.Pending() > 0) {
      ASSERT_TRUE(manager.WaitForCompletions(20000));
      Frames(1);
    }
  }
  /// The shown failure notice, or null.
  static ServerTipPanel* Notice() {
    ServerTipPanel* notice = engine::scenes::FindBehaviour<ServerTipPanel>();
    return notice && notice->IsActive() ? notice : nullptr;
  }
  static void Press(ServerTipPanel& notice, const char* button) {
    notice.object().GetChild(std::string("Body/") + button).Require<engine::ui::Button>().Click();
  }
  /// A callback owned by the canvas that counts its calls.
  engine::Action Count(int& calls) {
    return {canvas, [&calls] { ++calls; }};
  }

  engine::Object* canvas = nullptr;
  std::unique_ptr<testing_http::LoopbackServer> server;
  std::mutex mutex;
  std::map<std::string, std::optional<std::string>> answers;
};

}  // namespace game::testing
