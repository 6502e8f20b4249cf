// The Wine end-to-end tests share one X server, one Wine prefix and one Wine server, made
// before the first test; each test starts its own youbi.exe with no settings file left by
// another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/wine_test_session.h"

namespace youbi::e2e {

namespace {

WineSession* session = nullptr;

class SessionEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override {
        session = new WineSession;
        const std::string folder = std::string(YOUBI_WINE_E2E_ARTIFACTS);
        ASSERT_TRUE(session->Start(folder)) << session->Error();
    }
    void TearDown() override {
        delete session;
        session = nullptr;
    }
};

}  // namespace

WineSession& Session() {
    return *session;
}

void WineTest::SetUp() {
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->Screen().X().WindowsNamed(kMainTitle).empty())
        << "a youbi.exe of an earlier test is still open";
    std::error_code ignored;
    std::filesystem::remove_all(session->AppDataFolder() + "/youbi", ignored);
}

}  // namespace youbi::e2e

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new youbi::e2e::SessionEnvironment);
    return RUN_ALL_TESTS();
}
