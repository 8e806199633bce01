#include "sdk/foundation/persistence/Streams.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

void IWriteStream::write(const Text& data, std::uint32_t dataSize, const velk::Callback<Error>& callback)
{
    Call<"velk_foundation_IWriteStream_write">(m_handle, data, dataSize, callback);
}

bool IStreamContainer::isEmpty() const
{
    return Call<"velk_foundation_IStreamContainer_isEmpty", bool>(m_handle);
}

bool IStreamContainer::hasKey(const Text& key) const
{
    return Call<"velk_foundation_IStreamContainer_hasKey", bool>(m_handle, key);
}

void IStreamContainer::removeKey(const Text& key, const velk::Callback<Error>& callback)
{
    Call<"velk_foundation_IStreamContainer_removeKey">(m_handle, key, callback);
}

void IStreamContainer::removeKeys(const List<Text>& keysToRemove, const velk::Callback<Error>& callback)
{
    Call<"velk_foundation_IStreamContainer_removeKeys">(m_handle, keysToRemove, callback);
}

void IStreamContainer::clear(const velk::Callback<Error>& callback)
{
    Call<"velk_foundation_IStreamContainer_clear">(m_handle, callback);
}

std::uint32_t IStreamContainer::getValueSize(const Text& key) const
{
    return Call<"velk_foundation_IStreamContainer_getValueSize", std::uint32_t>(m_handle, key);
}

std::uint64_t IStreamContainer::getValueDate(const Text& key) const
{
    return Call<"velk_foundation_IStreamContainer_getValueDate", std::uint64_t>(m_handle, key);
}

List<Text> IStreamContainer::getKeys() const
{
    return Call<"velk_foundation_IStreamContainer_getKeys", List<Text>>(m_handle);
}

void IStreamContainer::openReadStream(const Text& key, const velk::Callback<IReadStream, Error>& callback)
{
    Call<"velk_foundation_IStreamContainer_openReadStream">(m_handle, key, callback);
}

void IStreamContainer::openWriteStream(const Text& key, const velk::Callback<IWriteStream, Error>& callback)
{
    Call<"velk_foundation_IStreamContainer_openWriteStream">(m_handle, key, callback);
}

void IStreamDelegate::openReadStream(const Text& name, const velk::Callback<IReadStream, Error>& callback)
{
    Call<"velk_foundation_IStreamDelegate_openReadStream">(m_handle, name, callback);
}

void IStreamDelegate::openWriteStream(const Text& name, const velk::Callback<IWriteStream, Error>& callback)
{
    Call<"velk_foundation_IStreamDelegate_openWriteStream">(m_handle, name, callback);
}

void IStreamDelegate::deleteContainer(const Text& name, const velk::Callback<Error>& callback)
{
    Call<"velk_foundation_IStreamDelegate_deleteContainer">(m_handle, name, callback);
}

void IStreamDelegate::checkDataContainerExistence(const Text& name, const velk::Callback<bool, Error>& callback)
{
    Call<"velk_foundation_IStreamDelegate_checkDataContainerExistence">(m_handle, name, callback);
}

void IStreamDelegate::listContainerNames(const Text& filter, const velk::Callback<Set<std::string>, Error>& callback)
{
    Call<"velk_foundation_IStreamDelegate_listContainerNames">(m_handle, filter, callback);
}

} // namespace velk::foundation
