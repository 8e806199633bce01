#pragma once

#include "ui/list/DynamicScrollTuple.h"

#include "engine/widgets/Label.h"

#include <QString>

#include <stdexcept>

/// A row that shows one text and counts how often it was bound, focused and selected.
class TextRow : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, title)
    DYNAMIC_SCROLL_TUPLE(QString)
    Q_PROPERTY(int focuses MEMBER focuses NOTIFY focusesChanged)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    void UpdateTuple(const std::shared_ptr<QString>& data, int index)
    {
        title()->SetText(*data);
        item = data;
        boundIndex = index;
        ++binds;
    }

    void OnSelected() override
    {
        ++selections;
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
    }

    void OnFocus() override
    {
        ++focuses;
        Q_EMIT focusesChanged();
    }

    std::shared_ptr<QString> item;
    int boundIndex = -1;
    int binds = 0;
    int focuses = 0;
    int selections = 0;
    /// When set, a selection fails with it, as a screen's handler may.
    QString failure;

Q_SIGNALS:
    void focusesChanged();
};
