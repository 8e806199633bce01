#include "sdk/bridge/interop/NativeEntry.h"

#include "sdk/bridge/BindingConfig.h"
#include "sdk/bridge/interop/Immortal.h"

#include <dlfcn.h>

#include <string>
#include <string_view>

namespace velk {
namespace {

struct KnownEntries : std::vector<NativeEntry*> {};

const char* LibraryOf(std::string_view entry)
{
    if (entry.starts_with("velk_authentication_") || entry.starts_with("velk_kivoid_"))
        return BindingConfig::AUTHENTICATION_LIB_NAME;
    if (entry.starts_with("velk_browserprovider_"))
        return BindingConfig::BROWSER_PROVIDER_LIB_NAME;
    return BindingConfig::FOUNDATION_LIB_NAME;
}

} // namespace

NativeEntry::NativeEntry(const char* name) noexcept : m_name(name)
{
    Immortal<KnownEntries>().push_back(this);
}

void* NativeEntry::Address()
{
    void* address = m_address.load(std::memory_order_acquire);
    if (!address) {
        address = FindEntry(LibraryOf(m_name), m_name);
        m_address.store(address, std::memory_order_release);
    }
    return address;
}

const std::vector<NativeEntry*>& NativeEntry::All()
{
    return Immortal<KnownEntries>();
}

void* FindEntry(const char* library, const char* entry)
{
    // The library stays loaded for good: it holds the addresses of our functions, and we of its.
    const std::string file = std::string("lib") + library + ".so";
    void* const loaded = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!loaded)
        throw MissingEntry(std::string("The native library ") + library + " cannot be loaded: " + dlerror());
    void* const address = dlsym(loaded, entry);
    if (!address)
        throw MissingEntry(std::string("The native library ") + library + " has no entry " + entry);
    return address;
}

} // namespace velk
