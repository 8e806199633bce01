#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace trelm {

/// Marks a text that is shown as it stands in every language, such as a name or a version, so that nobody gives
/// it a text key.
class IgnoreLocalization : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
};

} // namespace trelm
