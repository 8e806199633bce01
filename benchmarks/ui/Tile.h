#pragma once

#include "ui/list/DynamicScrollTuple.h"

#include "engine/widgets/Label.h"

#include <QString>

/// A grid tile that shows a player's name.
class Tile : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, title)
    DYNAMIC_SCROLL_TUPLE(QString)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    void UpdateTuple(const std::shared_ptr<QString>& data, int /*index*/) { title()->SetText(*data); }
};
