#include "app/Tappable.h"
#include "badinput/Harness.h"
#include "engine/core/Files.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace badinput {
namespace {

TEST(MutatorTest, TheSameSeedDoesTheSameDamageAndAnotherSeedOther) {
    const Json record = Json::Parse(R"({"Level": 3, "Costs": [100, 200], "Name": "gold", "Inner": {"On": true}})");
    const std::string text = record.Dump();
    std::set<std::string> results;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        Mutator first(seed);
        Mutator second(seed);
        const std::string damaged = first.DamageText(text);
        EXPECT_EQ(damaged, second.DamageText(text)) << seed;
        EXPECT_EQ(first.What, second.What);
        EXPECT_NE(damaged, text) << first.What;
        results.insert(damaged);
    }
    EXPECT_GT(results.size(), 40u);
}

/// The undamaged player takes a while to make, so the cases share one; each test sets the hooks it needs.
class BadInputTest : public testing::Test {
protected:
    void SetUp() override {
        harness.AfterStart = {};
        harness.AfterRestart = {};
        harness.NumberDamage = {};
        harness.OnOwnWork = {};
    }

    static void SetUpTestSuite() {
        const LogCapture quiet;
        shared = std::make_unique<Harness>();
    }
    static void TearDownTestSuite() { shared.reset(); }

    const LogCapture quiet;
    Harness& harness = *shared;

private:
    static inline std::unique_ptr<Harness> shared;
};

TEST(MutatorTest, DamageReachesInnerRecordsAndSaysWhere) {
    const Json record = Json::Parse(R"({"A": {"B": {"C": 1}}, "D": [1, 2, 3]})");
    std::set<std::string> places;
    bool changedInner = false;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        Mutator mutator(seed);
        const Json damaged = mutator.Damage(record);
        places.insert(mutator.Where);
        const Json* inner = damaged.Select("$.A.B");
        changedInner |= inner && inner->IsObject() && *inner != record.At("A").At("B");
    }
    EXPECT_TRUE(places.contains("A"));
    EXPECT_TRUE(places.contains("D"));
    EXPECT_TRUE(changedInner);
}

/// A few cases of each kind of damage, as the long run makes them: the game starts, a level is won by taps, what was
/// not damaged is kept, and the game starts again. One test for each kind, and two for the payloads, whose topics take
/// longest to learn, so that they learn at once on a build that has learnt nothing yet.
class BadInputSampleTest : public BadInputTest {
protected:
    /// Says what was damaged in each case.
    std::vector<std::string> RunSample(Target target, std::uint64_t first = 0, std::uint64_t count = 12) {
        std::vector<std::string> damages;
        for (std::uint64_t seed = first; seed < first + count; ++seed) {
            const Outcome outcome = harness.Run(target, seed);
            EXPECT_EQ(outcome.Failure, "") << NameOf(target) << " " << seed << ": " << outcome.Damage;
            damages.push_back(outcome.Damage);
        }
        return damages;
    }
};

TEST_F(BadInputSampleTest, TheGameCopesWithASampleOfDamagedPayloads) {
    RunSample(Target::Remote, 0, 6);
}

TEST_F(BadInputSampleTest, TheGameCopesWithASecondSampleOfDamagedPayloads) {
    RunSample(Target::Remote, 6, 6);
}

TEST_F(BadInputSampleTest, TheGameCopesWithASampleOfDamagedSavedEntries) {
    RunSample(Target::Variable);
}

TEST_F(BadInputSampleTest, TheGameCopesWithASampleOfDamagedCloudDocuments) {
    RunSample(Target::Document);
}

TEST_F(BadInputSampleTest, TheGameCopesWithASampleOfDamagedLevelFiles) {
    const std::vector<std::string> damages = RunSample(Target::Level);
    // The next level, one that the rotation picks past the campaign, and both catalogues' lists.
    for (const char* part : {"levels/main/037", "/rotating", "levels/main/catalogue", "levels/gentle/catalogue"}) {
        EXPECT_TRUE(std::ranges::any_of(damages, [&](const std::string& damage) {
            return damage.substr(0, damage.find(".json")).find(part) != std::string::npos;
        })) << part;
    }
}

