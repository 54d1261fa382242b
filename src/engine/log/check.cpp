#include "engine/log/check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

#ifdef NDEBUG
bool g_fatal = false;
#else
bool g_fatal = true;
#endif

// The path from src/ on, so the message reads the same whatever folder the build ran in.
std::string_view ShortPath(std::string_view file) {
    const std::size_t at = file.rfind("src/");
    return at == std::string_view::npos ? file : file.substr(at);
}

}  // namespace

void SetChecksFatal(bool fatal) {
    g_fatal = fatal;
}

void CheckFailed(std::string_view message, const char* file, int line) {
    const std::string text = "check failed: " + std::string(message) + " (" +
                             std::string(ShortPath(file)) + ":" + std::to_string(line) + ")";
    if (g_fatal) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
        std::abort();
    }
    Log::Error(text);
}

}  // namespace engine
