// The key-value store: round trip through the file, batched writes, damaged-file recovery,
// folders and files it cannot use, and writes that fail.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "support/log_watch.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs the static Prefs store against a real folder and then looks at the files themselves, not
// only at what the store reports. Each test gets its own folder, often with a prepared prefs.json,
// opens the store on it, changes values and writes them with Save or with Tick, which is handed
// the time so that no test has to wait. The store is shared state, so teardown closes it before
// the folder goes. Helpers find the side files by the start of their names, and a process-wide
// file size limit stands in for a full disk.
int DamagedCopies(const fs::path& folder) {
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        copies += entry.path().filename().string().starts_with("prefs.json.damaged-");
    return copies;
}

// The order is whatever the directory yields, so callers compare only counts or a single name.
std::vector<std::string> EntriesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix))
            names.push_back(entry.path().filename().string());
    }
    return names;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        folder = fs::temp_directory_path() /
                 ("prefs_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override {
        // Closing comes first: the store must be done with the folder before it is removed, and
        // must not stay open into the next test.
        Prefs::Close();
        fs::remove_all(folder);
    }
    void WriteFile(const std::string& text) {
        fs::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the text is complete on disk
        // before a test opens the store.
        std::ofstream(folder / "prefs.json") << text;
    }
    std::string ReadFile() {
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        std::ifstream in(folder / "prefs.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path folder;
};

TEST_F(PrefsTest, ValuesSurviveReopeningAndFolderIsCreated) {
    Prefs::Open(folder / "deep" / "er");
    EXPECT_TRUE(fs::is_directory(folder / "deep" / "er"));
    Prefs::SetString("archiveSign", "250_100_3_1_True_False_True_1_0_2_0_1");
    // Quotes need escaping in the file and the umlaut takes more than one byte; both must come
    // back unchanged.
    Prefs::SetString("mapInfo", "\"quoted\"/ü/");
    EXPECT_TRUE(Prefs::Save());
    Prefs::Close();
    Prefs::Open(folder / "deep" / "er");
    EXPECT_EQ(Prefs::GetString("archiveSign"), "250_100_3_1_True_False_True_1_0_2_0_1");
    EXPECT_EQ(Prefs::GetString("mapInfo"), "\"quoted\"/ü/");
    EXPECT_FALSE(Prefs::HasKey("missing"));
    // A missing key reads as an empty string, so only HasKey can tell it from a stored empty one.
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_TRUE(EntriesStartingWith(folder / "deep" / "er", "prefs.json.tmp").empty());
}

TEST_F(PrefsTest, WritesAreBatchedToOncePerSecond) {
    Prefs::Open(folder);
    Prefs::SetString("a", "1");
    // The first write happens at once. At 10.5 only half a second has passed; at 11.0 exactly one
    // has, and that is enough.
    Prefs::Tick(10.0);
    EXPECT_NE(ReadFile().find("\"1\""), std::string::npos);
    Prefs::SetString("a", "2");
    Prefs::Tick(10.5);  // too soon after the last write
    // The quotes are part of the search, so only the value itself can match.
    EXPECT_EQ(ReadFile().find("\"2\""), std::string::npos);
    Prefs::Tick(11.0);
    EXPECT_NE(ReadFile().find("\"2\""), std::string::npos);
}

using Values = std::map<std::string, std::string, std::less<>>;

TEST_F(PrefsTest, DamageCostsOnlyTheValuesItTouches) {
    struct Case {
        const char* name;
        std::string file;
        Values loaded;  // the store after opening, damaged copies included
        // Whether the whole file is also kept as a prefs.json.damaged- copy, not just single
        // values under a .damaged key.
        bool movedAside;
    };
    // Where the file's structure holds, a bad value moves to its key's .damaged entry as text and
    // the file is not set aside; the first usable record of a key wins. Where the structure is
    // broken, the whole file is set aside and the readable records are still loaded. With a lost
    // closing quote, "a" runs on to the next quote and becomes "1, ", and "b" is still found.
    // Record-like text inside a string must not be taken for a record, so "a" is "yes" and not
    // "no".
    const Case cases[] = {
        {"a number",
         R"({"audioOn": 1, "archiveSign": "250_1"})",
         {{"archiveSign", "250_1"}, {"audioOn.damaged", "1"}},
         false},
        {"an object",
         R"({"extra": {"a": [1, "}"]}, "mapInfo": "0_0_0/"})",
         {{"mapInfo", "0_0_0/"}, {"extra.damaged", R"({"a": [1, "}"]})"}},
         false},
        {"invalid UTF-8",
         "{\"a\": \"ok\", \"b\": \"bad\xff\"}",
         {{"a", "ok"}, {"b.damaged", R"("bad\xff")"}},
         false},
        {"a bad escape", R"({"a": "\q", "b": "2"})", {{"b", "2"}, {"a.damaged", R"("\q")"}}, false},
        {"a byte-order mark", "\xEF\xBB\xBF{\"a\": \"1\"}", {{"a", "1"}}, false},
        {"a second record",
         R"({"a": "first", "a": "second"})",
         {{"a", "first"}, {"a.damaged", R"("second")"}},
         false},
        {"a bad first record",
         R"({"a": 5, "a": "good"})",
         {{"a", "good"}, {"a.damaged", "5"}},
         false},
        {"trailing text", R"({"a": "1"} trailing)", {{"a", "1"}}, true},
        {"a comment", "// mine\n{\"a\": \"1\"}", {{"a", "1"}}, true},
        {"a cut", R"({"archiveSign": "250_1", "mapInfo": "0_0)", {{"archiveSign", "250_1"}}, true},
        {"a lost quote", R"({"a": "1", "b: "2", "c": "3"})", {{"a", "1"}, {"c", "3"}}, true},
        {"a lost closing quote", R"({"a": "1, "b": "2"})", {{"a", "1, "}, {"b", "2"}}, true},
        {"a later record in a damaged file", R"({"a": "1", "a": "2",)", {{"a", "1"}}, true},
        {"a text inside a value",
         R"({"x": "say \"a\": \"no\"", "a": "yes")",
         {{"x", R"(say "a": "no")"}, {"a", "yes"}},
         true},
        {"a list", "[1, 2]", {}, true},
        {"binary bytes", "\x01\x02", {}, true},
        {"nothing", "", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without the copies of the one before, since they are counted below.
        fs::remove_all(folder);
        WriteFile(c.file);
        // Open returns an empty string on success and otherwise the reason it failed.
        ASSERT_EQ(Prefs::Open(folder), "");
        EXPECT_EQ(Prefs::All(), c.loaded);
        EXPECT_EQ(DamagedCopies(folder), c.movedAside ? 1 : 0);
        if (!c.loaded.empty()) {
            // What was read is on disk at once, in a file that reads back whole.
            Prefs::Close();
            ASSERT_EQ(Prefs::Open(folder), "");
            EXPECT_EQ(Prefs::All(), c.loaded);
            // Still the same count: reading the damaged file a second time would have added a
            // copy.
            EXPECT_EQ(DamagedCopies(folder), c.movedAside ? 1 : 0);
        }
        Prefs::Close();
    }
}

