#include "drive/driver.h"

#include "drive/battle_driving.h"
#include "drive/fault_proxy.h"
#include "drive/progressed_account.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/carousel.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/state/game_data.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "lobby/challenges/challenge_battle.h"
#include "lobby/challenges/challenge_panel.h"
#include "lobby/challenges/elite_view.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/open_box_panel.h"
#include "net/account/account_manager.h"
#include "net/http/http_server_manager.h"
#include "net/http/loading_level_map.h"
#include "net/http/server_tip_panel.h"
#include "platform/preferences/preferences.h"
#include "server/game_server.h"

namespace drive {
namespace {

constexpr float kUntilSeconds = 120.f;
/// What a tap of the lobby's start-up starts (a flight, a pop-in, a tab's switch) is let run this long.
constexpr float kSettleSeconds = 1.2f;
/// The carousel reaches any chapter within this, in seconds.
constexpr float kCarouselSeconds = 5.f;
/// Frames past the carousel's swap before Start is tapped, so that the swap's last step has drawn.
constexpr int kSwapSlackFrames = 2;
/// The battle kind of the story chapters; the gold and elite ones go through their own screens.
constexpr int kStoryKind = 1;
/// More pop-ups than a lobby load opens by itself.
constexpr int kMostDismissed = 8;
// Longer than the request layer's own time-out, which then answers with its failure.
constexpr int kAnswerWaitMs = 20000;

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (const std::string& piece : engine::Split(engine::Trim(line), ' ')) {
    if (!piece.empty()) words.push_back(piece);
  }
  return words;
}

Outcome Failed(std::string why) { return {.ok = false, .error = std::move(why)}; }

std::optional<float> Seconds(const std::string& text) {
  const std::optional<float> seconds = engine::TryParseFloat(text);
  if (!seconds || *seconds < 0.f || *seconds > 1e6f) return std::nullopt;
  return seconds;
}

/// The middle of a shown object's rectangle, in canvas units.
std::optional<engine::Vec2> TapPoint(const std::string& name) {
  engine::Object* object = engine::scenes::Find(name);
  if (!object) return std::nullopt;
  engine::Vec2 corners[4];
  object->transform().WorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

/// Who takes a touch at that point instead of the named object: empty when the object (or a child, or the
/// handler that its own touches reach) takes it.
std::string TakerAt(engine::Vec2 at, const std::string& name) {
  engine::Object* wanted = engine::scenes::Find(name);
  engine::ui::Graphic* hit = engine::ui::Raycast(at);
  if (!hit) return "nothing";
  engine::Object& touched = hit->object();
  if (&touched == wanted || touched.IsChildOf(*wanted)) return {};
  const engine::ui::PointerHandler* handler = engine::ui::HandlerFor(*hit);
  if (handler && &handler->object() == wanted) return {};
  return touched.Path();
}

/// Where to tap a button that takes a tap now: shown, on, grown in and not covered by anything else.
std::optional<engine::Vec2> PressablePoint(const char* name) {
  engine::Object* button = engine::scenes::Find(name);
  const engine::ui::Button* press = button ? button->Get<engine::ui::Button>() : nullptr;
  if (!press || !press->IsInteractable() || button->transform().LocalScale().x < 1.f) return std::nullopt;
  const std::optional<engine::Vec2> at = TapPoint(name);
  if (!at || !TakerAt(*at, name).empty()) return std::nullopt;
  return at;
}

/// The box opening of the lobby's start-up is on screen: the start-up waits for the player to close it.
bool BoxOnShow() {
  const auto& lobby = game::LobbyUIController::Instance;
  return lobby && lobby->OpenBoxPanel && lobby->OpenBoxPanel->IsActive();
}

int FramesOf(float seconds) { return static_cast<int>(std::lround(seconds / engine::game_time::kFrameSeconds)); }

/// The middle of a shown tutorial step's hole, in canvas units, once it has closed in on its control.
std::optional<engine::Vec2> GuideHole() {
  const game::GuideMask* mask = game::GuideMask::Self.Get();
  if (!mask || !mask->IsActive()) return std::nullopt;
  // The mask swallows every touch while its hole moves.
  if (const engine::Object* moving = mask->object().FindChild("ClickMask"); moving && moving->ActiveSelf()) {
    return std::nullopt;
  }
  const engine::Vec2 size = mask->TargetMax() - mask->TargetMin();
  if (size.x <= 0.f || size.y <= 0.f) return std::nullopt;
  return mask->transform().TransformPoint((mask->TargetMin() + mask->TargetMax()) * 0.5f);
}

}  // namespace

std::optional<int> ProgressedChapter(std::string_view account) {
  constexpr std::string_view kPrefix = "progressed:";
  if (!account.starts_with(kPrefix)) return std::nullopt;
  const std::optional<int> chapter = engine::TryParseInt(std::string(account.substr(kPrefix.size())));
  return chapter && *chapter >= 1 ? chapter : std::nullopt;
}

std::unique_ptr<Driver> Driver::Open(const Options& options, std::string& error) {
  auto driver = std::make_unique<Driver>(OpenKey{});
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  app::Settings settings{.dataFolder = options.dataFolder,
                         .server = options.server,
                         .width = options.width,
                         .height = options.height,
                         .devKeys = true,
                         .seed = options.seed,
                         .hidden = true};
  const std::optional<int> progressed = ProgressedChapter(options.account);
  if (options.account == "veteran") {
    settings.openId = settings.veteranOpenId = kVeteranOpenId;
  } else if (progressed) {
    settings.openId = kProgressedOpenId;
  } else if (options.account != "new") {
    error = fmt::format("there is no account \"{}\": choose new, veteran or progressed:CHAPTER", options.account);
    return nullptr;
  }
  if (settings.dataFolder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hordefall-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      error = "cannot make a temporary data folder; name one with --data-dir";
      return nullptr;
    }
    driver->temporaryFolder = settings.dataFolder = pattern;
  }
  if (options.faults > 0.f) {
    settings.wrapHttp = [seed = options.seed, share = options.faults](auto client) {
      return std::make_unique<FaultProxy>(std::move(client), seed, share);
    };
  }
  driver->killAtFrame = options.killAtFrame;
  engine::wall_clock::Simulate(kStartMs);
  if (progressed) {
    if (const std::optional<std::string> problem = MakeProgressedAccount(settings.dataFolder, *progressed)) {
      error = "the progressed account: " + *problem;
      return nullptr;
    }
  }
  driver->monkeyRandom = engine::Random(options.seed);
  driver->game = app::Game::Start(settings, error);
  if (!driver->game) return nullptr;
  return driver;
}

