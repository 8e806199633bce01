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

    std::map<std::string, const Persona*> m_codes;
};

} // namespace sandbox
