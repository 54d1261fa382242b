// The asset reader reports why a file cannot be had, and names the folder only the host gave.
#include "engine/resources/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(Resources, ReadsOnlyFromTheFolderTheHostNamed) {
    const fs::path dir =
        fs::temp_directory_path() / ("isleheist-res-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "a.txt") << "text";
    std::string error;

    engine::Resources::SetFolder({});
    EXPECT_FALSE(engine::Resources::LoadText("a.txt", &error));
    EXPECT_NE(error.find("no assets folder"), std::string::npos) << error;

    engine::Resources::SetFolder(dir);
    EXPECT_EQ(engine::Resources::LoadText("a.txt").value_or(""), "text");
    EXPECT_FALSE(engine::Resources::LoadText("b.txt", &error));
    EXPECT_NE(error.find("b.txt: cannot be opened"), std::string::npos) << error;

    engine::Resources::SetFolder({});
    fs::remove_all(dir);
}

}  // namespace
