#pragma once

#include "sandbox/core/Service.h"

namespace sandbox {

/// The account service of the native SDK: a sign-in page, and the exchange of its code (PKCE) for tokens.
class SignInService : public Service {
public:
    explicit SignInService(Router& router);

private:
    struct IssuedCode {
        const Account* account;
        std::string redirectAddress;
        std::string challenge;
    };

    Reply Choose(const Request& request);
    Reply Token(const Request& request);
    const Account* Redeem(const Request& request);

    std::map<std::string, IssuedCode> m_codes;
};

} // namespace sandbox
