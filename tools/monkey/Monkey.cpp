#include "monkey/Monkey.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Remote/RemoteConfigSystem.h"
#include "app/Launch.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/HitTest.h"
#include "monkey/Play.h"
#include "platform/local/DocumentFile.h"
#include "platform/local/ServiceSettings.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"

namespace monkey {
namespace {

/// A sensible player is back at a level within this much of the game's time.
constexpr double RecoverySeconds = 30;

/// What a stretch of four levels may grow the game by, seen at a fresh board, in every one of three stretches, beside
/// the board, the sound sources and the views made for the first time. Over 90 seeds of three minutes and 50 of ten,
/// the least that any one of a seed's three stretches grew was at most: one node and no object in one place, two
/// objects outside the views for each view made (the scopes its controller owns) and one beside them, no tween or
/// routine. The heap grew by 77 KB beside 500 bytes for each object that the board or a new view grew by in the first
/// levels, and by up to 1,400 bytes an object with the longer arrows of later ones. A level that leaves a node or an
/// object behind grows a stretch by four of them; one that leaves 250 KB, by a megabyte, which is seen beside views
/// and boards that grow as much as they do in the first levels.
constexpr Census::Allowance StretchAllowance{.Nodes = 2,
                                             .Tweens = 2,
                                             .Routines = 2,
                                             .Objects = 3,
                                             .HeapBytes = 300'000,
                                             .HeapBytesPerObject = 1'500,
                                             .ObjectsPerNewView = 2};

/// Of a losing streak, on one board: more than a level has arrows to bump.
constexpr int MostBlundersALevel = 100;

/// Times that the stretches begin again after the cloud's state was restored on their way.
constexpr int MostGrowthRestarts = 3;

/// What a node that a view grew by may bring along: itself and its components.
constexpr int ObjectsPerNodeGrown = 3;

/// The views that offer to erase or restore; while one is open, the game may show some of what the cloud holds.
constexpr Views ResettingViews[] = {Views::DeleteStatePopupView, Views::DeleteSuccessfullyPopupView,
                                    Views::SyncStatePopupView};

/// When the game last took a state from the cloud, as it records it: a restore that landed changes it, and an erase
/// clears it.
std::pair<std::int64_t, std::int64_t> FetchRecord(const drive::GameDriver& game) {
    const Json saved = game.Get("StateSavingProgressInfo");
    const auto record = saved.IsString() ? Json::TryParse(saved.AsString()) : std::nullopt;
    const auto read = [&](std::string_view key) {
        const Json* value = record && record->IsObject() ? record->Find(key) : nullptr;
        return value && value->IsInteger() ? value->AsInt64() : 0;
    };
    return {read("_lastFetchTime"), read("_lastFullFetchTime")};
}

/// Between two hearts, as the game's settings have it now.
std::int64_t HeartInterval() {
    return IsGameLoaded() ? std::int64_t{Systems().LivesSystem().Settings().LivesResetIntervalMinutes} * 60 : 0;
}

/// The best stars of each level that the game keeps.
std::map<int, int> ReadStars(const drive::GameDriver& game) {
    const Json saved = game.Get("StarsInLevelProgress");
    const auto levels = saved.IsString() ? Json::TryParse(saved.AsString()) : std::nullopt;
    std::map<int, int> stars;
    for (const Json& level : levels && levels->IsArray() ? levels->AsArray() : Json::Array{}) {
        const Json* id = level.IsObject() ? level.Find("LevelID") : nullptr;
        const Json* earned = level.IsObject() ? level.Find("StarsEarned") : nullptr;
        if (id && id->IsInteger() && earned && earned->IsInteger()) {
            stars[id->AsInt()] = std::max(stars[id->AsInt()], earned->AsInt());
        }
    }
    return stars;
}

} // namespace

std::string Monkey::Summary::Describe() const {
    const std::string growth =
        GrowthLevels > 0      ? fmt::format("at a fresh board, {} levels after {} more{}, the game had grown by {}",
                                            GrowthLevels, 2 * GrowthLevels + 1,
                                       GrowthRestarts + GrowthAfterWaits > 0
                                                ? fmt::format(" (begun after {} restores and {} waits for a heart)",
                                                              GrowthRestarts, GrowthAfterWaits)
                                                : "",
                                            Growth.Describe())
        : GrowthChecksCut > 0 ? "growth not checked: restores cut it short"
                              : "growth not checked: no level could be played at the end";
    return fmt::format(
        "{} actions, {} checks ({} with a service down, {} out of hearts, {} waited for a heart, {} with "
        "the next heart held back), {} levels lost, {} launches, {} payloads, {} purchases, level {}, "
        "{:.0f} s played; grants: {}, {} restores landed, {} new accounts after a restore; the stars total held to {} "
        "rises; {}",
        Actions, Checks, ChecksWithServicesDown, OutOfHearts, HeartWaits, HeartsHeldBack, LevelsLost, Launches,
        Payloads, Purchases, HighestLevel, PlayedSeconds, Grants, RestoresLanded, Restores, StarTotalsHeld, growth);
}

Monkey::Monkey(drive::Player& game, Options options) : _game(game), _options(options), _random(options.Seed) {
    // On a third of the seeds the player keeps throwing levels away, until the hearts run out.
    _blunderChance = Chance(1.0 / 3) ? 0.6 : 0.05;
    // What it plants is logged, and passes: the broken payloads that it sends are refused, and the services that it
    // takes offline or makes fail are named so. Any other error fails the run, but for what the game logs by its
    // rules (the driver lets that pass).
    _game.ExpectError("The remote payload of");
    _game.ExpectError("The service ");
    _game.ExpectError("The cloud app did not start");
}

std::string Monkey::ReplayCommand(const Options& options) {
    return fmt::format("build/bin/monkey chaos --seed {} --minutes {} --check-every {} --verbose", options.Seed,
                       options.Minutes, options.CheckEverySeconds);
}

Monkey::Summary Monkey::Run() {
    const Action before = _game.AfterFrame;
    _game.AfterFrame = [this, before] {
        // The frame that the driver stepped, which stands still in the background.
        _summary.PlayedSeconds += Time::UnscaledDelta();
        _latestClock = std::max(_latestClock, _game.Clock().EpochSeconds());
        Invoke(before);
        _wins.Count();
        _adCoins.Count();
    };
    const Action beforeLaunch = _game.BeforeLaunch;
    _game.BeforeLaunch = [this, beforeLaunch] {
        Invoke(beforeLaunch);
        _revives.Listen(_game);
        _wins.Listen();
        _adCoins.Listen();
    };
    std::string action = "the launch";
    try {
        _game.Launch();
        ++_summary.Launches;
        double nextCheck = _options.CheckEverySeconds;
        while (_summary.PlayedSeconds < _options.Minutes * Minute) {
            try {
                action = Act();
            } catch (const drive::GameFault&) {
                throw;
            } catch (const drive::DriveError&) {
                if (!_game.HasQuit()) {
                    throw;
                }
                action = "an action, during which the game closed itself";
            }
            ++_summary.Actions;
            if (Tell) {
                Tell(fmt::format("{:7.1f} s  {}", _summary.PlayedSeconds, action));
            }
            NoteResets();
            CheckProgress();
            CheckPurchases(false);
            CheckGrants();
            if (_summary.PlayedSeconds >= nextCheck) {
                action += ", in the check that a level is within reach";
                CheckRecovery();
                nextCheck = _summary.PlayedSeconds + _options.CheckEverySeconds;
            }
        }
        action += ", in the last check";
        CheckRecovery();
        // The stretches compare like with like: each with every service answering.
        _game.Service("all", "online");
        action += ", in the check that nothing grows with levels played";
        CheckGrowth();
        _grants.LoseSight();
        // A restore may have landed on the way.
        NoteResets();
        CheckProgress();
        CheckPurchases(true);
        CheckGrants();
    } catch (const std::exception& error) {
        _game.AfterFrame = before;
        _game.BeforeLaunch = beforeLaunch;
        throw drive::DriveError(
            fmt::format("chaos seed {} failed after {:.1f} s, at action {} (after {}): {}\nreplay: {}", _options.Seed,
                        _summary.PlayedSeconds, _summary.Actions + 1, action, error.what(), ReplayCommand(_options)));
    }
    _game.AfterFrame = before;
    _game.BeforeLaunch = beforeLaunch;
    _summary.HighestLevel = _highestLevel;
    _summary.Grants = _grants.Describe();
    _summary.Restores = _grants.Restores();
    return _summary;
}

std::string Monkey::Act() {
    if (!_game.IsRunning() || _game.HasQuit()) {
        _game.Launch();
        ++_summary.Launches;
        return "a launch after the game was killed";
    }
    const int roll = Between(0, 99);
    if (roll < 30) {
        return TapSomething();
    }
    if (roll < 50) {
        return Touch();
    }
    if (roll < 62) {
        const float seconds = Chance(0.5) ? Between(1, 12) / 60.0f : static_cast<float>(Uniform(0.2, 4));
        _game.Wait(seconds);
        return fmt::format("wait {:.2f} s", seconds);
    }
    if (roll < 76) {
        // On the seeds where the player keeps losing, now and then a bad stretch runs the hearts out.
        return _blunderChance > 0.5 && Chance(0.05) ? LoseStreak() : PlaySensibly();
    }
    if (roll < 82) {
        return JumpClock();
    }
    if (roll < 88) {
        return ChangeService();
    }
    if (roll < 92) {
        return SendPayload();
    }
    if (roll < 98) {
        const double seconds = Chance(0.7) ? Uniform(1, 120) : Uniform(Minute, 6 * Hour);
        _game.Background(seconds);
        return fmt::format("background {:.0f} s", seconds);
    }
    return roll < 99 ? Restart() : PlayElsewhere();
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size(Engine::Current().ScreenSize());
    return {Uniform(0, size.x), Uniform(0, size.y)};
}

std::string Monkey::TapSomething() {
    const auto buttons = ui::TappableButtons();
    if (buttons.empty()) {
        _game.Step();
        return "a frame with nothing to tap";
    }
    // Now and then it goes for what moves money or rewards, which a random pick seldom reaches.
    static constexpr std::string_view Valuable[] = {"Buy",   "Pay",     "WatchAd",   "LifeForAd", "Refill",
                                                    "Claim", "Collect", "Break",     "Bonus",     "Market",
                                                    "Shop",  "NoAds",   "PiggyBank", "Revive",    "ReviveForAd"};
    std::vector<ui::Button*> valuable;
    for (ui::Button* each : buttons) {
        if (std::ranges::count(Valuable, each->Name()) > 0) {
            valuable.push_back(each);
        }
    }
    const auto& pool = !valuable.empty() && Chance(0.3) ? valuable : buttons;
    ui::Button& button = *pool.at(Between(0, static_cast<int>(pool.size()) - 1));
    // The tap may destroy the button, so everything is read of it first.
    const std::string name = button.Path();
    static constexpr std::string_view Claims[] = {"Pay", "Claim", "Collect", "Break"};
    const bool pays = std::ranges::count(Claims, button.Name()) > 0 || Contains(name, "HouseAd");
    const Vec2 point = ui::FindTapPoint(button).value();
    _game.TapAt(point);
    // Paying, claiming, or watching an ad for a reward, is where a kill hurts most.
    if (pays && Chance(0.3)) {
        _game.Step(Between(0, 20));
        _game.Kill();
        return "tap " + name + ", and kill the game";
    }
    if (Chance(0.2)) {
        _game.Step(Between(0, 8));
        _game.TapAt(point);
        return "double-tap " + name;
    }
    return "tap " + name;
}

std::string Monkey::Touch() {
    const int roll = Between(0, 99);
    if (roll < 35) {
        const Vec2 point = AnyPoint();
        _game.TapAt(point);
        return fmt::format("tap at {:.0f},{:.0f}", point.x, point.y);
    }
    if (roll < 60 && !_game.Arrows().empty()) {
        const auto arrows = _game.Arrows();
        const auto& arrow = arrows.at(Between(0, static_cast<int>(arrows.size()) - 1));
        const Vec2 head(Systems().CameraSystem().Camera()->WorldToScreen(Vec3(arrow.Head.x, 0, arrow.Head.y)));
        // A finger cannot tap beside the screen: an arrow out of sight is tapped at the nearest edge.
        const Vec2 size(Engine::Current().ScreenSize());
        const Vec2 point = glm::clamp(head, Vec2(0), size - Vec2(1));
        _game.TapAt(point);
        if (Chance(0.25)) {
            _game.Step(Between(0, 6));
            _game.TapAt(point);
        }
        return fmt::format("tap the {} arrow {} at {:.0f},{:.0f}", arrow.IsFree ? "free" : "blocked", arrow.Id, point.x,
                           point.y);
    }
    if (roll < 88) {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        const bool flick = Chance(0.5);
        const float seconds = static_cast<float>(Uniform(0.03, 0.6));
        _game.Drag(from, to, seconds, flick);
        return fmt::format("{} from {:.0f},{:.0f} to {:.0f},{:.0f}", flick ? "flick" : "drag", from.x, from.y, to.x,
                           to.y);
    }
    const float factor = static_cast<float>(Chance(0.5) ? Uniform(0.3, 1) : Uniform(1, 3));
    _game.Pinch(factor, AnyPoint());
    return fmt::format("pinch by {:.2f}", factor);
}

std::string Monkey::PlaySensibly() {
    const int moves = Between(1, 12);
    // Now and then the player taps blocked arrows until the level is lost, which costs its heart.
    const bool isThrowing = Chance(_blunderChance);
    const bool wasLost = IsLevelLost();
    for (int i = 0; i < moves; ++i) {
        try {
            if (_game.IsBoardReady()) {
                if (isThrowing) {
                    _game.Blunder();
                } else if (!_game.MakeMove()) {
                    _game.Step();
                }
            } else {
                _game.Wait(_game.PressOn() ? 0.5f : 0.25f);
            }
        } catch (const drive::GameFault&) {
            throw;
        } catch (const drive::DriveError&) {
            // Something came over the board on the way to an arrow, or every blocked arrow has bumped once; the next
            // move deals with it.
        }
    }
    if (!wasLost && IsLevelLost()) {
        ++_summary.LevelsLost;
    }
    return fmt::format("{} {} taps", moves, isThrowing ? "careless" : "sensible");
}

std::string Monkey::LoseStreak() {
    const auto isOutOfHearts = [this] {
        return _game.IsOpen(Views::LivesPopup) && _game.Get("LivesCount").AsInt() == 0;
    };
    int lost = 0;
    for (int levels = 0; levels < 8 && !isOutOfHearts(); ++levels) {
        // On to the next board, as far as the player gets in a while.
        const double start = _summary.PlayedSeconds;
        while (!_game.IsBoardSteady() && !isOutOfHearts() && _summary.PlayedSeconds - start < RecoverySeconds) {
            _game.Wait(_game.PressOn() ? 0.5f : 0.25f);
        }
        if (!_game.IsBoardReady()) {
            break;
        }
        try {
            // A bump may let the arrow leave, as a remote setting can have it, and the board then clears itself.
            for (int taps = 0; !IsLevelLost(); ++taps) {
                if (taps >= MostBlundersALevel || !_game.IsBoardReady()) {
                    throw drive::DriveError("the level was not lost");
                }
                _game.Blunder();
            }
            ++lost;
            // Each loss, refill and wait is held to the grant rules on its own, as a player's separate actions are,
            // after a restore that may have landed meanwhile has been noted.
            NoteResets();
            CheckGrants();
        } catch (const drive::GameFault&) {
            throw;
        } catch (const drive::DriveError&) {
            // No blocked arrow is left to tap, or something came over the board.
            break;
        }
    }
    _summary.LevelsLost += lost;
    if (!isOutOfHearts()) {
        return fmt::format("{} levels lost in a row", lost);
    }
    // The player wants to play on: a refill, or the wait for a heart.
    CheckRecovery();
    return fmt::format("{} levels lost in a row until the hearts ran out, and on to a level", lost);
}

std::string Monkey::JumpClock() {
    const int roll = Between(0, 99);
    double seconds = roll < 40   ? Uniform(1, 30 * Minute)
                     : roll < 75 ? Uniform(Hour, 3 * Day)
                                 : Uniform(3 * Day, 20 * Day);
    if (Chance(0.3)) {
        seconds = -Uniform(1, Chance(0.7) ? Hour : 2 * Day);
    }
    MoveClock(seconds);
    return fmt::format("clock {:+.0f} s", seconds);
}

void Monkey::SetClockBack(double seconds) {
    MoveClock(-seconds);
}

void Monkey::MoveClock(double seconds) {
    // Once the promised heart is due, the next comes within an interval of now, whatever the clock was set back before.
    if (const Json promised = _game.Get("LiveResetTime");
        !promised.IsInteger() || promised.AsInt64() <= _game.Clock().EpochSeconds()) {
        _secondsSetBack = 0;
    }
    if (seconds < 0) {
        _secondsSetBack -= seconds;
    }
    _game.AdvanceClock(seconds);
    _game.Step();
}

std::string Monkey::ChangeService() {
    static constexpr std::string_view States[] = {"online", "online", "slow", "offline", "failing"};
    auto names = platform::ServiceName::All();
    names.push_back("all");
    const std::string_view name = names.at(Between(0, static_cast<int>(names.size()) - 1));
    const std::string_view state = States[Between(0, std::size(States) - 1)];
    _game.Service(name, state);
    _game.Step();
    return fmt::format("service {} {}", name, state);
}

std::string Monkey::SendPayload() {
    if (!IsGameLoaded()) {
        _game.Step();
        return "a frame while loading";
    }
    const auto& defaults = Systems().RemoteConfigSystem().DefaultValues();
    if (defaults.empty()) {
        _game.Step();
        return "a frame without topics";
    }
    auto entry = defaults.begin();
    std::advance(entry, Between(0, static_cast<int>(defaults.size()) - 1));
    const std::string topic = entry->first;
    std::string text;
    const int roll = Between(0, 99);
    if (roll < 15) {
        static constexpr std::string_view Broken[] = {"{", "[1, 2", "null", "42", "\"text\"", "[]", "{}", ""};
        text = Broken[Between(0, std::size(Broken) - 1)];
    } else {
        Json payload = Json::TryParse(entry->second).value_or(Json(Json::Members{}));
        // Random leaves take values that their readers may not expect.
        for (int changes = roll < 25 ? 0 : Between(1, 3); changes > 0; --changes) {
            std::vector<Json*> leaves;
            const std::function<void(Json&)> collect = [&](Json& value) {
                leaves.push_back(&value);
                if (value.IsObject()) {
                    for (auto& [key, member] : value.AsObject()) {
                        collect(member);
                    }
                } else if (value.IsArray()) {
                    for (Json& item : value.AsArray()) {
                        collect(item);
                    }
                }
            };
            collect(payload);
            static const Json Oddities[] = {Json(0),
                                            Json(-1),
                                            Json(1000000000),
                                            Json(0.0),
                                            Json(-2.5),
                                            Json(""),
                                            Json("x"),
                                            Json(Json::Array{}),
                                            Json(Json::Members{}),
                                            Json(nullptr),
                                            Json(true)};
            *leaves.at(Between(0, static_cast<int>(leaves.size()) - 1)) = Oddities[Between(0, std::size(Oddities) - 1)];
        }
        text = payload.Dump();
    }
    ++_summary.Payloads;
    _game.Remote(topic, text);
    _longestHeartInterval = std::max(_longestHeartInterval, HeartInterval());
    return fmt::format("remote {} {:.200}", topic, text);
}

std::string Monkey::Restart() {
    const int roll = Between(0, 99);
    if (roll < 40) {
        _game.Kill();
        return "kill";
    }
    ++_summary.Launches;
    if (roll < 70) {
        _game.Start();
        _game.Step(Between(1, 90));
        return "relaunch, and go on during loading";
    }
    _game.Relaunch();
    return "relaunch";
}

std::string Monkey::PlayElsewhere() {
    const std::string id = IsGameLoaded() ? _game.Get("AttributionAppID").AsString() : "";
    const platform::DocumentPath path{"UserState", id};
    auto state = id.empty() ? std::nullopt : platform::DocumentFile::Get().Read(path);
    if (!state || !state->IsObject()) {
        _game.Step();
        return "a frame with nothing saved in the cloud";
    }
    // The player's other phone got a few levels further, and saved them.
    const int levels = Between(1, 5);
    for (const auto& [key, gain] :
         {std::pair{"CurrentLevel", levels}, {"PreDefinedLevel", levels}, {"TotalStars", 3 * levels}}) {
        if (const Json* value = state->Find(key); value && value->IsInteger()) {
            (*state)[key] = value->AsInt() + gain;
        }
    }
    platform::DocumentFile::Get().Merge({{path, *state}});
    // What the cloud brings may not be in this device's ledger; the restored state must then agree with its own.
    _grants.ExpectRestore();
    // The levels took the player a while, which the game's record of its last fetch, in whole seconds, needs to tell
    // this restore from the last.
    _game.AdvanceClock(Uniform(2 * Minute, 20 * Minute));
    _game.Relaunch();
    ++_summary.Launches;
    return fmt::format("{} levels on another device, and a relaunch", levels);
}

void Monkey::CheckRecovery() {
    ++_summary.Checks;
    // The services stay as the monkey left them: the player has no say over them.
    if (!_game.IsRunning() || _game.HasQuit()) {
        _game.Launch();
        ++_summary.Launches;
    }
    const auto names = platform::ServiceName::All();
    if (std::ranges::any_of(names, [](std::string_view name) {
            return platform::ServiceSettings::StateOf(name) != platform::ServiceState::Online;
        })) {
        ++_summary.ChecksWithServicesDown;
    }
    _game.Until(IsGameLoaded, "loading to end", 2 * drive::GameDriver::PatienceSeconds);
    const double start = _summary.PlayedSeconds;
    bool hasTriedRefills = false;
    bool hasWaited = false;
    while (!_game.IsBoardSteady()) {
        if (_summary.PlayedSeconds - start > RecoverySeconds) {
            throw drive::DriveError(
                fmt::format("no level within {} s of sensible taps, with {} lives at {} and the next at {}; {}",
                            RecoverySeconds, _game.Get("LivesCount").Dump(), _game.Clock().EpochSeconds(),
                            _game.Get("LiveResetTime").Dump(), _game.Describe()));
        }
        if (_game.IsOpen(Views::LivesPopup) && _game.Get("LivesCount").AsInt() == 0) {
            // A free refill and one for coins need no service; one for an ad may not come while the ads are down.
            constexpr std::string_view Refills[] = {"RefillFree", "Refill", "LifeForAd"};
            if (!std::exchange(hasTriedRefills, true)) {
                ++_summary.OutOfHearts;
                _game.RefillHearts(Refills, 8);
                NoteResets();
                CheckGrants();
            }
            if (_game.Get("LivesCount").AsInt() > 0) {
                continue;
            }
            // The popup promises the next heart within one interval; the player puts the phone down until then.
            const std::int64_t untilHeart = _game.Get("LiveResetTime").AsInt64() - _game.Clock().EpochSeconds();
            const std::int64_t interval = HeartInterval();
            _longestHeartInterval = std::max(_longestHeartInterval, interval);
            if (untilHeart > std::min(interval, static_cast<std::int64_t>(Day))) {
                // A clock that was set back holds the next heart back as long, so that turning it to and fro earns
                // nothing; a remote setting may also make the wait longer than a player would put the phone down
                // for, or shorten the interval after the heart was promised. The player can only wait, as the popup
                // says. Anything longer keeps a heart back that is due.
                const auto excused = _longestHeartInterval + static_cast<std::int64_t>(std::ceil(_secondsSetBack));
                if (untilHeart > excused) {
                    throw drive::DriveError(
                        _secondsSetBack > 0
                            ? fmt::format(
                                  "the next heart is {} s away, beyond the {} s between two hearts and the {:.0f} "
                                  "s that the clock was set back since one was promised",
                                  untilHeart, _longestHeartInterval, _secondsSetBack)
                            : fmt::format("the next heart is {} s away, beyond the {} s between two hearts, though the "
                                          "clock was not set back since one was promised",
                                          untilHeart, _longestHeartInterval));
                }
                ++_summary.HeartsHeldBack;
                return;
            }
            if (!std::exchange(hasWaited, true)) {
                ++_summary.HeartWaits;
                _game.Background(static_cast<double>(std::max<std::int64_t>(untilHeart, 0) + 1));
                NoteResets();
                CheckGrants();
                continue;
            }
        }
        _game.Wait(_game.PressOn() ? 0.5f : 0.25f);
    }
    CheckPurchases(true);
}

void Monkey::CheckGrants() {
    if (!_game.IsRunning() || !IsGameLoaded()) {
        return;
    }
    // While the game offers to restore, it may already show some of what the cloud holds.
    if (auto holdings = _isResetShown ? std::nullopt : Holdings::Read(_game)) {
        _revives.Fill(*holdings);
        _wins.Fill(*holdings);
        _adCoins.Fill(*holdings);
        holdings->LatestClock = _latestClock;
        _grants.Observe(*holdings);
        _latestClock = holdings->Clock;
    }
    _revives.Note();
}

void Monkey::CheckGrowth() {
    // A view made for the first time and kept, or a larger board, explains some growth; pools, caches and features
    // that unlock may grow once, in one stretch. A leak grows in each, in the same place.
    constexpr int Levels = 4;
    constexpr int Stretches = 3;
    if (!_game.IsBoardReady()) {
        // Out of hearts, with the next held back by a clock set back: the player puts the phone down until it comes,
        // as the lives popup says.
        const std::int64_t untilHeart =
            IsGameLoaded() ? _game.Get("LiveResetTime").AsInt64() - _game.Clock().EpochSeconds() : 0;
        if (!IsGameLoaded() || _game.Get("LivesCount").AsInt() > 0 || untilHeart <= 0) {
            return;
        }
        _game.Background(static_cast<double>(untilHeart + 1));
        if (!_game.TryUntil([this] { return _game.Get("LivesCount").AsInt() > 0; }, 2)) {
            return;
        }
        ++_summary.GrowthAfterWaits;
    }
    // The counts' own maps are on the heap they measure: each count is taken while just one other is kept, or they
    // would grow it in every stretch.
    std::vector<Census::Growth> growths;
    std::string first;
    for (int attempt = 0;; ++attempt) {
        try {
            growths.clear();
            Census last;
            for (int stretch = 0; stretch <= Stretches; ++stretch) {
                _game.Play(stretch == 0 ? 1 : Levels);
                // At a fresh board, once what the win set flying has landed.
                _game.ReachBoard();
                _game.Wait(2);
                _game.UntilBoardReady();
                if (stretch == 0) {
                    last = Census::Take();
                }
                Census taken = Census::Take();
                if (stretch == 0) {
                    first = taken.Describe();
                } else {
                    growths.push_back(taken.Since(last));
                }
                last = std::move(taken);
            }
            break;
        } catch (const drive::GameFault&) {
            throw;
        } catch (const drive::DriveError&) {
            // The cloud's newer state may ask to be restored on the way, which ends this comparison: the player takes
            // it, and the stretches begin again from the state it brings, a few times at most.
            if (!_game.IsOpen(Views::SyncStatePopupView)) {
                throw;
            }
            if (attempt == MostGrowthRestarts || !_game.TryUntil([this] { return _game.CanTap("Sync"); })) {
                ++_summary.GrowthChecksCut;
                return;
            }
            _game.Tap("Sync");
            _game.Until([this] { return IsGameLoaded() && !_game.IsOpen(Views::SyncStatePopupView); },
                        "the restore to land", 2 * drive::GameDriver::PatienceSeconds);
            ++_summary.GrowthRestarts;
            NoteResets();
        }
    }
    _summary.Growth = growths.back();
    _summary.GrowthLevels = Levels;
    const std::vector<std::string> grown = GrownInEveryStretch(growths);
    if (!grown.empty()) {
        std::string stretches;
        for (const Census::Growth& growth : growths) {
            stretches += fmt::format("; {} more levels grew it by {}", Levels, growth.Describe());
        }
        throw drive::DriveError(fmt::format("the game grows with levels played ({}): at a fresh board it held {}{}",
                                            fmt::join(grown, ", "), first, stretches));
    }
}

std::vector<std::string> Monkey::GrownInEveryStretch(const std::vector<Census::Growth>& growths) {
    const auto always = [&](const auto& beyond) { return std::ranges::all_of(growths, beyond); };
    std::vector<std::string> grown;
    for (const auto& [place, nodes] : growths.front().NodesByPlace) {
        if (always([&](const Census::Growth& growth) {
                const auto found = growth.NodesByPlace.find(place);
                return found != growth.NodesByPlace.end() && found->second > StretchAllowance.Nodes;
            })) {
            grown.push_back(place + " nodes");
        }
    }
    for (const auto& [view, objects] : growths.front().ObjectsByView) {
        if (always([&](const Census::Growth& growth) {
                const auto found = growth.ObjectsByView.find(view);
                // A view that builds more of itself, as a map that opens a zone or a shop that shows more cards,
                // brings the nodes' components along; the nodes are held to their places above.
                int nodes = 0;
                for (const auto& [place, grew] : growth.NodesByPlace) {
                    nodes += place.starts_with(view + "/") || place == view ? std::max(grew, 0) : 0;
                }
                const int allowed = StretchAllowance.Objects + ObjectsPerNodeGrown * nodes +
                                    (view == "the rest" ? StretchAllowance.ObjectsPerNewView * growth.NewViews : 0);
                return found != growth.ObjectsByView.end() && found->second > allowed;
            })) {
            grown.push_back(view + " objects");
        }
    }
    for (const std::string& kind : growths.front().Beyond(StretchAllowance)) {
        if (kind != "nodes" && kind != "objects" && always([&](const Census::Growth& growth) {
                const std::vector<std::string> beyond = growth.Beyond(StretchAllowance);
                return std::ranges::find(beyond, kind) != beyond.end();
            })) {
            grown.push_back(kind);
        }
    }
    return grown;
}

void Monkey::NoteResets() {
    // Looking only where the view system keeps its views is much cheaper than reading the whole screen each time.
    _isResetShown = false;
    if (!_game.IsRunning()) {
        return;
    }
    bool isErased = false;
    for (const Node* scene : Node::Root().Children()) {
        const Node* canvas = scene->Find("Canvas");
        const Node* views = canvas ? canvas->Find("Views") : nullptr;
        for (const Node* view : views ? views->Children() : std::vector<Node*>{}) {
            if (!view->IsActiveInHierarchy()) {
                continue;
            }
            _isResetShown |=
                std::ranges::any_of(ResettingViews, [&](Views each) { return view->Name() == NameOf(each); });
            // Shown only once the erase has been done.
            isErased |= view->Name() == NameOf(Views::DeleteSuccessfullyPopupView);
        }
    }
    // An offer that the player turned down excuses nothing: only an erase done, or a restore that landed.
    bool isRestored = false;
    if (IsGameLoaded()) {
        const auto record = FetchRecord(_game);
        isRestored = _fetchRecord && record != *_fetchRecord && IsRestoreLanded(record);
        _fetchRecord = record;
        _hadCloudState = ReadCloudLevel().has_value();
    }
    if (isRestored) {
        ++_summary.RestoresLanded;
    }
    if (isErased || isRestored) {
        _mayReset = true;
        _grants.RestoreLanded();
    }
}

std::optional<int> Monkey::ReadCloudLevel() {
    const Json id = _game.Get("AttributionAppID");
    if (!id.IsString() || id.AsString().empty()) {
        return std::nullopt;
    }
    const auto state = platform::DocumentFile::Get().Read({"UserState", id.AsString()});
    if (!state) {
        return std::nullopt;
    }
    const Json* level = state->IsObject() ? state->Find("CurrentLevel") : nullptr;
    return level && level->IsInteger() ? level->AsInt() : 0;
}

bool Monkey::IsRestoreLanded(std::pair<std::int64_t, std::int64_t> record) {
    // A fetch that found nothing in the cloud settles the player as new, and one that brought a few documents may
    // leave the level as it was: neither replaced the state, unless it now stands where the cloud's does.
    if (!_hadCloudState) {
        return false;
    }
    const bool isFull = record.second != _fetchRecord->second;
    const std::optional<int> cloudLevel = ReadCloudLevel();
    return isFull || (cloudLevel && *cloudLevel == _game.Get("CurrentLevel").AsInt());
}

void Monkey::CheckProgress() {
    if (!_game.IsRunning() || !IsGameLoaded()) {
        return;
    }
    const int level = _game.Get("CurrentLevel").AsInt();
    if (level < _highestLevel && !_mayReset) {
        throw drive::DriveError(fmt::format("progress went back from level {} to {}", _highestLevel, level));
    }
    CheckStars();
    if (level < _highestLevel || level > _highestLevel) {
        _highestLevel = level;
        _mayReset = false;
    }
}

void Monkey::CheckStars() {
    std::map<int, int> stars = ReadStars(_game);
    // What the wins since the last action earned: each level's best stars gained, counting those of a level that
    // is new here whole, and nothing for those of a zone let go of.
    int earned = 0;
    for (const auto& [level, best] : stars) {
        const auto before = _bestStars.find(level);
        earned += best - (before == _bestStars.end() ? 0 : before->second);
    }
    if (!_mayReset) {
        for (const auto& [level, best] : _bestStars) {
            const auto now = stars.find(level);
            // The levels of a zone behind an opened gate are let go of from the first on.
            const bool isLetGo = now == stars.end() && (stars.empty() || stars.begin()->first > level);
            if (now == stars.end() ? !isLetGo : now->second < best) {
                throw drive::DriveError(fmt::format("the best stars of level {} went back from {} to {}", level, best,
                                                    now == stars.end() ? "none" : std::to_string(now->second)));
            }
        }
    }
    _bestStars = std::move(stars);
    CheckTotalStars(earned);
}

void Monkey::CheckTotalStars(int earned) {
    const auto read = [&](std::string_view key) {
        const Json value = _game.Get(key);
        return value.IsInteger() ? value.AsInt() : 0;
    };
    const int total = read("TotalStars");
    const int gates = read("CurrentGateId");
    // A gate that opens spends the total, and only an erase or a restore that landed sets it otherwise; outside
    // those, it rises by just what the wins earned, as each win adds what it bettered a level's best by.
    if (_totalStars && !_mayReset && gates == _gatesOpened && total != *_totalStars + earned &&
        total != std::numeric_limits<int>::max()) {
        throw drive::DriveError(total < *_totalStars
                                    ? fmt::format("the stars total went back from {} to {}", *_totalStars, total)
                                    : fmt::format("the stars total rose from {} to {}, where the wins earned {}",
                                                  *_totalStars, total, earned));
    }
    if (_totalStars && !_mayReset && gates == _gatesOpened && earned > 0) {
        ++_summary.StarTotalsHeld;
    }
    _totalStars = total;
    _gatesOpened = gates;
}

void Monkey::CheckPurchases(bool isSettled) {
    if (!_game.IsRunning() || !IsGameLoaded()) {
        return;
    }
    const Json saved = _game.Get("InAppRecords");
    const auto records = Json::TryParse(saved.AsString());
    if (!records || !records->IsObject() || !records->Find("Records")) {
        return;
    }
    std::set<std::string> seen;
    _summary.Purchases = std::max(_summary.Purchases, static_cast<int>(records->At("Records").AsArray().size()));
    for (const Json& record : records->At("Records").AsArray()) {
        const std::string id = record.At("TransactionID").AsString();
        if (!seen.insert(id).second) {
            throw drive::DriveError(fmt::format("the purchase {} is recorded twice: {}", id, saved.AsString()));
        }
        if (isSettled && record.At("Status").AsString() != "RewardClaimed") {
            throw drive::DriveError(fmt::format("the purchase {} was paid for and never granted", id));
        }
    }
}

} // namespace monkey
