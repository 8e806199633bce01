#pragma once

#include "sandbox/core/Service.h"

#include <optional>

namespace sandbox {

/// The account service of the native SDK: a sign-in page, registration codes, and tokens for every kind of grant.
class SignInService : public Service {
public:
    explicit SignInService(Router& router);

    /// What the owner of that e-mail address or phone number would read in their inbox.
    std::string CodeSentTo(const std::string& address) const { return m_registrations.at(address); }

private:
    struct IssuedCode {
        const Account* account;
        std::string redirectAddress;
        std::string challenge;
    };

    Reply Choose(const Request& request);
    Reply Token(const Request& request);
    Reply SendCode(const Request& request, bool registers);
    /// Whom the request's grant stands for: an account's key, or a guest's.
    std::optional<std::string> Redeem(const Request& request);

    std::map<std::string, IssuedCode> m_codes;
    std::map<std::string, std::string> m_registrations; ///< The code last sent to each e-mail address or phone.
};

} // namespace sandbox
