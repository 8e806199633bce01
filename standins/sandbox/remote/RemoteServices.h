#pragma once

#include "sandbox/core/Service.h"

namespace sandbox {

/// Remote configuration, the sinks for analytics and crash reports, and the web pages that the app opens.
class RemoteServices : public Service {
public:
    explicit RemoteServices(Router& router);

    /// The empty text removes the key.
    void SetValue(const std::string& key, const std::string& text);

private:
    std::map<std::string, std::string> m_values;
};

} // namespace sandbox
