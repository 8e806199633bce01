#pragma once

#include "sandbox/core/Service.h"

namespace sandbox::cardteam {

/// The image server: draws each picture that a card refers to when it is first asked for.
class Pictures : public Service {
public:
    explicit Pictures(Router& router);
};

} // namespace sandbox::cardteam