Driver::~Driver() {
  game.reset();
  if (!temporaryFolder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder, ignored);
  }
}

void Driver::Step() {
  // Before the wait for the answers: the server may be in the middle of a request.
  if (killAtFrame > 0 && ++frame >= killAtFrame) ::raise(SIGKILL);
  // A run repeats exactly only if every answer is in before the frame that would handle it.
  net::http::HttpServerManager::Instance().WaitForCompletions(kAnswerWaitMs);
  game->Step(false);
}

void Driver::Frames(int count) {
  for (int i = 0; i < count && !game->QuitRequested(); ++i) Step();
}

void Driver::Seconds(float seconds) { Frames(FramesOf(seconds)); }

Outcome Driver::Run(std::string_view line) {
  const std::vector<std::string> words = Words(line);
  if (words.empty() || words[0].starts_with('#')) return {};
  const std::string& command = words[0];
  if (command == "wait") return Wait(words);
  if (command == "until") return Until(words);
  if (command == "key") return Key(words);
  if (command == "clock") return Clock(words);
  if (command == "shot") return Shot(words);
  if (command == "tap") return Tap(words);
  if (command == "drag") return Drag(words);
  if (command == "stick") return Stick(words);
  if (command == "monkey") return Monkey(words);
  if (command == "battle") return Battle(words);
  if (command == "dismiss") return Dismiss(words);
  if (command == "play") return Play(words);
  if (command == "leave") return Leave(words);
  if (command == "check") return Check(words);
  if (command == "state") {
    if (words.size() != 1) return Failed("usage: state");
    return {.output = State()};
  }
  return Failed(fmt::format("unknown command \"{}\"", command));
}