/// What a level earns or resets may change when a level is damaged; what it does not must still be kept, and a loss of
/// it is caught whatever the damage was.
TEST_F(BadInputTest, KnowsWhatALevelDrivesAndStillCatchesALoss) {
    const auto& driven = harness.DrivenByLevel();
    EXPECT_TRUE(driven.contains("AvatarSelectionData"));
    for (const char* kept : {"Coins", "InAppRecords", "HintInventory", "AdsRemoved", "Username"}) {
        EXPECT_FALSE(driven.contains(kept)) << kept;
    }

    harness.AfterStart = [](drive::Player& game) { game.Set("HintInventory", Json(0)); };
    int held = 0;
    for (const Target target : EnumValues<Target>()) {
        for (std::uint64_t seed = 0; seed < 3; ++seed) {
            const Outcome outcome = harness.Run(target, seed);
            if (!outcome.Touched.contains("HintInventory")) {
                ++held;
                EXPECT_NE(outcome.Failure.find("lost state: HintInventory went from"), std::string::npos)
                    << NameOf(target) << " " << seed << ": " << outcome.Damage << " => " << outcome.Failure;
            }
        }
    }
    // Most cases damage something far from the boosters, so the planted loss is looked for in them.
    EXPECT_GE(held, 6);
}

/// Damage to one entry excuses that entry and what the game derives from it, not its neighbours: a booster's count
/// lost beside a damaged one is caught, after the damaged start and after the level and a start again.
TEST_F(BadInputTest, ALossBesideTheDamagedEntryIsCaught) {
    EXPECT_FALSE(harness.DependantsOf("EraserInventory").contains("HintInventory"));
    harness.NumberDamage = {"EraserInventory", 1'000'000};
    harness.AfterStart = [](drive::Player& game) { game.Set("HintInventory", Json(0)); };
    Outcome outcome = harness.Run(Target::Variable, 1);
    EXPECT_TRUE(outcome.Touched.contains("EraserInventory"));
    EXPECT_NE(outcome.Failure.find("lost state: HintInventory went from"), std::string::npos) << outcome.Failure;

    harness.AfterStart = {};
    harness.AfterRestart = [](drive::Player& game) { game.Set("WandInventory", Json(0)); };
    outcome = harness.Run(Target::Variable, 1);
    EXPECT_NE(outcome.Failure.find("lost state after the level and a restart: WandInventory went from"),
              std::string::npos)
        << outcome.Failure;
    EXPECT_EQ(outcome.Failure.find("lost state:"), std::string::npos) << outcome.Failure;
}

/// Cases of the long run that once failed, each for a reason the harness got wrong.
TEST_F(BadInputTest, CasesThatTheLongRunMiscountedPass) {
    // A level far ahead is one where the game asks for a rating, on a sheet over the win panel; case 0 also tours
    // the home screens, which the sheet once blocked.
    // A state that holds another of its values is that state, and the season or event that it runs counts a won
    // level.
    for (const auto& [key, value, seed] : {std::tuple<const char*, int, std::uint64_t>{"CurrentLevel", 1'000'000, 0},
                                           {"BattlePassState", 2, 825},
                                           {"PoolPartyState", 2, 1189}}) {
        harness.NumberDamage = {key, value};
        const Outcome outcome = harness.Run(Target::Variable, seed);
        EXPECT_NE(outcome.Damage.find(fmt::format("{} holds {}", key, value)), std::string::npos) << outcome.Damage;
        EXPECT_EQ(outcome.Failure, "") << outcome.Damage;
    }
}

