/*
 * Gathers the error lines logged while a test runs and, when the test ends, compares them with the
 * texts it announced. The log observer hands error lines to ReportError and tests call
 * ExpectError; both add to the one record behind Current. The listener empties that record at the
 * start and end of each test, so nothing carries over to the next one.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace test_log {
namespace {

struct Expected {
    std::string text;
    bool seen = false;
};

struct TestErrors {
    std::vector<std::string> errors;
    std::vector<Expected> expected;
};

TestErrors& Current() {
    static TestErrors current;
    return current;
}

// True when some expectation covers the error; marks it as seen.
bool Covered(const std::string& error) {
    bool covered = false;
    // The loop goes on after a match, so one error can satisfy several expectations: "disk full"
    // marks both "disk" and "full" as seen.
    for (Expected& expected : Current().expected) {
        if (error.find(expected.text) == std::string::npos) continue;
        expected.seen = true;
        covered = true;
    }
    return covered;
}

class Listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Current() = {}; }
    // A failure added here still counts for the test that just ended.
    void OnTestEnd(const testing::TestInfo&) override {
        TestErrors& current = Current();
        for (const std::string& error : current.errors) {
            if (!Covered(error)) ADD_FAILURE() << "the test logged an unexpected error: " << error;
        }
        for (const Expected& expected : current.expected) {
            if (!expected.seen) {
                ADD_FAILURE() << "the test expected an error containing \"" << expected.text
                              << "\", but none was logged";
            }
        }
        current = {};
    }
    // What logs during the program's exit belongs to no test.
    void OnTestProgramEnd(const testing::UnitTest&) override { engine::Log::SetObserver({}); }
};

}  // namespace

void Watch() {
    engine::Log::SetObserver([](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) ReportError(line.text);
    });
    // The listener list takes ownership of the object. End events reach listeners in reverse
    // order, so this one adds its failures before the default printer reports the result.
    testing::UnitTest::GetInstance()->listeners().Append(new Listener);
}

void ExpectError(std::string text) {
    Current().expected.push_back({std::move(text)});
}

void ReportError(std::string text) {
    Current().errors.push_back(std::move(text));
}

}  // namespace test_log
