#include "engine/storage/Settings.h"
#include "gateway/signin/AuthenticationStorage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trelm {
namespace {

class Storage : public ::testing::Test {
protected:
    Storage()
    {
        qputenv("XDG_CONFIG_HOME", m_profile.path().toUtf8());
        engine::settings::Reload();
    }

private:
    QTemporaryDir m_profile;
};

TEST_F(Storage, AFirstStartKnowsNobodyAndTheSystemColourMode)
{
    EXPECT_EQ(AuthenticationStorage::GetUserId(), "");
    EXPECT_EQ(AuthenticationStorage::GetSelectedPersonaId("1000400101"), "");
    EXPECT_EQ(AuthenticationStorage::GetTheme("1000400101"), 2);
    AuthenticationStorage::ClearAll();
    EXPECT_EQ(AuthenticationStorage::GetUserId(), "");
}

TEST_F(Storage, ClearingForgetsThePlayerAndTheirPersonaButKeepsColourModesAndOthers)
{
    AuthenticationStorage::SaveUserId("1000400101");
    AuthenticationStorage::SaveSelectedPersonaId("1000400101", "9100200301");
    AuthenticationStorage::SaveSelectedPersonaId("1000400102", "9100200305");
    AuthenticationStorage::SaveTheme("1000400101", 1);
    engine::settings::Reload();
    EXPECT_EQ(AuthenticationStorage::GetSelectedPersonaId("1000400101"), "9100200301");

    AuthenticationStorage::ClearAll();
    EXPECT_EQ(AuthenticationStorage::GetUserId(), "");
    EXPECT_EQ(AuthenticationStorage::GetSelectedPersonaId("1000400101"), "");
    EXPECT_EQ(AuthenticationStorage::GetSelectedPersonaId("1000400102"), "9100200305");
    EXPECT_EQ(AuthenticationStorage::GetTheme("1000400101"), 1);
}

} // namespace
} // namespace trelm
