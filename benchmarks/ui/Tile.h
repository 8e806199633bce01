#pragma once

#include "ui/list/DynamicScrollTuple.h"

#include "engine/widgets/Label.h"

#include <QString>

/// A grid tile that shows a player's name.
class Tile : public trelm::DynamicScrollTuple<QString> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, title)

public:
    using DynamicScrollTuple::DynamicScrollTuple;

    void UpdateTuple(const std::shared_ptr<QString>& data, int /*index*/) override { title()->SetText(*data); }
};
