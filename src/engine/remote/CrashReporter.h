#pragma once

#include "engine/json/OrderedMap.h"
#include "engine/remote/Collector.h"

#include <exception>

namespace engine {

/// Reports exceptions together with the keys that the app has set. An exception that ends the program is written to
/// a file, which the next run sends. There is one reporter at a time.
class CrashReporter : public Collector {
public:
    explicit CrashReporter(QString address);
    ~CrashReporter() override;

    void SetReportUncaughtExceptionsAsFatal(bool asFatal) { m_uncaughtIsFatal = asFatal; }
    void SetCustomKey(const QString& key, const QString& value);

    /// Reports an exception that the app survived.
    void RecordException(const QString& message);

private:
    [[noreturn]] static void OnTerminate();

    QByteArray Report(const QString& message, bool fatal) const;

    OrderedMap<QString, QString> m_keys;
    bool m_uncaughtIsFatal = true;
    std::terminate_handler m_previousHandler;
};

} // namespace engine
