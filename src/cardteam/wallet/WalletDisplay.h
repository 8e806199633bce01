#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// The wallet's three balances, which the top bar carries beneath its buttons.
class WalletDisplay : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, coinText)
    SCENE_REF(engine::Label, pointsText)
    SCENE_REF(engine::Label, trainingText)

public:
    using Component::Component;

    /// Shows the wallet's balances once it holds all three currencies; none without a wallet.
    void UpdateWalletDisplay();
};

} // namespace trelm
