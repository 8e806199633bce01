#pragma once

#include "sdk/bridge/interop/Wrapper.h"

namespace velk::foundation {

/// A callback object that lives on the native side; the program's own are `velk::Callback`.
class Callback : public Wrapper<"velk_foundation_Callback_destroy"> {
public:
    static constexpr std::uint32_t kIdleInvokeGroupId = 65535;

    struct Persistence {};

    using Wrapper::Wrapper;

    std::uint32_t getGroupId() const;
    void setGroupId(std::uint32_t groupId);
    bool isValid() const;
    void reset();
};

} // namespace velk::foundation
