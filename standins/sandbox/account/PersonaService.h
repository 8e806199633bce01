#pragma once

#include "sandbox/core/Service.h"

namespace sandbox {

/// The account gateway and the connect service: an account's personas, a code for one, and a token for the code.
class PersonaService : public Service {
public:
    explicit PersonaService(Router& router);

private:
    Reply Code(const Request& request);
    Reply Token(const Request& request);

    struct IssuedCode {
        const Persona* persona;
        std::string redirectAddress;
    };

    std::map<std::string, IssuedCode> m_codes;
};

} // namespace sandbox
