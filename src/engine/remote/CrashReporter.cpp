/*
 * Builds JSON reports of exceptions and gets them out by two routes. A survived exception is
 * posted at once, while a terminating one is written to a file by the terminate handler, for the
 * next constructor to post. The handler takes no arguments, so it finds its reporter through the
 * static pointer `current`.
 */
#include "engine/remote/CrashReporter.h"

#include "engine/json/Json.h"
#include "engine/storage/Files.h"

#include <QFile>

namespace engine {
namespace {

constexpr int kMaxTextLength = 1024;

CrashReporter* current = nullptr;

struct CrashReport {
    QString message;
    bool fatal = false;
    OrderedMap<QString, QString> keys;

    JSON_FIELDS(message, fatal, keys)
};

QString UnsentReportPath()
{
    return paths::Configuration() + "/unsent-crash.json";
}

QString DescribeCurrentException()
{
    try {
        // Rethrowing is the way to reach the exception's type; the pointer is null when terminate
        // was called with no exception in flight.
        if (const auto failure = std::current_exception())
            std::rethrow_exception(failure);
        return "Terminated without an exception";
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace

CrashReporter::CrashReporter(QString address)
    : Collector(std::move(address), "CrashCollectionEnabled"), m_previousHandler(std::set_terminate(OnTerminate))
{
    current = this;
    if (const auto report = files::Read(UnsentReportPath())) {
        // Removed before posting, so a report gets one try and is lost if collection is off.
        QFile::remove(UnsentReportPath());
        Post(*report);
    }
}

CrashReporter::~CrashReporter()
{
    std::set_terminate(m_previousHandler);
    current = nullptr;
}

void CrashReporter::SetCustomKey(const QString& key, const QString& value)
{
    m_keys[key] = value.left(kMaxTextLength);
}

void CrashReporter::RecordException(const QString& message)
{
    Post(Report(message, false));
}

QByteArray CrashReporter::Report(const QString& message, bool fatal) const
{
    return json::Write(CrashReport{message.left(kMaxTextLength), fatal, m_keys});
}

void CrashReporter::OnTerminate()
{
    if (current->IsCollectionEnabled())
        files::WriteAtomically(UnsentReportPath(),
                               current->Report(DescribeCurrentException(), current->m_uncaughtIsFatal));
    current->m_previousHandler();
    // Keeps the noreturn promise should the previous handler return.
    std::abort();
}

} // namespace engine
