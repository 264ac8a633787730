/*
 * Checks a store of integer and string preferences that lives in memory and reaches prefs.json
 * only through Save. The fixture holds one engine on a temporary folder, and Reopen replaces it to
 * play the next run, so a value seen afterwards must have come from disk. The recovery tests close
 * the engine, damage or cut the files, and open a new one to see whether it takes the main file,
 * the .bak copy or the defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

using engine::Engine;
using engine::PreferencesStore;

namespace {

struct PreferencesStoreTest : ::testing::Test {
    TempFolder dir;
    // Optional so that a test can end the run with reset() and change the files before the next
    // run starts.
    std::optional<Engine> engine;

    void SetUp() override { Reopen(); }
    // A new run of the game on the same data folder.
    void Reopen(const std::string& dataDir = {}) {
        // A reference taken from Prefs() before this call must not be used after it, since its
        // engine is gone.
        engine.reset();
        engine.emplace(TempFolder::Options(dataDir.empty() ? dir.Path() : dataDir));
    }
    PreferencesStore& Prefs() { return engine->Global<PreferencesStore>(); }
    std::string MainFile() const { return dir / "prefs.json"; }

    std::vector<std::string> Details(const std::string& kind) { return TraceDetails(*engine, kind); }
    // Looks only at log lines that begin with "error ", so a warning holding the same text does
    // not count.
    bool LoggedErrorMentioning(const std::string& text) {
        for (const auto& d : Details("log"))
            if (d.rfind("error ", 0) == 0 && d.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(PreferencesStoreTest, KeyHoldsOneTypeAndOtherReadsYieldTheDefault) {
    auto& p = Prefs();
    EXPECT_EQ(p.GetInt("PlayerCoinValue", 10), 10);
    EXPECT_EQ(p.GetString("LastLogin"), "");
    EXPECT_FALSE(p.HasKey("PlayerCoinValue"));

    p.SetInt("A", 7);
    p.SetString("B", "x");
    EXPECT_EQ(p.GetInt("A", 1), 7);
    // A read of the other type is not converted: A holds 7, yet as a string it gives the caller's
    // "d".
    EXPECT_EQ(p.GetString("A", "d"), "d");
    EXPECT_EQ(p.GetInt("B", 3), 3);
    EXPECT_EQ(p.GetString("B", "d"), "x");

    // A new write replaces the value and its type.
    p.SetString("A", "now text");
    EXPECT_EQ(p.GetInt("A", -1), -1);
    EXPECT_EQ(p.GetString("A"), "now text");

    p.DeleteKey("A");
    EXPECT_FALSE(p.HasKey("A"));
    EXPECT_TRUE(p.HasKey("B"));
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("B"));
}

TEST_F(PreferencesStoreTest, EveryChangeAndFlushIsTraced) {
    auto& p = Prefs();
    p.SeedInt("Seeded", 4);  // scenario set-up: silent
    p.SetInt("PlayerCoinValue", -5);
    p.SetString("LastLogin", "2026-01-05");
    p.SetString("Note", "say \"hi\"，ok");
    p.DeleteKey("Seeded");
    p.Save();
    // Strings are traced in quotes with inner quotes escaped, numbers bare. Seeding leaves no
    // line, but deleting the seeded key does.
    EXPECT_EQ(Details("pref"),
              (std::vector<std::string>{"PlayerCoinValue -5", "LastLogin \"2026-01-05\"",
                                        "Note \"say \\\"hi\\\"，ok\"", "delete Seeded", "flush"}));
}

TEST_F(PreferencesStoreTest, WritesReachTheDiskOnlyThroughSave) {
    Prefs().SetInt("UnlockStage", 3);
    Prefs().SetString("LastLogin", "2026-01-05");
    Reopen();
    // Closing the engine does not save by itself; without Save there is not even a file.
    EXPECT_FALSE(Prefs().HasKey("UnlockStage"));
    EXPECT_FALSE(std::filesystem::exists(MainFile()));

    Prefs().SetInt("UnlockStage", 3);
    Prefs().SetString("LastLogin", "2026-01-05");
    ASSERT_TRUE(Prefs().Save());
    Prefs().SetInt("UnlockStage", 4);  // after the last save: lost with the run
    Reopen();
    EXPECT_EQ(Prefs().GetInt("UnlockStage"), 3);
    EXPECT_EQ(Prefs().GetString("LastLogin"), "2026-01-05");
}

TEST_F(PreferencesStoreTest, SaveCutAtAnyByteKeepsTheOldOrTheNewState) {
    Prefs().SetInt("PlayerCoinValue", 10);
    Prefs().SetString("LastLogin", "2026-01-04");
    ASSERT_TRUE(Prefs().Save());
    Prefs().SetInt("PlayerCoinValue", 25);
    Prefs().SetString("LastLogin", "2026-01-05");
    Prefs().SetInt("StageClear_1", 1);
    ASSERT_TRUE(Prefs().Save());
    // The second Save moved the first state into .bak, so both states are now at hand as raw
    // bytes.
    const std::string newBytes = TempFolder::ReadFile(MainFile());
    const std::string oldBytes = TempFolder::ReadFile(MainFile() + ".bak");
    ASSERT_FALSE(newBytes.empty());
    ASSERT_FALSE(oldBytes.empty());

    // Folds three values into one string, with -1 and ? standing for absent ones. The old state
    // was saved before StageClear_1 was set, so it ends in -1.
    auto stateNow = [this] {
        auto& p = Prefs();
        return std::to_string(p.GetInt("PlayerCoinValue", -1)) + "|" + p.GetString("LastLogin", "?") + "|" +
               std::to_string(p.GetInt("StageClear_1", -1));
    };
    const std::string oldState = "10|2026-01-04|-1";
    const std::string newState = "25|2026-01-05|1";

    // Both ends are included: 0 gives an empty file, newBytes.size() the whole one.
    for (std::size_t cut = 0; cut <= newBytes.size(); ++cut) {
        // The engine is closed before its files change, and the .corrupt file of the last round is
        // removed so that every cut starts alike.
        engine.reset();
        std::filesystem::remove(MainFile() + ".corrupt");
        TempFolder::WriteFile(MainFile(), newBytes.substr(0, cut));
        TempFolder::WriteFile(MainFile() + ".bak", oldBytes);
        Reopen();
        std::string state = stateNow();
        // For a file of 100 bytes, cuts 99 and 100 come here. A cut at 98 also loses the closing
        // brace, so the file no longer parses and the copy is used.
        if (cut + 1 >= newBytes.size()) {
            EXPECT_EQ(state, newState) << "cut at " << cut;  // whole, or only the final newline lost
        } else {
            EXPECT_EQ(state, oldState) << "cut at " << cut;
        }
    }

    // Killed between keeping the copy and renaming the new file in: only the copy is there.
    engine.reset();
    std::filesystem::remove(MainFile());
    TempFolder::WriteFile(MainFile() + ".bak", oldBytes);
    TempFolder::WriteFile(MainFile() + ".tmp", newBytes.substr(0, newBytes.size() / 2));
    Reopen();
    EXPECT_EQ(stateNow(), oldState);
    // The next save makes the file whole again.
    ASSERT_TRUE(Prefs().Save());
    Reopen();
    EXPECT_EQ(stateNow(), oldState);
}

TEST_F(PreferencesStoreTest, BadFileIsSetAsideAndThePreviousCopyOrDefaultsUsed) {
    const std::string good = R"({"version":1,"values":{"PlayerCoinValue":12}})";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each entry breaks one rule: an object with version 1 and a values object that holds only
    // strings and integers in int range. 4294967296 is 2 to the power 32, too large for a 32-bit
    // int. One bad value rejects the whole file.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not json", "garbage\x01\xff"},
        {"truncated", R"({"version":1,"values":{"PlayerCoinValue":3)"},
        {"not an object", "[1,2]"},
        {"no values", R"({"version":1})"},
        {"unknown version", R"({"version":2,"values":{}})"},
        {"float value", R"({"version":1,"values":{"A":1.5}})"},
        {"int out of range", R"({"version":1,"values":{"A":4294967296}})"},
        {"nested value", R"({"version":1,"values":{"A":[1]}})"},
        {"bool value", R"({"version":1,"values":{"A":true}})"},
    };
    for (bool withCopy : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (withCopy ? ", with a copy" : ", without a copy"));
            engine.reset();
            std::filesystem::remove(MainFile() + ".bak");
            std::filesystem::remove(MainFile() + ".corrupt");
            TempFolder::WriteFile(MainFile(), c.bytes);
            if (withCopy) TempFolder::WriteFile(MainFile() + ".bak", good);
            Reopen();

            // 12 can come only from the copy and 10 only from the default given here, so the
            // number shows which source was used.
            EXPECT_EQ(Prefs().GetInt("PlayerCoinValue", 10), withCopy ? 12 : 10);
            EXPECT_TRUE(LoggedErrorMentioning("prefs.json: "));
            EXPECT_TRUE(LoggedErrorMentioning("set aside as prefs.json.corrupt"));
            EXPECT_EQ(TempFolder::ReadFile(MainFile() + ".corrupt"), c.bytes);
            // The bad file was moved, not copied: its path stays empty until the next Save.
            EXPECT_FALSE(std::filesystem::exists(MainFile()));

            // Saving writes a sound file again, without losing the copy it came from.
            ASSERT_TRUE(Prefs().Save());
            Reopen();
            EXPECT_EQ(Prefs().GetInt("PlayerCoinValue", 10), withCopy ? 12 : 10);
            // The new run logs nothing, so the rewritten file loads without any repair.
            EXPECT_TRUE(Details("log").empty());
        }
    }
}

TEST_F(PreferencesStoreTest, UnwritableFolderFailsTheSaveAndKeepsTheValues) {
    // A folder below a plain file cannot be made, whoever runs the test.
    TempFolder::WriteFile(dir / "plain", "x");
    Reopen(dir / "plain/data");
    Prefs().SetInt("PlayerCoinValue", 30);
    EXPECT_FALSE(Prefs().Save());
    EXPECT_TRUE(LoggedErrorMentioning("Data folder "));
    // There is no "flush" line, because a Save that fails is not traced as one.
    EXPECT_EQ(Details("pref"), (std::vector<std::string>{"PlayerCoinValue 30"}));
    EXPECT_EQ(Prefs().GetInt("PlayerCoinValue"), 30);
}

TEST_F(PreferencesStoreTest, ParseAcceptsOnlyWhatSerializeWrites) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would have a wider type.
    PreferencesStore::Values values{{"A", 1}, {"B", std::string("two，")}, {"Min", -2147483647 - 1}};
    std::string reason;
    auto back = PreferencesStore::Parse(PreferencesStore::Serialize(values), &reason);
    ASSERT_TRUE(back) << reason;
    EXPECT_EQ(*back, values);
    EXPECT_FALSE(PreferencesStore::Parse(R"({"version":1,"values":{"A":)", &reason));
    EXPECT_NE(reason.find("unexpected end of input"), std::string::npos) << reason;
}
