#include "sdk/foundation/persistence/PersistenceContainer.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

bool IPersistenceContainer::isEncrypted() const
{
    return Call<"velk_foundation_IPersistenceContainer_isEncrypted", bool>(m_handle);
}

void IPersistenceContainer::setEncrypted(Encryption encryption)
{
    Call<"velk_foundation_IPersistenceContainer_setEncrypted">(m_handle, encryption);
}

bool IPersistenceContainer::empty() const
{
    return Call<"velk_foundation_IPersistenceContainer_empty", bool>(m_handle);
}

bool IPersistenceContainer::hasKey(const Text& key) const
{
    return Call<"velk_foundation_IPersistenceContainer_hasKey", bool>(m_handle, key);
}

void IPersistenceContainer::removeKey(const Text& key)
{
    Call<"velk_foundation_IPersistenceContainer_removeKey">(m_handle, key);
}

Text IPersistenceContainer::getValue(const Text& key) const
{
    return Call<"velk_foundation_IPersistenceContainer_getValue_0", Text>(m_handle, key);
}

Text IPersistenceContainer::getValue(const Text& key, const Text& defaultValue) const
{
    return Call<"velk_foundation_IPersistenceContainer_getValue_1", Text>(m_handle, key, defaultValue);
}

void IPersistenceContainer::setValue(const Text& key, const Text& _value)
{
    Call<"velk_foundation_IPersistenceContainer_setValue">(m_handle, key, _value);
}

void IPersistenceContainer::clear()
{
    Call<"velk_foundation_IPersistenceContainer_clear">(m_handle);
}

Maybe<Error> IPersistenceContainer::update(const velk::Callback<Error>& callback)
{
    return Call<"velk_foundation_IPersistenceContainer_update_0", Error>(m_handle, callback);
}

Maybe<Error> IPersistenceContainer::update()
{
    return Call<"velk_foundation_IPersistenceContainer_update_1", Error>(m_handle);
}

} // namespace velk::foundation