bool Driver::RunScript(std::string_view script, const std::function<void(const std::string&)>& print,
                       std::string& error) {
  int number = 0;
  for (const std::string& line : engine::Split(script, '\n')) {
    ++number;
    const int errorsBefore = engine::ErrorCount();
    const Outcome outcome = Run(line);
    if (!outcome.output.empty()) print(outcome.output);
    if (!outcome.ok) {
      error = fmt::format("line {}: {}: {}", number, engine::Trim(line), outcome.error);
      return false;
    }
    if (engine::ErrorCount() > errorsBefore) {
      error = fmt::format("line {}: {}: the game logged an engine error", number, engine::Trim(line));
      return false;
    }
  }
  return true;
}

Outcome Driver::Wait(const std::vector<std::string>& words) {
  const std::optional<float> seconds = words.size() == 2 ? drive::Seconds(words[1]) : std::nullopt;
  if (!seconds) return Failed("usage: wait SECONDS");
  Seconds(*seconds);
  return {};
}

Outcome Driver::Until(const std::vector<std::string>& words) {
  const std::optional<float> limit = words.size() == 2   ? std::optional(kUntilSeconds)
                                     : words.size() == 3 ? drive::Seconds(words[2])
                                                         : std::nullopt;
  if (!limit) return Failed("usage: until NAME [SECONDS]");
  const std::string& name = words[1];
  const auto reached = [&] {
    return (engine::scenes::Current().Name() == name && engine::scenes::Pending().empty()) ||
           engine::scenes::Find(name) != nullptr;
  };
  for (int frame = 0, last = FramesOf(*limit); !reached(); ++frame) {
    if (frame >= last || game->QuitRequested()) {
      return Failed(fmt::format("\"{}\" did not show within {} s", name, engine::FloatText(*limit)));
    }
    Step();
  }
  return {};
}

Outcome Driver::Key(const std::vector<std::string>& words) {
  if (words.size() != 2) return Failed("usage: key K");
  if (!game->PressKey(words[1])) return Failed(fmt::format("no key is called \"{}\"", words[1]));
  Frames(1);
  return {};
}

Outcome Driver::Clock(const std::vector<std::string>& words) {
  const std::optional<float> seconds = words.size() == 2 ? drive::Seconds(words[1]) : std::nullopt;
  if (!seconds) return Failed("usage: clock SECONDS");
  engine::wall_clock::Advance(static_cast<std::int64_t>(std::llround(double{*seconds} * 1000.)));
  return {};
}

Outcome Driver::Shot(const std::vector<std::string>& words) {
  if (words.size() != 2) return Failed("usage: shot FILE");
  if (!game->Shot(words[1])) return Failed(fmt::format("cannot write {}", words[1]));
  return {};
}

void Driver::Touch(engine::Vec2 at, engine::Vec2 travel, int frames) {
  engine::input::Inject([at](engine::Input& input) { input.PressPointer(at); });
  Step();
  for (int i = 1; i <= frames; ++i) {
    const engine::Vec2 to = at + travel * (static_cast<float>(i) / static_cast<float>(frames));
    engine::input::Inject([to](engine::Input& input) { input.MovePointer(to); });
    Step();
  }
  engine::input::Inject([](engine::Input& input) { input.ReleasePointer(); });
  Step();
}

Outcome Driver::Tap(const std::vector<std::string>& words) {
  if (words.size() != 2) return Failed("usage: tap NAME");
  const std::optional<engine::Vec2> at = TapPoint(words[1]);
  if (!at) return Failed(fmt::format("\"{}\" is not shown", words[1]));
  if (const std::string taker = TakerAt(*at, words[1]); !taker.empty()) {
    return Failed(fmt::format("{} takes the tap meant for \"{}\"", taker, words[1]));
  }
  Touch(*at, {}, 0);
  return {};
}

