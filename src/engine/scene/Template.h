#pragma once

#include <QString>
#include <QVariantMap>

class QQuickItem;

namespace engine {

/// A QML file that is made again and again, by resource path. The component is compiled once, and again after
/// ForgetUnused.
class Template {
public:
    Template() = default;
    explicit Template(QString path) : m_path(std::move(path)) {}

    const QString& Path() const { return m_path; }
    bool IsSet() const { return !m_path.isEmpty(); }

    /// Makes one under the parent; its components wake before it returns. Null, with an error in the log, when the
    /// file cannot be made.
    QQuickItem* Instantiate(QQuickItem* parent, const QVariantMap& properties = {}) const;

    /// Lets go of the compiled files that nothing made from them still uses; they are compiled again when next made.
    static void ForgetUnused();

    template <typename T>
    T* Instantiate(QQuickItem* parent, const QVariantMap& properties = {}) const
    {
        return qobject_cast<T*>(Instantiate(parent, properties));
    }

private:
    QString m_path;
};

} // namespace engine
