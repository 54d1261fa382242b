// The common start of the content tests: a quiet log, the real assets folder, a freshly read
// configuration and every template and scene registered; the configuration is dropped after
// each test so that the next one reads it again.
#pragma once

#include <gtest/gtest.h>

#include "content/content.h"
#include "core/manger_vars.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Resources::SetFolder(ISLEHEIST_ASSETS_DIR);
        MangerVars::Unload();
        content::RegisterContent();
    }
    void TearDown() override { MangerVars::Unload(); }
};
