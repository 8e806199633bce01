#pragma once

#include "devtools/samples/AuthenticationExample.h"

namespace trelm::devtools {

/// The app's own copy of the sign-in sample, with the app's client; it logs the identity status every frame.
class AppAuthenticationExample : public trelm::devtools::AuthenticationExample {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AppAuthenticationExample(QQuickItem* parent = nullptr);

protected:
    AppAuthenticationExample(const char* name, QQuickItem* parent);

    void FrameStep() override;
    void Teardown() override;
};

} // namespace trelm::devtools
