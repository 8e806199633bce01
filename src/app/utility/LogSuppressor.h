#pragma once

namespace trelm {

/// Keeps the app quiet: its one log writes nothing unless `TRELM_LOG=1` keeps it on.
class LogSuppressor {
public:
    /// Run once as the app loads, before its first scene.
    static void SuppressLogs();
};

} // namespace trelm
