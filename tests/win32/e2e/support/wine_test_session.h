// The session every Wine end-to-end test runs in, and the fixture that starts each test
// clean (no youbi.exe open, no settings file).
#pragma once

#include <gtest/gtest.h>

#include "support/wine_session.h"

namespace youbi::e2e {

WineSession& Session();

class WineTest : public ::testing::Test {
  protected:
    void SetUp() override;
};

}  // namespace youbi::e2e
