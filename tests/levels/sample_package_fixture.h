// Tests on the sample levels package the build writes: 16-bit drawing,
// dialogs headless, the built-in key, and the package found beside the
// test's sample data.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/cipher_keys.h"
#include "platform/toolkit/window_screen.h"
#include "support/build_folder.h"
#include "support/headless_dialogs.h"
#include "support/kept_built_in_key.h"

class SamplePackageTest : public testing::Test {
protected:
    void SetUp() override {
        InitPixMaps();
        savedDepth = APPL.buildDepth;
        APPL.buildDepth = 16;
        CToPStr(kBuiltInCryptKey, builtInCryptKEY);
        package = FileClassOfPath(PackagePath());
    }
    void TearDown() override {
        APPL.buildDepth = savedDepth;
    }

    static std::string PackagePath() { return BuildFolder() + "/RU3 Levels.ru3levels"; }

    FileClass package;

private:
    int8_t savedDepth = 0;
    KeptBuiltInKey keptKey;
    HeadlessDialogs headlessDialogs;
};
