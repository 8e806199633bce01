#pragma once

#include "engine/scene/Component.h"

#include <QSizeF>

namespace trelm {

/// Sizes the cells of a grid into equal columns across the grid's own width, keeping the designed cell shape. The
/// grid's cells take `cellWidth` and `cellHeight`.
class UpdateGridVisual : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// A positioner with `columns`, `columnSpacing`, `leftPadding` and `rightPadding`, such as Qt Quick's Grid.
    SCENE_REF(QQuickItem, grid)
    SCENE_VALUE(QSizeF, designCellSize, 300, 420)
    SCENE_STATE(double, cellWidth, SetCellWidth, 0)
    SCENE_STATE(double, cellHeight, SetCellHeight, 0)

public:
    using engine::Component::Component;

    Q_INVOKABLE void UpdateGrid();

protected:
    void Start() override;
};

} // namespace trelm
