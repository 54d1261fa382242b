// Copies of the save folder to IndexedDB, started when the store's file has changed.
#include "app/web/web_store.h"

#include <emscripten.h>
#include <sys/stat.h>

#include "engine/prefs/prefs.h"

namespace app::web {
namespace {

// clang-format off
EM_JS(void, CopySaveToIndexedDb, (), {
    Module.isleheistSaveToIndexedDb && Module.isleheistSaveToIndexedDb();
});
// clang-format on

}  // namespace

long long WebStore::SaveFileTime() const {
    struct stat info {};
    if (stat(file_.c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

std::string WebStore::Open(const std::string& folder) {
    file_ = folder + "/prefs.json";
    std::string problem = engine::Prefs::Open(folder);
    lastWrite_ = SaveFileTime();
    return problem;
}

void WebStore::AfterFrame() {
    long long written = SaveFileTime();
    if (written == lastWrite_) return;
    lastWrite_ = written;
    CopySaveToIndexedDb();
}

void WebStore::Flush() {
    engine::Prefs::Save();
    lastWrite_ = SaveFileTime();
    CopySaveToIndexedDb();
}

}  // namespace app::web