Outcome Driver::Drag(const std::vector<std::string>& words) {
  const std::optional<float> dx = words.size() == 4 ? engine::TryParseFloat(words[2]) : std::nullopt;
  const std::optional<float> dy = words.size() == 4 ? engine::TryParseFloat(words[3]) : std::nullopt;
  if (!dx || !dy) return Failed("usage: drag NAME DX DY");
  const std::optional<engine::Vec2> at = TapPoint(words[1]);
  if (!at) return Failed(fmt::format("\"{}\" is not shown", words[1]));
  if (const std::string taker = TakerAt(*at, words[1]); !taker.empty()) {
    return Failed(fmt::format("{} takes the drag meant for \"{}\"", taker, words[1]));
  }
  constexpr int kDragFrames = 12;
  Touch(*at, {*dx, *dy}, kDragFrames);
  return {};
}

Outcome Driver::Stick(const std::vector<std::string>& words) {
  const std::optional<float> x = words.size() == 3 ? engine::TryParseFloat(words[1]) : std::nullopt;
  const std::optional<float> y = words.size() == 3 ? engine::TryParseFloat(words[2]) : std::nullopt;
  if (!x || !y || std::abs(*x) > 1.f || std::abs(*y) > 1.f) return Failed("usage: stick X Y, each -1 to 1");
  engine::ui::Joystick* stick = engine::scenes::FindBehaviour<engine::ui::Joystick>();
  if (!stick) return Failed("there is no joystick on the screen");
  stick->Hold({*x, *y});
  Frames(1);
  return {};
}

Outcome Driver::Monkey(const std::vector<std::string>& words) {
  const std::optional<int> taps = words.size() == 2 ? engine::TryParseInt(words[1]) : std::nullopt;
  if (!taps || *taps < 0) return Failed("usage: monkey TAPS");
  const engine::Vec2 half = engine::ui::Canvas::FrameSize() * 0.5f;
  for (int i = 0; i < *taps && !game->QuitRequested(); ++i) {
    const int choice = monkeyRandom.Int(0, 100);
    const std::vector<std::string> buttons = TappableButtons();
    const engine::Vec2 anywhere{monkeyRandom.Float(-half.x, half.x), monkeyRandom.Float(-half.y, half.y)};
    if (choice < 65 && !buttons.empty()) {
      const std::optional<engine::Vec2> at = TapPoint(monkeyRandom.Pick(buttons));
      if (at) Touch(*at, {}, 0);
    } else if (choice < 85) {
      Touch(anywhere, {}, 0);
    } else if (choice < 95) {
      Touch(anywhere, {monkeyRandom.Float(-400.f, 400.f), monkeyRandom.Float(-400.f, 400.f)}, 8);
    } else {
      Seconds(monkeyRandom.Float(0.1f, 1.f));
    }
    Frames(2);
  }
  return {};
}

std::vector<std::string> Driver::TappableButtons() {
  std::vector<std::string> paths;
  for (const engine::Ref<engine::ui::Button>& button : engine::scenes::FindAllBehaviours<engine::ui::Button>()) {
    if (!button->IsInteractable()) continue;
    const std::string path = button->object().Path();
    const std::optional<engine::Vec2> at = TapPoint(path);
    if (at && TakerAt(*at, path).empty()) paths.push_back(path);
  }
  return paths;
}