/// What a valid payload, a restore or a catalogue's list drives is learnt by rule, and excuses a case that changes it;
/// each of these cases changes only such a key, and passes: those of the long run, and a restore of a frame's record.
struct Learnt {
    Target Kind;
    std::uint64_t Seed;
    /// In the damage, to see that the seed still makes it.
    const char* Damage;
    /// What the game derives from it, as the long run saw it.
    const char* Driven;
};

constexpr Learnt LearntCases[] = {
    {Target::Remote, 60872, R"("AutoFullScreenOfferUnlockingLevel":-2)", "StarterFullScreenUnlocked"},
    {Target::Remote, 48120, R"("AutoFullScreenOfferUnlockingLevel":0)", "StarterFullScreenUnlocked"},
    {Target::Remote, 64236, R"("AutoFullScreenOfferUnlockingLevel":0)", "StarterFullScreenUnlocked"},
    {Target::Remote, 18012, R"("AutoFullScreenOfferUnlockingLevel":-1)", "StarterFullScreenUnlocked"},
    {Target::Remote, 77200, R"("CanByPassLives":true)", "LivesCount"},
    {Target::Level, 24679, "inserted an item under BackUpLevels,PreDefinedLevels", "LastMechanicUnlockLevel"},
    {Target::Document, 63, "UserState (changed a type under FrameSelectionData)", "FrameIsNew"},
};

TEST_F(BadInputTest, WhatAPayloadARestoreOrAListDrivesIsLearntAndExcused) {
    const auto& offer = harness.DrivenByTopic("StarterOffer_System");
    EXPECT_TRUE(offer.contains("StarterFullScreenUnlocked"));
    EXPECT_TRUE(harness.DrivenByTopic("Lives_Configs").contains("LivesCount"));
    EXPECT_TRUE(
        harness.DrivenByList("levels/main/catalogue.json", "PreDefinedLevels").contains("LastMechanicUnlockLevel"));
    EXPECT_TRUE(harness.DerivedFromDocument("UserState", "FrameSelectionData").contains("FrameIsNew"));
    for (const auto* driven : {&offer, &harness.DrivenByTopic("Lives_Configs"),
                               &harness.DrivenByList("levels/main/catalogue.json", "PreDefinedLevels"),
                               &harness.DerivedFromDocument("UserState", "FrameSelectionData")}) {
        for (const char* kept : {"HintInventory", "Coins", "InAppRecords", "Username"}) {
            EXPECT_FALSE(driven->contains(kept)) << kept;
        }
    }
    for (const Learnt& each : LearntCases) {
        const Outcome outcome = harness.Run(each.Kind, each.Seed);
        EXPECT_NE(outcome.Damage.find(each.Damage), std::string::npos) << each.Seed << ": " << outcome.Damage;
        EXPECT_TRUE(outcome.Touched.contains(each.Driven)) << each.Seed;
        EXPECT_EQ(outcome.Failure, "") << each.Seed << ": " << outcome.Damage;
    }
}

/// What was learnt for a topic, a document's entry or a list excuses nothing else: the same cases with a booster's
/// count lost after the restart fail, and so does a lost entry at the damaged start.
TEST_F(BadInputTest, WhatWasLearntExcusesNoOtherLoss) {
    harness.AfterRestart = [](drive::Player& game) { game.Set("HintInventory", Json(0)); };
    for (const Learnt& each : LearntCases) {
        const Outcome outcome = harness.Run(each.Kind, each.Seed);
        EXPECT_FALSE(outcome.Touched.contains("HintInventory")) << each.Seed;
        EXPECT_NE(outcome.Failure.find("lost state after the level and a restart: HintInventory went from"),
                  std::string::npos)
            << each.Seed << ": " << outcome.Failure;
    }
    harness.AfterRestart = {};
    harness.AfterStart = [](drive::Player& game) { game.Set("EraserInventory", Json(0)); };
    for (const Learnt& each : LearntCases) {
        const Outcome outcome = harness.Run(each.Kind, each.Seed);
        EXPECT_NE(outcome.Failure.find("lost state: EraserInventory went from"), std::string::npos)
            << each.Seed << ": " << outcome.Failure;
    }
}

