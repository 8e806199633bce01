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

/// A row or cell of a list, untyped: the list keeps these and binds them through `Bind`. A row of one data type
/// says so with `DYNAMIC_SCROLL_TUPLE(T)` and implements `UpdateTuple`.
class DynamicScrollTupleBase : public engine::Component, public IDynamicScrollTuple {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row is made by its list.")

public:
    using Component::Component;

    void OnFocus() override {}
    void OnUnFocus() override {}
    void OnSelected() override {}

    /// Shows the item, which must be of the row's data type.
    virtual void Bind(const std::shared_ptr<void>& item, int index) = 0;
};

} // namespace trelm

/// Binds a row of `DynamicScrollTupleBase` to items of type T, which it shows in
/// `void UpdateTuple(const std::shared_ptr<T>& data, int index)`. Every `UpdateTuple` fully refreshes what it shows;
/// the item is the caller's own object, shared, not copied. (A macro rather than a template base, so that the QML
/// tooling knows every row's base type.)
#define DYNAMIC_SCROLL_TUPLE(T)                                                                                        \
public:                                                                                                                \
    using DataType = T;                                                                                                \
    void Bind(const std::shared_ptr<void>& item, int index) final                                                      \
    {                                                                                                                  \
        UpdateTuple(std::static_pointer_cast<T>(item), index);                                                         \
    }                                                                                                                  \
                                                                                                                       \
private:
