#pragma once

#include "sdk/bridge/interop/EntryName.h"

#include <atomic>
#include <stdexcept>
#include <vector>

namespace velk {

/// A native library, or an entry of one, is not there.
class MissingEntry : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One exported C function, looked up at its first use in the library that its name's namespace belongs to.
class NativeEntry {
public:
    explicit NativeEntry(const char* name) noexcept;

    const char* Name() const { return m_name; }

    /// Throws `MissingEntry`.
    void* Address();

    /// Every entry that the program names, to check a set of libraries against.
    static const std::vector<NativeEntry*>& All();

private:
    const char* m_name;
    std::atomic<void*> m_address = nullptr;
};

template <EntryName name>
inline NativeEntry nativeEntry{name.text};

/// Loads a library by its bare name, as in "VelkFoundation", and finds an entry in it. Throws `MissingEntry`.
void* FindEntry(const char* library, const char* entry);

} // namespace velk
