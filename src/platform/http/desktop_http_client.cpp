// The desktop HTTP client on libcurl's multi interface: transfers move on only when the frame polls.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>

#include "engine/core/error.h"
#include "platform/http/http_client.h"

namespace platform::http {
namespace {

using Clock = std::chrono::steady_clock;
/// A wait for completions looks at the transfers at least this often, in milliseconds.
constexpr long long kPollSliceMs = 100;

void InitialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) engine::Fail("the HTTP library cannot start");
  });
}

bool SchemeAllowed(const std::string& url) {
  const auto starts = [&](std::string_view scheme) {
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  return starts("http://") || starts("https://");
}

// A line break in a header would let a value start headers of its own.
bool HeaderSafe(const std::pair<std::string, std::string>& header) {
  const auto unsafe = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  return !header.first.empty() && header.first.find(':') == std::string::npos &&
         std::ranges::none_of(header.first, unsafe) && std::ranges::none_of(header.second, unsafe);
}

struct Transfer {
  int id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string form;
  std::size_t maxAnswerBytes = 0;
  bool tooLarge = false;
  HttpResponse response;
  HttpClient::Completion completion;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

std::size_t WriteAnswer(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.response.body.size() + bytes > transfer.maxAnswerBytes) {
    transfer.tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  transfer.response.body.append(data, bytes);
  return bytes;
}

class DesktopHttpClient final : public HttpClient {
 public:
  DesktopHttpClient() {
    InitialiseOnce();
    multi = curl_multi_init();
    share = curl_share_init();
    if (!multi || !share) engine::Fail("the HTTP client cannot start");
    // One cookie jar for every request: the server's proof of the account rides on it.
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  }

  ~DesktopHttpClient() override {
    for (auto& [id, transfer] : running) curl_multi_remove_handle(multi, transfer->easy);
    running.clear();
    ready.clear();
    curl_multi_cleanup(multi);
    curl_share_cleanup(share);
  }

  int Send(HttpRequest request, Completion completion) override {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = ++lastId;
    transfer->completion = std::move(completion);
    transfer->maxAnswerBytes = request.maxAnswerBytes;
    const int id = transfer->id;
    if (const std::string problem = Prepare(*transfer, request); !problem.empty()) {
      transfer->response = {.state = HttpState::Failed, .error = problem};
      ready.push_back(std::move(transfer));
      return id;
    }
    curl_multi_add_handle(multi, transfer->easy);
    running.emplace(id, std::move(transfer));
    return id;
  }

  void Abort(int id) override {
    const auto found = running.find(id);
    if (found == running.end()) return;
    curl_multi_remove_handle(multi, found->second->easy);
    found->second->response = {.state = HttpState::Aborted, .error = "aborted"};
    ready.push_back(std::move(found->second));
    running.erase(found);
  }

  void Poll() override {
    Collect();
    // A completion may post or abort; what it starts waits for the next poll.
    std::deque<std::unique_ptr<Transfer>> done = std::exchange(ready, {});
    for (auto& transfer : done) {
      if (transfer->completion) transfer->completion(std::move(transfer->response));
    }
  }

  int Pending() const override { return static_cast<int>(running.size() + ready.size()); }

  bool WaitForCompletions(int timeoutMs) override {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      Collect();
      if (!ready.empty() || running.empty()) return true;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<long long>(left, kPollSliceMs)), nullptr);
    }
  }

 private:
  /// Sets the transfer up; an error text when the request cannot be sent at all.
  std::string Prepare(Transfer& transfer, const HttpRequest& request) {
    if (!SchemeAllowed(request.url)) return "only http and https addresses are allowed";
    if (!std::ranges::all_of(request.headers, HeaderSafe)) return "a header name or value is malformed";
    transfer.easy = curl_easy_init();
    if (!transfer.easy) return "the HTTP library has no memory left";
    CURL* easy = transfer.easy;
    transfer.form = EncodeForm(easy, request.form);
    for (const auto& [name, value] : request.headers) {
      transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    }
    // Without this curl waits for a "100 Continue" on larger forms.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // A proxy from the environment must not see the loopback server's cookie.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (request.method == HttpMethod::Post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.form.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.form.c_str());
    } else {
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxAnswerBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteAnswer);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_SHARE, share);
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    return {};
  }

  static std::string EncodeForm(CURL* easy, const Pairs& form) {
    std::string body;
    for (const auto& [name, value] : form) {
      if (!body.empty()) body += '&';
      for (const std::string* text : {&name, &value}) {
        char* escaped = curl_easy_escape(easy, text->data(), static_cast<int>(text->size()));
        body += escaped;
        curl_free(escaped);
        if (text == &name) body += '=';
      }
    }
    return body;
  }

  /// Moves the transfers on and sets those that ended aside for `Poll`.
  void Collect() {
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* privateData = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
      auto& transfer = *static_cast<Transfer*>(privateData);
      Conclude(transfer, message->data.result);
      curl_multi_remove_handle(multi, transfer.easy);
      const auto found = running.find(transfer.id);
      ready.push_back(std::move(found->second));
      running.erase(found);
    }
  }

  static void Conclude(Transfer& transfer, CURLcode result) {
    HttpResponse& response = transfer.response;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result == CURLE_OK) {
      response.state = HttpState::Finished;
      return;
    }
    response.body.clear();
    response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      response.state = HttpState::TooLarge;
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      response.state = HttpState::TimedOut;
    } else {
      response.state = HttpState::Failed;
    }
  }

  CURLM* multi = nullptr;
  CURLSH* share = nullptr;
  int lastId = 0;
  std::map<int, std::unique_ptr<Transfer>> running;
  std::deque<std::unique_ptr<Transfer>> ready;
};

}  // namespace

std::unique_ptr<HttpClient> OpenDesktopHttpClient() { return std::make_unique<DesktopHttpClient>(); }

}  // namespace platform::http