/// Damage that leaves no heart leaves the game playable all the same: the player waits for the heart the lives popup
/// promises, and then wins a level, and what waiting changes is all that is excused.
TEST_F(BadInputTest, APlayerLeftWithoutHeartsWaitsForOneAndPlays) {
    harness.NumberDamage = {"LivesCount", 0};
    int won = 0;
    harness.AfterRestart = [&](drive::Player& game) { won = game.Get("CurrentLevel").AsInt(); };
    Outcome outcome = harness.Run(Target::Variable, 3);
    EXPECT_EQ(outcome.Failure, "") << outcome.Damage;
    EXPECT_TRUE(outcome.HeartWait.starts_with("waited ")) << outcome.HeartWait;
    // The undamaged player has won 36.
    EXPECT_EQ(won, 37);
    EXPECT_FALSE(harness.DrivenByWaiting().contains("HintInventory"));

    harness.AfterRestart = [](drive::Player& game) { game.Set("HintInventory", Json(0)); };
    outcome = harness.Run(Target::Variable, 3);
    EXPECT_NE(outcome.Failure.find("HintInventory went from"), std::string::npos) << outcome.Failure;
}

/// A board that cannot be won fails its case, unless the damage to its level left a piece out or made it another
/// board: whatever else was damaged, an undamaged board is held to a win.
TEST_F(BadInputTest, ABoardThatTakesNoTapFailsUnlessTheDamagedLevelAccountsForIt) {
    harness.AfterStart = [](drive::Player& game) {
        game.AfterFrame = [] {
            if (puzzle::ArrowsController* board = app::FindReadyBoard()) {
                for (const auto& [id, arrow] : app::StandingArrows(*board)) {
                    arrow->IsInteractable = false;
                }
            }
        };
    };
    EXPECT_THAT(harness.Run(Target::Variable, 0).Failure,
                testing::HasSubstr("the level could not be won on an undamaged board"));
    // The first catalogue's lists damaged, a rotating level that does not read, and the next level read with nothing
    // left to play.
    for (const auto& [seed, caught] :
         {std::pair<std::uint64_t, const char*>{0, "though its pieces were all as made and none was left out"},
          {1, "though its pieces were all as made and none was left out"},
          {3, "the board the game stands in for an unreadable level could not be won"}}) {
        const Outcome outcome = harness.Run(Target::Level, seed);
        EXPECT_THAT(outcome.Failure, testing::HasSubstr(caught)) << seed << ": " << outcome.Damage;
        EXPECT_FALSE(outcome.IsDeadlocked) << seed;
    }
}

/// A tutorial that the game gives asks the player to use a booster: the harness does as asked and plays the level on,
/// and judges what the lesson spent, rather than a board that could not be won. Here the tutorial is made due on the
/// device after the start; the eraser it spends is the player's, and is caught.
TEST_F(BadInputTest, ATutorialIsFollowedAndWhatItSpentIsJudged) {
    harness.AfterStart = [](drive::Player& game) {
        game.Set("EraserTutorialShown", Json(0));
        game.Set("WandUnlockPopupShown", Json(0));
    };
    bool wasLessonGiven = false;
    harness.AfterRestart = [&](drive::Player& game) { wasLessonGiven = game.Get("EraserTutorialShown") == Json(1); };
    const Outcome outcome = harness.Run(Target::Variable, 0);
    EXPECT_TRUE(wasLessonGiven);
    EXPECT_THAT(outcome.Failure, testing::HasSubstr("after the level and a restart: EraserInventory went from 2 to 1"));
    EXPECT_THAT(outcome.Failure, testing::Not(testing::HasSubstr("could not be won")));
}

