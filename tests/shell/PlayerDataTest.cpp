/*
 * Checks how the player's coins, sign-in day, rank and flags survive restarts and odd stored
 * values. A Start stands for one run of the app: it opens the data folder at a chosen time, loads
 * PlayerData and saves the preferences when it goes out of scope. Several Starts over one
 * TempFolder therefore play a sequence of launches, and each must end before the next begins.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/Engine.h"
#include "engine/storage/PreferencesStore.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "tests/TempFolder.h"

namespace {

using engine::DateTime;

// One start of the app on a given local time, over the same data folder.
struct Start {
    // Has to be built before the constructor body runs, because PlayerData::Init reads preferences
    // and the clock from a running engine.
    engine::Engine engine;
    explicit Start(const std::string& dataDir, DateTime now)
        : engine([&] {
              auto o = TempFolder::Options(dataDir);
              o.wallClockStart = now;
              return o;
          }()) {
        PlayerData::Instance().Init();
    }
    // The destructor body runs before the engine member is destroyed, so the store still exists
    // here. Without this save the next Start would not see the changes.
    ~Start() { engine.Global<engine::PreferencesStore>().Save(); }
    PlayerData& data() { return PlayerData::Instance(); }
};

DateTime At(int y, int m, int d, int h = 10) {
    return DateTime::FromCivil(y, m, d, h, 0);
}

}  // namespace

TEST(PlayerDataTest, AFreshInstallStartsWithTenCoinsAndDayOne) {
    TempFolder dir;
    Start s(dir.Path(), At(2026, 1, 5));
    EXPECT_EQ(s.data().Coin(), 10);
    EXPECT_EQ(s.data().StageRank, 10);
    EXPECT_EQ(s.data().TodaySignID(), 1);
    EXPECT_FALSE(s.data().IsSign());
    EXPECT_EQ(PreferencesManager::GetUnlockStage(), 1);
    EXPECT_FALSE(PreferencesManager::IsStageClear(1));
    EXPECT_EQ(PreferencesManager::GetLastLogin(), "2026-01-05");
    // The default of -1 tells a stored 0 from a missing key: the first start must really write the
    // flag.
    EXPECT_EQ(PreferencesManager::GetInt("IsSign", -1), 0);
    EXPECT_FALSE(PreferencesManager::IsFirstOpen());
}

TEST(PlayerDataTest, TheSignInCycleAdvancesOnlyWithAClaim) {
    struct Case {
        const char* what;
        int claimDay;     // the day claimed at the first start (0: none)
        DateTime second;  // the second start
        int wantDay;
        bool wantSigned;
    };
    // A new day moves the cycle on only if the last day was claimed, and day 7 wraps to day 1.
    // Days away are not counted: a claim on day 3 followed by five days gives day 4. Setting the
    // clock back to 23:00 on the 4th keeps the claim, while 23:00 on the 3rd counts as a new day.
    const Case cases[] = {
        {"claim on day 7, start the next day", 7, At(2026, 1, 6), 1, false},
        {"claim on day 3, five days away", 3, At(2026, 1, 10), 4, false},
        {"claim, start again the same day", 3, At(2026, 1, 5, 22), 3, true},
        {"no claim, start the next day", 0, At(2026, 1, 6), 3, false},
        {"clock set back by hours", 3, At(2026, 1, 4, 23), 3, true},
        {"clock set back by a day", 3, At(2026, 1, 3, 23), 4, false},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        {
            // This first launch creates the stored data, so that the sign-in id set below is not
            // overwritten by first-install defaults.
            Start first(dir.Path(), At(2026, 1, 5));
            // Put the cycle just before the day to claim.
            PreferencesManager::SetLastSignID(c.claimDay ? c.claimDay - 1 : 2);
        }
        {
            // A second launch on the same day loads the id set above. With claimDay 7 the stored
            // id is 6 and today's id becomes 7; without a claim the stored 2 gives day 3.
            Start first(dir.Path(), At(2026, 1, 5, 11));
            if (c.claimDay) {
                ASSERT_EQ(first.data().TodaySignID(), c.claimDay) << c.what;
                first.data().SetSign();
            }
        }
        Start second(dir.Path(), c.second);
        EXPECT_EQ(second.data().TodaySignID(), c.wantDay) << c.what;
        EXPECT_EQ(second.data().IsSign(), c.wantSigned) << c.what;
    }
}

// Both events carry the new balance, not the change: 10 plus 1 announces 11, then minus 3
// announces 8. A price equal to the balance is still affordable.
TEST(PlayerDataTest, CoinsAreStoredAndAnnounced) {
    TempFolder dir;
    Start s(dir.Path(), At(2026, 1, 5));
    std::optional<std::pair<int, bool>> added;
    std::optional<int> consumed;
    auto a = GlobalEventHandle::OnAddCoin().Subscribe([&](int c, bool anim) { added = {c, anim}; });
    auto b = GlobalEventHandle::OnConsumeCoin().Subscribe([&](int c) { consumed = c; });
    s.data().AddCoin(1, true);
    EXPECT_EQ(added, (std::pair<int, bool>{11, true}));
    s.data().ConsumeCoin(3);
    EXPECT_EQ(consumed, 8);
    EXPECT_EQ(PreferencesManager::GetCoinValue(), 8);
    EXPECT_TRUE(s.data().IsEnoughCoin(8));
    EXPECT_FALSE(s.data().IsEnoughCoin(9));
}

// A stored 2 does not count as cleared; only the value written by SetStageClear does. FirstOpen
// reads the other way round, as a stored 0 makes IsFirstOpen true.
TEST(PlayerDataTest, FlagsCountOnlyAStoredOne) {
    TempFolder dir;
    Start s(dir.Path(), At(2026, 1, 5));
    PreferencesManager::SetInt("StageClear_4", 2);
    EXPECT_FALSE(PreferencesManager::IsStageClear(4));
    PreferencesManager::SetStageClear(4);
    EXPECT_TRUE(PreferencesManager::IsStageClear(4));
    PreferencesManager::SetInt("FirstOpen", 0);
    EXPECT_TRUE(PreferencesManager::IsFirstOpen());
}

// The date is stored in the wrong format on purpose. The load must log the key's name, replace the
// date with today's and carry on to the coins.
TEST(PlayerDataTest, ADamagedLastLoginIsANewDayAndTheCoinsStillLoad) {
    TempFolder dir;
    {
        Start first(dir.Path(), At(2026, 1, 5));
        PreferencesManager::SetLastLogin("05/01/2026");
        PreferencesManager::SetCoinValue(42);
    }
    Start second(dir.Path(), At(2026, 1, 5, 11));
    EXPECT_EQ(second.data().Coin(), 42);
    EXPECT_EQ(PreferencesManager::GetLastLogin(), "2026-01-05");
    bool logged = false;
    for (auto& l : second.engine.trace().Lines())
        logged = logged || l.details.find("LastLogin") != std::string::npos;
    EXPECT_TRUE(logged);
}

// A balance or rank stored at the top of int stays there on the next reward instead of wrapping
// to a negative number that would lock the player out of every purchase.
TEST(PlayerDataTest, CountersAtTheLimitSaturate) {
    TempFolder dir;
    {
        // A bare engine without PlayerData writes the raw values, so no load or reward can change
        // them first. It has no Start around it and must save explicitly.
        engine::Engine e(TempFolder::Options(dir.Path()));
        auto& prefs = e.Global<engine::PreferencesStore>();
        prefs.SeedInt("PlayerCoinValue", std::numeric_limits<int>::max());
        prefs.SeedInt("PlayerStageRank", std::numeric_limits<int>::max());
        prefs.Save();
    }
    Start s(dir.Path(), At(2026, 1, 5));
    s.data().AddCoin(1, true);
    EXPECT_EQ(s.data().Coin(), std::numeric_limits<int>::max());
    EXPECT_EQ(PreferencesManager::GetCoinValue(), std::numeric_limits<int>::max());
    EXPECT_EQ(s.data().NextStageRank(), std::numeric_limits<int>::max());
    s.data().ConsumeCoin(3);
    // Spending works from the capped balance as usual, so the player can still buy things.
    EXPECT_EQ(s.data().Coin(), std::numeric_limits<int>::max() - 3);
}