TEST_F(PrefsTest, AKeyKeepsAtMostThreeDamagedCopies) {
    // All three places for "a" are taken, so its bad value 4 is dropped with a warning, while 5
    // still finds room under "b".
    WriteFile(R"({"a.damaged": "1", "a.damaged.2": "2", "a.damaged.3": "3", "a": 4, "b": 5})");
    Prefs::Open(folder);
    EXPECT_EQ(
        Prefs::All(),
        (Values{
            {"a.damaged", "1"}, {"a.damaged.2", "2"}, {"a.damaged.3", "3"}, {"b.damaged", "5"}}));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "3 damaged copies of that key are kept already"));
    EXPECT_EQ(Prefs::KeepDamaged("a", "2"), "a.damaged.2") << "a text kept already is kept once";
    // The first place for "b" holds "5" from the opening, so a different text goes to the second.
    EXPECT_EQ(Prefs::KeepDamaged("b", "6"), "b.damaged.2");
}

TEST_F(PrefsTest, AnOversizedValueIsKeptInAFileOfItsOwnAndNotLoaded) {
    const std::string big(100000, 'x');
    // The raw strings around the value supply its quotes: the text reads {"big": "xxx...", "a":
    // "1"}.
    WriteFile(R"({"big": ")" + big + R"(", "a": "1"})");
    Prefs::Open(folder);
    EXPECT_EQ(Prefs::All(), (Values{{"a", "1"}}));
    const std::vector<std::string> copies = EntriesStartingWith(folder, "prefs.json.oversize-");
    ASSERT_EQ(copies.size(), 1u);
    std::ifstream in(folder / copies[0]);
    // The side file must itself be valid JSON with the value under its own key, so that it can be
    // recovered by hand.
    const auto kept = nlohmann::json::parse(in);
    EXPECT_EQ(kept["big"], big);
    EXPECT_LT(fs::file_size(folder / "prefs.json"), 100u) << "the store wrote itself without it";
}