/// A case's time is the game's. Damaging the data is the harness's own work, told as such beside its learning, so that
/// a case whose damage makes a file hundreds of megabytes long is not cut short by the time the harness takes to make
/// it; what was learnt for a case is not learnt again, and its damage is still told.
TEST_F(BadInputTest, DamagingACaseIsTheHarnesssOwnWorkAndTheGamesIsNot) {
    for (int run = 0; run < 2; ++run) {
        std::vector<bool> told;
        harness.OnOwnWork = [&](bool isStarting) { told.push_back(isStarting); };
        std::vector<bool> toldBeforeTheGame;
        harness.AfterStart = [&](drive::Player&) { toldBeforeTheGame = told; };
        const Outcome outcome = harness.Run(Target::Level, 2);
        EXPECT_EQ(outcome.Failure, "") << outcome.Damage;
        ASSERT_GE(toldBeforeTheGame.size(), 2u) << run;
        EXPECT_TRUE(toldBeforeTheGame.front()) << run;
        EXPECT_FALSE(toldBeforeTheGame.back()) << run;
        EXPECT_EQ(std::ranges::count(told, true), std::ranges::count(told, false)) << run;
    }
}

/// A first catalogue whose lists are for another game leaves the build without levels: the game stops at start, as
/// for lists it cannot read, and the save comes through.
TEST_F(BadInputTest, AFirstCatalogueForAnotherGameIsRefused) {
    for (const auto& [seed, gameType] : {std::pair<std::uint64_t, const char*>{4955, R"({"GameType":0,)"},
                                         {6915, R"({"GameType":-0.0,)"},
                                         {67171, R"({"GameType":-0.0,)"}}) {
        const Outcome outcome = harness.Run(Target::Level, seed);
        EXPECT_NE(outcome.Damage.find(gameType), std::string::npos) << outcome.Damage;
        EXPECT_TRUE(outcome.IsRefused) << seed;
        EXPECT_EQ(outcome.Failure, "") << outcome.Damage;
    }
}

/// A payload that asks for a later build stops the game for the update: that is the game working, not a failure.
TEST_F(BadInputTest, AnUpdateThatAPayloadAsksForIsNoFailure) {
    for (const auto& [seed, version] : {std::pair<std::uint64_t, const char*>{40294, R"("Version":"1.0.1.0")"},
                                        {15790, R"("Version":"73")"},
                                        {106574, R"("Version":"")"}}) {
        const Outcome outcome = harness.Run(Target::Remote, seed);
        EXPECT_NE(outcome.Damage.find("Build_Version"), std::string::npos) << seed;
        EXPECT_NE(outcome.Damage.find(version), std::string::npos) << outcome.Damage;
        EXPECT_EQ(outcome.Failure, "") << outcome.Damage;
    }
}

/// Two runs learning side by side keep each other's things; a file for another build or another undamaged player holds
/// nothing for this one; and a value that would not read back as it is, is not kept.
TEST(LearntCacheTest, RunsSideBySideKeepEachOthersThingsForTheirBuildOnly) {
    const LogCapture log;
    const TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.Path()) / "learnt.json";
    LearntCache first(file, "build", "player");
    LearntCache second(file, "build", "player");
    EXPECT_EQ(first.Read(), Json(Json::Members{}));
    first.Write(Json::Parse(R"({"Topics": {"Lives": ["LivesCount"]}})"));
    Json odd = Json::Parse(R"({"Topics": {"Offer": []}, "Baselines": {"Plain Won 0": {"Coins": 1}}})");
    odd["Baselines"]["Plain Won 1"]["Coins"] = std::numeric_limits<double>::quiet_NaN();
    second.Write(odd);
    const Json both = Json::Parse(
        R"({"Topics": {"Lives": ["LivesCount"], "Offer": []}, "Baselines": {"Plain Won 0": {"Coins": 1}}})");
    EXPECT_EQ(first.Read(), both);
    EXPECT_EQ(LearntCache(file, "build", "player").Read(), both);
    EXPECT_TRUE(log.Has("Plain Won 1 does not read back"));
    for (const auto& [key, player, why] : {std::tuple{"another", "player", "is for another build (build)"},
                                           {"build", "another", "was learnt from another undamaged player"}}) {
        LearntCache other(file, key, player);
        EXPECT_EQ(other.Read(), Json(Json::Members{})) << why;
        EXPECT_NE(other.Note().find(why), std::string::npos) << other.Note();
    }
}

