// The static facade game code uses: forwards to the bound store, falls back to memory.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace tv {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    void TearDown() override { Prefs::Bind(nullptr); }
};

TEST_F(PrefsTest, ForwardsToTheBoundStore) {
    PreferenceStore store;
    Prefs::Bind(&store);
    Prefs::SetInt("FTGP", 5);
    Prefs::SetFloat("Level2_fillPercentage", 12.5f);
    Prefs::SetString("Level2_InProgress", "Yes");
    EXPECT_EQ(store.GetInt("FTGP"), 5);
    EXPECT_EQ(store.GetFloat("Level2_fillPercentage"), 12.5f);
    EXPECT_EQ(store.GetString("Level2_InProgress"), "Yes");
    EXPECT_EQ(Prefs::GetInt("FTGP"), 5);
    EXPECT_EQ(Prefs::GetInt("CustomID", 3), 3);
    EXPECT_TRUE(Prefs::HasKey("FTGP"));
    EXPECT_EQ(&Prefs::Store(), &store);
}

TEST_F(PrefsTest, UnboundCallsUseMemoryAndWarnOnce) {
    LogCapture log;
    Prefs::SetInt("PrefsTest_unbound", 7);
    EXPECT_EQ(Prefs::GetInt("PrefsTest_unbound"), 7);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    // Binding a store hides the fallback's values; unbinding brings them back.
    PreferenceStore store;
    Prefs::Bind(&store);
    EXPECT_FALSE(Prefs::HasKey("PrefsTest_unbound"));
    Prefs::Bind(nullptr);
    EXPECT_EQ(Prefs::GetInt("PrefsTest_unbound"), 7);
}

}  // namespace
}  // namespace tv
