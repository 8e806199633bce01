#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Error.h"

namespace velk::foundation {

/// Tells only that a stream could be opened: the SDK offers no way to read from one.
struct IReadStream {};

/// Takes data until its last wrapper goes.
class IWriteStream : public Wrapper<"velk_foundation_IWriteStream_destroy"> {
public:
    using Wrapper::Wrapper;

    void write(const Text& data, std::uint32_t dataSize, const velk::Callback<Error>& callback);
};

/// One named store of streams by key.
class IStreamContainer : public Wrapper<"velk_foundation_IStreamContainer_destroy"> {
public:
    using Wrapper::Wrapper;

    bool isEmpty() const;
    bool hasKey(const Text& key) const;
    void removeKey(const Text& key, const velk::Callback<Error>& callback);
    void removeKeys(const List<Text>& keysToRemove, const velk::Callback<Error>& callback);
    void clear(const velk::Callback<Error>& callback);
    std::uint32_t getValueSize(const Text& key) const;
    std::uint64_t getValueDate(const Text& key) const;
    List<Text> getKeys() const;
    void openReadStream(const Text& key, const velk::Callback<IReadStream, Error>& callback);
    void openWriteStream(const Text& key, const velk::Callback<IWriteStream, Error>& callback);
};

/// The storage below the persistence service: whole containers, by name.
class IStreamDelegate : public Wrapper<"velk_foundation_IStreamDelegate_destroy"> {
public:
    using Wrapper::Wrapper;

    void openReadStream(const Text& name, const velk::Callback<IReadStream, Error>& callback);
    void openWriteStream(const Text& name, const velk::Callback<IWriteStream, Error>& callback);
    void deleteContainer(const Text& name, const velk::Callback<Error>& callback);
    void checkDataContainerExistence(const Text& name, const velk::Callback<bool, Error>& callback);
    void listContainerNames(const Text& filter, const velk::Callback<Set<std::string>, Error>& callback);
};

} // namespace velk::foundation
