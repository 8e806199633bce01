#pragma once

#include "native/core/Hub.h"

namespace native {

/// What a hub knows of the application and the computer that it runs on.
class Environment : public Object {
public:
    explicit Environment(Hub& hub);

    /// The back end: the configuration's override, or else its default, or else production.
    std::string Identifier() const;

    /// Random, and the same from one run to the next until the app's data is wiped.
    const std::string& DeviceId();

    Text releaseType = "release";
    Text applicationVersion;
    std::string language = "en";
    std::string country = "US";
    bool detectionCanStart;

private:
    std::string m_deviceId;
};

} // namespace native