TEST_F(PrefsTest, DamagedFilesMovedAsideInTheSameSecondKeepEveryCopy) {
    for (int i = 0; i < 3; ++i) {
        // The loop runs far faster than a second, so names built from the time alone would collide
        // and lose a copy.
        WriteFile("not json " + std::to_string(i));
        EXPECT_EQ(Prefs::Open(folder), "");
    }
    EXPECT_EQ(DamagedCopies(folder), 3);
}

TEST_F(PrefsTest, AFolderOrFileItCannotUseStopsTheOpenAndIsLeftAlone) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's file system has no named pipes";
#endif
    WriteFile("{}");
    // prefs.json is a file here, so no folder can be created beneath it.
    EXPECT_NE(Prefs::Open(folder / "prefs.json" / "sub").find("cannot create the save folder"),
              std::string::npos);
    EXPECT_FALSE(Prefs::IsOpen());
    // A file that exists but cannot be read may be a good save out of reach: not damage.
    fs::remove(folder / "prefs.json");
    // A folder in the file's place exists but cannot be read as a file, and must be neither
    // replaced nor moved.
    fs::create_directories(folder / "prefs.json");
    EXPECT_NE(Prefs::Open(folder).find("cannot read the save file"), std::string::npos);
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_TRUE(fs::is_directory(folder / "prefs.json"));
    // Nor is a FIFO or a device, which must not even be opened: reading one would block or
    // never end.
    fs::remove(folder / "prefs.json");
    ASSERT_EQ(::mkfifo((folder / "prefs.json").c_str(), 0600), 0);
    EXPECT_NE(Prefs::Open(folder).find("is not a regular file"), std::string::npos);
    fs::remove(folder / "prefs.json");
    // The link has to be judged by what it leads to: a device that yields bytes without end.
    fs::create_symlink("/dev/zero", folder / "prefs.json");
    EXPECT_NE(Prefs::Open(folder).find("is not a regular file"), std::string::npos);
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(DamagedCopies(folder), 0);
}

TEST_F(PrefsTest, WritesNeverFollowALinkAndNoEntryInTheFolderBlocksThem) {
    // Lies beside the test's folder, not in it, so teardown does not remove it and the test does
    // so itself.
    const fs::path outside = folder.string() + "_outside";
    std::ofstream(outside) << "not the store's";
    // A folder with something inside cannot be deleted like a file, so the name prefs.json.tmp
    // stays taken and the write must manage without it.
    fs::create_directories(folder / "prefs.json.tmp" / "in the way");
    // Writing through this link would overwrite the file outside; cleaning up must remove the link
    // and not its target.
    fs::create_symlink(outside, folder / "prefs.json.tmp-1-0");
    std::ofstream(folder / "prefs.json.tmp-1-1") << "a killed run's piece";
    ASSERT_EQ(Prefs::Open(folder), "");
    EXPECT_EQ(EntriesStartingWith(folder, "prefs.json.tmp"),
              std::vector<std::string>{"prefs.json.tmp"})
        << "the pieces are gone, the folder is not the store's to remove";
    Prefs::SetString("a", "1");
    EXPECT_TRUE(Prefs::Save());
    EXPECT_NE(ReadFile().find("\"a\": \"1\""), std::string::npos);
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the store's");
    fs::remove(outside);
}

// Files larger than the limit cannot be written: a full disk as far as the store can tell.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the store can handle, so it is set before the limit is lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit changes, since an unprivileged process could not raise a lowered
        // hard limit again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler, so no write can meet the low limit with the
        // default handler in place.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(PrefsTest, AFailedWriteKeepsTheOldFileLeavesNoPieceAndIsRetriedLessOften) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's file system has no file size limit to run into";
#endif
    Prefs::Open(folder);
    Prefs::SetString("a", "old");
    ASSERT_TRUE(Prefs::Save());
    const std::string old = ReadFile();
    Prefs::SetString("a", std::string(100000, 'x'));
    test_log::ExpectError("could not write the save file");
    {
        // The limit holds for the whole process, so this scope ends before the checks and the
        // later writes that must succeed.
        FileSizeLimit full(4096);
        // Quarter seconds are exact in a double, so the ticks fall precisely on 10, 11, 13 and 17.
        // The wait doubles from 1 to 2 to 4 and then 8 seconds.
        for (double t = 10; t < 20; t += 0.25)
            Prefs::Tick(t);
        // An explicit Save tries at once despite the wait, and its failure neither adds an error
        // line nor puts off the try at 25.
        EXPECT_FALSE(Prefs::Save());
    }
    // The failed attempts must not have touched prefs.json, not even to shorten it.
    EXPECT_EQ(ReadFile(), old);
    EXPECT_TRUE(EntriesStartingWith(folder, "prefs.json.tmp").empty());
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
