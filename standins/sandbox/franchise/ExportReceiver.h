#pragma once

#include "sandbox/core/Service.h"

namespace sandbox {

/// The web service that a player exports a league to: it keeps what is posted, tells of each upload that it keeps,
/// and shows them to a browser.
class ExportReceiver : public Service {
public:
    explicit ExportReceiver(Router& router);

    /// The last body posted to each path below /export.
    const std::map<std::string, std::string>& Uploads() const { return m_uploads; }

private:
    Reply Store(const Request& request);
    Reply Show(const std::string& path) const;
    Reply Index() const;

    const Router& m_router;
    std::map<std::string, std::string> m_uploads;
};

} // namespace sandbox
