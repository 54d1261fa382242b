// The key-value store: round trip through the file, batched writes, damaged-file recovery,
// folders and files it cannot use, and writes that fail.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "support/log_watch.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Prefs is one store for the whole process, so the tests take turns: each opens it on its own
// folder and TearDown closes it. The process id and test name in the folder's name keep parallel
// runs apart.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        folder = fs::temp_directory_path() /
                 ("prefs_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that crashed may have left a folder with the same name, and its save file would be
        // loaded as if it belonged to this test.
        fs::remove_all(folder);
    }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(folder);
    }
    // Puts the text on disk without going through the store, so it has to be called before the
    // Open that should read it.
    void WriteFile(const std::string& text) {
        fs::create_directories(folder);
        std::ofstream(folder / "prefs.json") << text;
    }
    // A missing file reads as an empty string, so a check that some text is absent also passes
    // when there is no file.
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
    // Quotes, a slash and a non-ASCII letter test that escaping in the JSON file is undone exactly
    // on reading.
    Prefs::SetString("mapInfo", "\"quoted\"/ü/");
    EXPECT_TRUE(Prefs::Save());
    // Closing and opening again forces the values to come from the file and not from memory.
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
    // The first tick with a change writes at once, whatever the time. The next write is then held
    // back until a full second later: 10.5 is too early, 11.0 is just enough.
    Prefs::Tick(10.0);
    EXPECT_NE(ReadFile().find("\"1\""), std::string::npos);
    Prefs::SetString("a", "2");
    Prefs::Tick(10.5);  // too soon after the last write
    EXPECT_EQ(ReadFile().find("\"2\""), std::string::npos);
    Prefs::Tick(11.0);
    EXPECT_NE(ReadFile().find("\"2\""), std::string::npos);
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    // Four kinds of damage: JSON cut off in the middle, an array where an object is needed, a
    // number where a string is needed, and bytes that are not JSON.
    for (const char* damaged : {"{\"archiveSign\": \"250_1", "[1, 2]", "{\"a\": 5}", "\x01\x02"}) {
        WriteFile(damaged);
        // Cleared in each round, or the warning from an earlier input would satisfy the check for
        // this one.
        Log::Clear();
        Prefs::Open(folder);
        EXPECT_TRUE(Prefs::All().empty()) << damaged;
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "starting with an empty store")) << damaged;
        EXPECT_FALSE(fs::exists(folder / "prefs.json"));
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("prefs.json.damaged-")) {
                ++aside;
                // Removed so that the next round counts only its own copy.
                fs::remove(entry.path());
            }
        }
        EXPECT_EQ(aside, 1) << damaged;
        Prefs::Close();
    }
}

int DamagedCopies(const fs::path& folder) {
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        copies += entry.path().filename().string().starts_with("prefs.json.damaged-");
    return copies;
}

TEST_F(PrefsTest, DamagedFilesMovedAsideInTheSameSecondKeepEveryCopy) {
    // Three damaged files within moments of each other: each needs a name of its own, or a later
    // copy would replace an earlier one.
    for (int i = 0; i < 3; ++i) {
        WriteFile("not json " + std::to_string(i));
        EXPECT_EQ(Prefs::Open(folder), "");
    }
    EXPECT_EQ(DamagedCopies(folder), 3);
}

TEST_F(PrefsTest, AFolderOrFileItCannotUseStopsTheOpenAndIsLeftAlone) {
    WriteFile("{}");
    // prefs.json is a regular file here, so no folder can be created below it.
    EXPECT_NE(Prefs::Open(folder / "prefs.json" / "sub").find("cannot create the save folder"),
              std::string::npos);
    EXPECT_FALSE(Prefs::IsOpen());
    // A file that exists but cannot be read may be a good save out of reach: not damage.
    fs::remove(folder / "prefs.json");
    // A directory in the file's place exists but cannot be read as a file, which works even when
    // the tests run as root, where permission bits would not stop the read.
    fs::create_directories(folder / "prefs.json");
    EXPECT_NE(Prefs::Open(folder).find("cannot read the save file"), std::string::npos);
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_TRUE(fs::is_directory(folder / "prefs.json"));
    EXPECT_EQ(DamagedCopies(folder), 0);
}

// Files larger than the limit cannot be written: a full disk as far as the store can tell.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error instead, so this must come before the limit
        // is lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit changes. A process without privileges could not raise the hard limit
        // again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(PrefsTest, AFailedWriteKeepsTheOldFileLeavesNoPieceAndIsRetriedLessOften) {
    Prefs::Open(folder);
    Prefs::SetString("a", "old");
    ASSERT_TRUE(Prefs::Save());
    const std::string old = ReadFile();
    Prefs::SetString("a", std::string(100000, 'x'));
    test_log::ExpectError("could not write the save file");
    {
        FileSizeLimit full(4096);
        // Forty ticks, but few attempts: the wait doubles after each failure, 1, 2, 4, then 8 s.
        // Steps of 0.25 are exact in binary, so the ticks land precisely on 11, 13 and 17.
        for (double t = 10; t < 20; t += 0.25)
            Prefs::Tick(t);
        EXPECT_FALSE(Prefs::Save());
    }
    // The old content is compared whole: a failed write must not cut the file short or replace
    // part of it.
    EXPECT_EQ(ReadFile(), old);
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    int errors = 0;
    for (const LogLine& line : Log::Lines())
        errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1) << "one line for the whole run of failures";
    // Failures at 10, 11, 13 and 17 s: the next try waits until 25 s.
    Prefs::Tick(24.5);
    EXPECT_EQ(ReadFile(), old);
    Prefs::Tick(25.0);
    EXPECT_NE(ReadFile(), old);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "is written again"));
}

}  // namespace
