#pragma once

#include "devtools/DevScreens.h"
#include "driver/Driver.h"
#include "engine/app/Application.h"
#include "sandbox/Server.h"
#include "support/Browser.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace devtools {

/// A developer screen opened on the stepped clock in a profile of its own, against a sandbox of its own, with the
/// test browser in place of the system's and the log caught.
class DevScreenTest : public testing::Test {
protected:
    DevScreenTest();
    ~DevScreenTest() override;

    /// Loads the sandbox's configuration, then opens the screen. Without `trustSandbox` the configuration names no
    /// certificate, so the sandbox's https is not trusted.
    void Open(const char* name, bool trustSandbox = true);
    /// Closes the app and opens the screen again in the same profile, as a new run would.
    void Restart(const char* name);

    /// Steps until the condition holds, following each sign-in page that the browser is sent to by choosing the
    /// link with `linkId`. False when the bound, in real seconds, passes first.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Steps until the screen quits the app; its exit code, or none when it never did.
    std::optional<int> RunToTheEnd(double seconds = 30);

    QString Log() const { return m_log.join('\n'); }
    void ForgetLog() { m_log.clear(); }
    /// Takes a picture of the screen into the folder that `TRELM_TEST_SHOTS` names, when it names one.
    void Shot(const QString& name);
    /// The client's secrets, the game tokens and every token, code and session key that the sandbox handed out, as
    /// far as the log holds them.
    QStringList SecretsInTheLog() const;

    QTemporaryDir profile;
    std::unique_ptr<sandbox::Server> server = std::make_unique<sandbox::Server>();
    support::Browser browser;
    std::string linkId = "account-full";
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<driver::Driver> driver;

private:
    void Close();

    QStringList m_log;
};

} // namespace devtools