std::string Driver::State() const {
  nlohmann::json state;
  state["scene"] = engine::scenes::Current().Name();
  state["buttons"] = TappableButtons();
  std::vector<std::string> texts;
  for (const engine::Ref<engine::ui::Text>& text : engine::scenes::FindAllBehaviours<engine::ui::Text>()) {
    if (text->IsActive() && !text->GetText().empty()) texts.push_back(text->GetText());
  }
  state["texts"] = texts;
  state["wallet"] = {
      {"coins", game::PlayerData::Coin}, {"gems", game::PlayerData::Gem}, {"energy", game::PlayerData::Energy}};
  // The server's own books, once an account has logged in to the game's own server: they must agree with the
  // wallet above.
  const std::int64_t uid = game::AccountManager::Instance().GetUid();
  if (server::GameServer* books = game->LocalServer(); books && uid > 0) {
    if (const std::optional<server::HeldWallet> held = books->WalletOf(uid)) {
      state["server_wallet"] = {{"coins", held->coins}, {"gems", held->gems}, {"energy", held->energy}};
    }
  }
  state["chapter"] = game::PlayerData::LockLevelCount;
  if (nlohmann::json figures = battle::Figures(); !figures.is_null()) state["battle"] = std::move(figures);
  return state.dump();
}

bool Driver::StepUntil(const std::function<bool()>& done, float seconds) {
  for (int frame = 0, last = FramesOf(seconds); !done(); ++frame) {
    if (frame >= last || game->QuitRequested()) return false;
    Step();
  }
  return true;
}

/// A gold or elite level through its screens, by taps as a player would: the home tab's entry, then the gold
/// level panel's start, or the elite list scrolled to the level's cell and its detail's start.
Outcome Driver::ChallengeLevel(int kind, int level) {
  const auto tapWhenPressable = [this](const std::string& name) -> Outcome {
    if (!StepUntil([&] { return PressablePoint(name.c_str()).has_value(); }, kUntilSeconds)) {
      return Failed(fmt::format("\"{}\" never took a tap", name));
    }
    Touch(*PressablePoint(name.c_str()), {}, 0);
    return {};
  };
  // A pop-up's close comes on when its card has popped in; a tap before that finds the card still growing.
  const auto tapInPopup = [&](const char* close, const std::string& name) -> Outcome {
    if (!StepUntil([&] { return PressablePoint(close).has_value(); }, kUntilSeconds)) {
      return Failed(fmt::format("\"{}\" never opened", close));
    }
    return tapWhenPressable(name);
  };
  const bool elite = kind == game::kEliteKind;
  if (const Outcome entry = tapWhenPressable(elite ? "Btn_EliteGame" : "Btn_ChallengeGame"); !entry.ok) return entry;
  if (!elite) {
    if (level > game::ChallengePanel::kLevels) return Failed(fmt::format("there is no gold level {}", level));
    if (const Outcome open = tapWhenPressable("btn_challenge"); !open.ok) return open;
    return tapInPopup("Canvas/Lobby/Views/ChallengeView/ChallengePanel/Body/Close",
                      fmt::format("btn_challengeLevel{}", level));
  }
  const std::string cell = fmt::format("EliteLevelItem{}", level);
  if (!StepUntil([&] { return engine::scenes::Find(cell) != nullptr; }, kUntilSeconds)) {
    return Failed(fmt::format("there is no elite level {}", level));
  }
  // The list settles at its top first; a cell not in view is brought there as a swipe would, by the list's own
  // scroll (a swipe on the gaps between the groups would land on the view behind the list).
  Seconds(game::EliteView::kBarDelay * 2.f);
  if (!PressablePoint(cell.c_str())) game::EliteView::Instance()->ShowCell(level);
  if (const Outcome open = tapWhenPressable(cell); !open.ok) return open;
  return tapInPopup("Canvas/Lobby/Views/EliteView/EliteLevelInfoPanel/Body/Close", "btn_Start");
}

std::optional<engine::Vec2> Driver::SelfOpenedClose() {
  // A box opening, a notice or a pop-up that opens by itself, new heroes first.
  for (const char* name : {"Canvas/Lobby/CharShowPanel/btn_Close", "Canvas/Lobby/OpenBoxPanel/button_close",
                           "Canvas/Lobby/LevelUpPanel/Body/btn_Close", "Canvas/Lobby/UnLockTipPanel/Card/btn_Close",
                           "Canvas/Lobby/PatrolPanel/Body/Button_close", "Canvas/Lobby/NoviceTaskPanel/Body/Close",
                           "Canvas/Lobby/FirstPurchasePanel/Body/btn_close"}) {
    if (std::optional<engine::Vec2> at = PressablePoint(name)) return at;
  }
  return std::nullopt;
}

