#pragma once

#include <QObject>

namespace engine {

/// A service to which the app posts JSON reports, behind a switch that is remembered between runs.
class Collector : public QObject {
public:
    void SetCollectionEnabled(bool enabled);
    bool IsCollectionEnabled() const;

protected:
    Collector(QString address, QString switchKey) : m_address(std::move(address)), m_switchKey(std::move(switchKey)) {}

    /// Returns at once. A report that cannot be delivered is lost: it must never get in the player's way.
    void Post(const QByteArray& report);

private:
    QString m_address;
    QString m_switchKey;
};

} // namespace engine
