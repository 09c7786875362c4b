// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Log::setConsole(false);  // lines stay readable through Log::lines()
    return RUN_ALL_TESTS();
}