Outcome Driver::Dismiss(const std::vector<std::string>& words) {
  if (words.size() != 1) return Failed("usage: dismiss");
  // Closed as a player would, one after another, each given a moment to go.
  for (int closed = 0; closed < kMostDismissed; ++closed) {
    const std::optional<engine::Vec2> at = SelfOpenedClose();
    if (!at) return {};
    Touch(*at, {}, 0);
    Frames(FramesOf(kSettleSeconds));
  }
  return Failed("the lobby keeps opening pop-ups");
}

bool Driver::LobbyReadyForBattle(int& settling) {
  // Whatever a tap has started is given a moment before the next one.
  if (settling > 0) {
    --settling;
    return false;
  }
  const auto tapped = [this, &settling](engine::Vec2 at) {
    Touch(at, {}, 0);
    settling = FramesOf(kSettleSeconds);
    return false;
  };
  if (const std::optional<engine::Vec2> at = SelfOpenedClose()) return tapped(*at);
  // A tutorial step is followed: a tap in the middle of its hole, once the hole has closed in.
  if (const std::optional<engine::Vec2> hole = GuideHole()) return tapped(*hole);
  const auto& lobby = game::LobbyUIController::Instance;
  // Start stands on the home tab.
  if (lobby && lobby->ShownView() != game::ViewType::Battle && !GuideHole()) {
    if (const std::optional<engine::Vec2> at = PressablePoint("Canvas/Lobby/DownBtns/Row/Battle/btn")) {
      return tapped(*at);
    }
  }
  return engine::scenes::Pending().empty() && lobby && lobby->LobbyView && lobby->LobbyView->StartUpDone() &&
         lobby->ShownView() == game::ViewType::Battle && !lobby->HasPanelActive() &&
         !game::AccountManager::Instance().Lock() && !(game::GuideMask::Self && game::GuideMask::Self->IsActive());
}

/// A story battle through the home tab: the carousel to the chapter, then a real tap on Start.
Outcome Driver::StoryLevel(int level) {
  if (level > game::PlayerData::LockLevelCount) {
    return Failed(fmt::format("chapter {} is not open: the highest is {}", level, game::PlayerData::LockLevelCount));
  }
  game::LobbyView& home = *game::LobbyUIController::Instance->LobbyView;
  home.scrollView->SelectCell(level - 1);
  if (!StepUntil([&] { return game::PlayerData::NowSelectLevel == level; }, kCarouselSeconds)) {
    return Failed(fmt::format("the carousel did not reach chapter {}", level));
  }
  Frames(FramesOf(game::LobbyView::kSwapSeconds) + kSwapSlackFrames);
  if (const Outcome tap = Tap({"tap", "Btn_StartGame"}); !tap.ok) return tap;
  // A chapter with a trial hero offers it first: the driver declines and plays the hero it was given.
  constexpr const char* kDecline = "Canvas/Lobby/CharAdsFreePanel/Body/Close";
  StepUntil([] { return battle::Begun() || PressablePoint(kDecline); }, kUntilSeconds);
  if (const std::optional<engine::Vec2> at = PressablePoint(kDecline)) Touch(*at, {}, 0);
  return {};
}

Outcome Driver::Battle(const std::vector<std::string>& words) {
  const std::optional<int> kind = words.size() == 4 ? engine::TryParseInt(words[1]) : std::nullopt;
  const std::optional<int> level = words.size() == 4 ? engine::TryParseInt(words[2]) : std::nullopt;
  const std::optional<int> hero = words.size() == 4 ? engine::TryParseInt(words[3]) : std::nullopt;
  if (!kind || !level || !hero || *kind < kStoryKind || *kind > game::kEliteKind || *level < 1) {
    return Failed("usage: battle KIND LEVEL HERO");
  }
  if (engine::scenes::Current().Name() != "Lobby") return Failed("a battle starts from the lobby");
  int settling = 0;
  if (!StepUntil([&] { return LobbyReadyForBattle(settling); }, kUntilSeconds)) {
    return Failed("the lobby did not finish its start-up");
  }
  // The battle scene takes the hero that the preference names, as the hero list leaves it.
  platform::preferences::SetInt("HERO", *hero);
  const Outcome chosen = *kind == kStoryKind ? StoryLevel(*level) : ChallengeLevel(*kind, *level);
  if (!chosen.ok) return chosen;
  if (!StepUntil(battle::Begun, kUntilSeconds)) return Failed("the battle did not begin");
  return {};
}

