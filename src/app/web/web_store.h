// The save in the browser: the engine's store writes prefs.json into a folder of emscripten's
// file system that the page keeps in IndexedDB (see page/boot.js). Each time the store has
// written (at most once a second) the folder is copied to IndexedDB, so closing the tab loses
// at most the last second; damaged files are moved aside by the store's own rules.
#pragma once

#include <string>

namespace app::web {

inline constexpr const char* kSaveFolder = "/save";
// The render benchmark buys every tile: it plays in a folder the page never keeps.
inline constexpr const char* kBenchFolder = "/tmp/isleheist-bench";

class WebStore {
public:
    // Opens the store in `folder`; "" when it can be used, else why not.
    std::string Open(const std::string& folder);
    // After each frame: copies a fresh write of the store to IndexedDB.
    void AfterFrame();
    // Writes what changed now and copies it (the page is being hidden or closed).
    void Flush();

private:
    long long SaveFileTime() const;

    std::string file_;          // the store's file
    long long lastWrite_ = -1;  // the save file's modification time last copied, in ms
};

}  // namespace app::web