/// What the build learnt before, read back from its file, judges a case just as learning it afresh does: a payload
/// whose valid edges change what a level leaves, a list, a restore and a damaged entry pass alike, and a loss planted
/// beside a damaged entry fails alike. A file from another build, or one cut short, is set aside and learnt again.
TEST(BadInputCacheTest, WhatWasLearntJudgesACaseAlikeWhenReadBack) {
    const LogCapture log;
    const TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.Path()) / "learnt.json";
    struct Case {
        Target Kind;
        std::uint64_t Seed;
        bool IsLossPlanted;
    };
    constexpr Case Cases[] = {
        {Target::Remote, 77200, false}, {Target::Level, 24679, false}, {Target::Document, 63, false},
        {Target::Variable, 2, false},   {Target::Variable, 1, true},
    };
    const auto judge = [&](Harness& harness) {
        std::vector<Outcome> outcomes;
        for (const Case& each : Cases) {
            harness.AfterRestart = [&](drive::Player& game) {
                if (each.IsLossPlanted) {
                    game.Set("HintInventory", Json(0));
                }
            };
            outcomes.push_back(harness.Run(each.Kind, each.Seed));
        }
        return outcomes;
    };
    Harness learning(file);
    EXPECT_EQ(learning.Recalled(), 0);
    const std::vector<Outcome> learnt = judge(learning);
    EXPECT_GT(learning.Learnt(), 4);

    Harness readBack(file);
    const std::vector<Outcome> recalled = judge(readBack);
    EXPECT_EQ(readBack.Learnt(), 0);
    EXPECT_GE(readBack.Recalled(), learning.Learnt());
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        EXPECT_EQ(recalled[i].Damage, learnt[i].Damage) << Cases[i].Seed;
        EXPECT_EQ(recalled[i].Failure, learnt[i].Failure) << Cases[i].Seed << ": " << learnt[i].Damage;
        EXPECT_EQ(recalled[i].Touched, learnt[i].Touched) << Cases[i].Seed;
        EXPECT_EQ(recalled[i].HeartWait, learnt[i].HeartWait) << Cases[i].Seed;
        EXPECT_EQ(Cases[i].IsLossPlanted, !learnt[i].Failure.empty()) << Cases[i].Seed << ": " << learnt[i].Failure;
    }
    EXPECT_NE(learnt[4].Failure.find("lost state after the level and a restart: HintInventory went from"),
              std::string::npos)
        << learnt[4].Failure;
    // The payload that lets a player play without hearts is valid at its edges, and changes how many a level leaves.
    EXPECT_TRUE(recalled[0].Touched.contains("LivesCount")) << recalled[0].Damage;

    const std::string text = Files::Read(file.string()).value();
    Json otherBuild = Json::Parse(text);
    otherBuild["Key"] = "another build";
    for (const auto& [content, why] : {std::pair{otherBuild.Dump(), "is for another build (another build)"},
                                       {text.substr(0, text.size() / 2), "cannot be read"}}) {
        ASSERT_TRUE(Files::Write(file.string(), content));
        Harness setAside(file);
        EXPECT_NE(setAside.CacheNote().find(why), std::string::npos) << setAside.CacheNote();
        EXPECT_TRUE(log.Has(why)) << why;
        EXPECT_EQ(setAside.Recalled(), 0);
        EXPECT_FALSE(setAside.DependantsOf("EraserInventory").contains("HintInventory"));
        EXPECT_EQ(setAside.Learnt(), 1);
        // What was learnt again replaces the file that was set aside.
        Harness again(file);
        again.DependantsOf("EraserInventory");
        EXPECT_EQ(again.Learnt(), 0);
    }
}

} // namespace
} // namespace badinput