std::optional<std::string> Driver::PromptButton() {
  for (const std::string& path : TappableButtons()) {
    // The autoplayer never pauses, and leaves a fall to the revive dialog's countdown.
    if (path.ends_with("pauseBtn") || path.find("ChancePanel") != std::string::npos) continue;
    return path;
  }
  return std::nullopt;
}

Outcome Driver::Play(const std::vector<std::string>& words) {
  const bool still = words.size() == 3 && words[2] == "still";
  const bool aim = words.size() == 3 && words[2] == "aim";
  const std::optional<float> seconds = words.size() == 2 || still || aim ? drive::Seconds(words[1]) : std::nullopt;
  if (!seconds) return Failed("usage: play SECONDS [still|aim]");
  constexpr int kThinkFrames = 6;
  constexpr int kPromptFrames = 30;
  constexpr float kReach = 0.8f;
  std::optional<engine::Vec2> thumb;
  int pressedAt = 0;
  engine::Vec2 push{};
  const auto lift = [&] {
    if (!thumb) return;
    engine::input::Inject([](engine::Input& input) { input.ReleasePointer(); });
    thumb.reset();
  };
  for (int frame = 0, last = FramesOf(*seconds); frame < last && !game->QuitRequested(); ++frame) {
    if (*battle::Result() != 0) break;
    engine::ui::Joystick* stick = engine::scenes::FindBehaviour<engine::ui::Joystick>();
    const bool stickShown = stick && stick->transform().LocalScale().x > 0.f;
    if (engine::game_time::Scale() == 0.f || !stickShown) {
      lift();
      if (frame % kPromptFrames == 0) {
        const std::optional<std::string> aimed = aim ? battle::AimedCard() : std::nullopt;
        if (const std::optional<std::string> button = aimed ? aimed : PromptButton()) {
          if (const std::optional<engine::Vec2> at = TapPoint(*button)) Touch(*at, {}, 0);
          continue;
        }
      }
      Step();
      continue;
    }
    // Standing still, the autoplayer still answers the cards and prompts, but never touches the stick.
    if (still) {
      Step();
      continue;
    }
    if (frame % kThinkFrames == 0) push = battle::Steer();
    // A press that came down while something covered the stick (the battle's opening, a closing panel) moves
    // nothing however far it drags: lift the thumb and put it down again.
    if (thumb && frame > pressedAt + 1 && !stick->IsPushed() && push != engine::Vec2{}) {
      lift();
      Step();
      continue;
    }
    if (!thumb) {
      const std::optional<engine::Vec2> area = TapPoint(stick->object().Path());
      if (!area) {
        Step();
        continue;
      }
      thumb = *area;
      pressedAt = frame;
      // The stick's base lands where the finger comes down, so the push waits for the next frame: moved in the same
      // frame, the press would land at the pushed point and the stick would read nothing.
      engine::input::Inject([at = *area](engine::Input& input) { input.PressPointer(at); });
      Step();
      continue;
    }
    const engine::Vec2 to = *thumb + push * (stick->radius * kReach);
    engine::input::Inject([to](engine::Input& input) { input.MovePointer(to); });
    Step();
  }
  lift();
  Step();
  return {};
}

