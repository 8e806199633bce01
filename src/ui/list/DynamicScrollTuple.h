#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace trelm {

/// What a list does with a row besides binding it: focus, unfocus and selection.
class IDynamicScrollTuple {
public:
    virtual ~IDynamicScrollTuple() = default;
    virtual void OnFocus() = 0;
    virtual void OnUnFocus() = 0;
    virtual void OnSelected() = 0;
};

/// A row or cell of a list, untyped: the list keeps these and binds them through `Bind`.
class DynamicScrollTupleBase : public engine::Component, public IDynamicScrollTuple {
    Q_OBJECT

public:
    using Component::Component;

    void OnFocus() override {}
    void OnUnFocus() override {}
    void OnSelected() override {}

    /// Shows the item, which must be of the row's data type.
    virtual void Bind(const std::shared_ptr<void>& item, int index) = 0;
};

/// A row or cell bound to one item of type T. Every `UpdateTuple` fully refreshes what it shows; the item is the
/// caller's own object, shared, not copied.
template <typename T>
class DynamicScrollTuple : public DynamicScrollTupleBase {
public:
    using DataType = T;
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    virtual void UpdateTuple(const std::shared_ptr<T>& data, int index) = 0;

    void Bind(const std::shared_ptr<void>& item, int index) final
    {
        UpdateTuple(std::static_pointer_cast<T>(item), index);
    }
};

} // namespace trelm
