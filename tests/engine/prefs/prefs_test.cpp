// The key-value store: round trip through the file, batched writes, damaged-file recovery.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        folder = fs::temp_directory_path() /
                 ("prefs_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(folder);
    }
    void WriteFile(const std::string& text) {
        fs::create_directories(folder);
        std::ofstream(folder / "prefs.json") << text;
    }
    std::string ReadFile() {
        std::ifstream in(folder / "prefs.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path folder;
};

TEST_F(PrefsTest, ValuesSurviveReopeningAndFolderIsCreated) {
    Prefs::Open(folder / "deep" / "er");
    EXPECT_TRUE(fs::is_directory(folder / "deep" / "er"));
    Prefs::SetString("archiveSign", "250_100_3_1_True_False_True_1_0_2_0_1");
    Prefs::SetString("mapInfo", "\"quoted\"/ü/");
    EXPECT_TRUE(Prefs::Save());
    Prefs::Close();
    Prefs::Open(folder / "deep" / "er");
    EXPECT_EQ(Prefs::GetString("archiveSign"), "250_100_3_1_True_False_True_1_0_2_0_1");
    EXPECT_EQ(Prefs::GetString("mapInfo"), "\"quoted\"/ü/");
    EXPECT_FALSE(Prefs::HasKey("missing"));
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_FALSE(fs::exists(folder / "deep" / "er" / "prefs.json.tmp"));
}

TEST_F(PrefsTest, WritesAreBatchedToOncePerSecond) {
    Prefs::Open(folder);
    Prefs::SetString("a", "1");
    Prefs::Tick(10.0);
    EXPECT_NE(ReadFile().find("\"1\""), std::string::npos);
    Prefs::SetString("a", "2");
    Prefs::Tick(10.5);  // too soon after the last write
    EXPECT_EQ(ReadFile().find("\"2\""), std::string::npos);
    Prefs::Tick(11.0);
    EXPECT_NE(ReadFile().find("\"2\""), std::string::npos);
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    for (const char* damaged : {"{\"archiveSign\": \"250_1", "[1, 2]", "{\"a\": 5}", "\x01\x02"}) {
        WriteFile(damaged);
        Log::Clear();
        Prefs::Open(folder);
        EXPECT_TRUE(Prefs::All().empty()) << damaged;
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "starting with an empty store")) << damaged;
        EXPECT_FALSE(fs::exists(folder / "prefs.json"));
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("prefs.json.damaged-")) {
                ++aside;
                fs::remove(entry.path());
            }
        }
        EXPECT_EQ(aside, 1) << damaged;
        Prefs::Close();
    }
}

}  // namespace