Outcome Driver::Leave(const std::vector<std::string>& words) {
  if (words.size() != 1) return Failed("usage: leave");
  if (*battle::Result() == 0) return Failed("no result screen is shown");
  // The screens play in before their buttons take a tap; each press moves on to the next step.
  const bool left = StepUntil(
      [this] {
        if (engine::scenes::Current().Name() == "Lobby" && engine::scenes::Pending().empty()) return true;
        for (const char* name : {"Canvas/GameWinPanel/winPanel/getBtn", "Canvas/GameWinPanel/getRewardPanel/okBtn",
                                 "Canvas/GameOverPanel/okBtn"}) {
          if (const std::optional<engine::Vec2> at = PressablePoint(name)) {
            Touch(*at, {}, 0);
            return false;
          }
        }
        return false;
      },
      kUntilSeconds);
  if (!left) return Failed("the lobby did not open");
  // The lobby's start-up claims its chests and pays the battle's reward before the next command, unless it
  // waits for the player to close the box of the chests.
  const auto settled = [] {
    const auto& lobby = game::LobbyUIController::Instance;
    return lobby && lobby->LobbyView && (lobby->LobbyView->StartUpDone() || BoxOnShow());
  };
  if (!StepUntil(settled, kUntilSeconds)) return Failed("the lobby did not finish its start-up");
  return {};
}

Outcome Driver::Check(const std::vector<std::string>& words) {
  if (words.size() != 1) return Failed("usage: check");
  // A screen between two others (a load, a pop-in) may have no control yet.
  constexpr float kWayOnSeconds = 10.f;
  const auto wayOn = [] {
    const engine::ui::Joystick* stick = engine::scenes::FindBehaviour<engine::ui::Joystick>();
    return !TappableButtons().empty() || (stick && stick->transform().LocalScale().x > 0.f) || GuideHole();
  };
  if (!StepUntil(wayOn, kWayOnSeconds)) return Failed(fmt::format("the screen has no way on: {}", State()));
  const game::AccountManager& account = game::AccountManager::Instance();
  const auto settled = [&account] {
    return net::http::HttpServerManager::Instance().Pending() == 0 && !account.Lock();
  };
  if (!StepUntil(settled, kUntilSeconds)) return Failed(fmt::format("the requests never settled: {}", State()));
  // A screen may apply an answer at the end of its own effect: a merge takes its cards away as the result shows.
  constexpr float kApplySeconds = 5.f;
  std::vector<std::string> faults;
  StepUntil(
      [&] {
        faults = Disagreements();
        return faults.empty();
      },
      kApplySeconds);
  if (!faults.empty()) return Failed(fmt::format("{}", fmt::join(faults, "; ")));
  return {};
}

std::vector<std::string> Driver::Disagreements() const {
  server::GameServer* books = game->LocalServer();
  const std::int64_t uid = game::AccountManager::Instance().GetUid();
  if (!books || uid <= 0) return {};
  const std::optional<server::HeldWallet> held = books->WalletOf(uid);
  if (!held) return {fmt::format("the server has no account {}", uid)};
  const game::PlayerData* player = game::GameData::PlayerData.get();
  std::vector<std::string> items;
  for (const auto& item : player ? player->backpackItemDatas : game::PlayerData::Items{}) {
    items.push_back(fmt::format("{}:{}:{}", item->ItemId, item->NameId, item->Level));
  }
  std::ranges::sort(items);
  std::vector<std::string> faults = books->AuditBooks();
  // A battle's reward reaches the wallet on the lobby's start-up, after the result screen: until the lobby has
  // started, only the books are checked.
  const auto& lobby = game::LobbyUIController::Instance;
  if (!lobby || !lobby->LobbyView || !lobby->LobbyView->StartUpDone()) return faults;
  const auto differ = [&faults](const char* what, const auto& client, const auto& server) {
    if (client != server) faults.push_back(fmt::format("{}: the game has {}, the server {}", what, client, server));
  };
  differ("coins", game::PlayerData::Coin, held->coins);
  differ("gems", game::PlayerData::Gem, held->gems);
  differ("energy", game::PlayerData::Energy, held->energy);
  differ("items", fmt::format("{}", fmt::join(items, " ")), fmt::format("{}", fmt::join(held->items, " ")));
  return faults;
}

}  // namespace drive
