#include "native/foundation/persistence/Store.h"

#include "native/core/Errors.h"
#include "native/core/Files.h"
#include "native/foundation/persistence/Cipher.h"
#include "sdk/foundation/persistence/PersistenceService.h"

#include <cstring>
#include <ctime>

namespace native {
namespace {

using velk::foundation::IPersistenceService;

// A file: one of these marks, then for each value | key size | key | date | data size | data |, numbers of 64 bits.
constexpr std::string_view kPlainMark = "velk1 plain\n";
constexpr std::string_view kSealedMark = "velk1 sealed\n";

void PutNumber(std::string& bytes, std::uint64_t number)
{
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

std::string TakeBytes(std::string_view& bytes, std::uint64_t count)
{
    if (count > bytes.size())
        throw Failure(Code::PERSISTENCE_DATA_READ, "The container's file is cut short");
    std::string taken(bytes.substr(0, count));
    bytes.remove_prefix(count);
    return taken;
}

std::uint64_t TakeNumber(std::string_view& bytes)
{
    std::uint64_t number = 0;
    std::memcpy(&number, TakeBytes(bytes, sizeof number).data(), sizeof number);
    return number;
}

std::string Pack(const Store::Values& values)
{
    std::string bytes;
    for (const auto& [key, value] : values) {
        PutNumber(bytes, key.size());
        bytes += key;
        PutNumber(bytes, value.date);
        PutNumber(bytes, value.data.size());
        bytes += value.data;
    }
    return bytes;
}

Store::Values Unpack(std::string_view bytes)
{
    Store::Values values;
    while (!bytes.empty()) {
        Store::Value& value = values[TakeBytes(bytes, TakeNumber(bytes))];
        value.date = TakeNumber(bytes);
        value.data = TakeBytes(bytes, TakeNumber(bytes));
    }
    return values;
}

} // namespace

Store::Store(std::filesystem::path file, std::string seed, bool encrypted)
    : isEncrypted(encrypted), m_file(std::move(file)), m_seed(std::move(seed))
{
    std::error_code error;
    if (!std::filesystem::exists(m_file, error) && !error)
        return;
    const velk::Text content = files::Read(m_file);
    if (!content)
        throw Failure(Code::PERSISTENCE_STORAGE_ACCESS, "The container's file cannot be read");

    isEncrypted = content->starts_with(kSealedMark);
    if (!isEncrypted && !content->starts_with(kPlainMark))
        throw Failure(Code::PERSISTENCE_INCOMPATIBLE_VERSION, "The container's file is of an unknown kind");
    const velk::Text bytes =
        isEncrypted ? cipher::Open(m_seed, content->substr(kSealedMark.size())) : content->substr(kPlainMark.size());
    if (!bytes)
        throw Failure(Code::PERSISTENCE_ENCRYPTION, "The container cannot be decrypted");
    values = Unpack(*bytes);
}

const Store::Value* Store::Find(const std::string& key) const
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void Store::Set(const std::string& key, std::string data)
{
    values[key] = {std::move(data), static_cast<std::uint64_t>(std::time(nullptr))};
}

void Store::Save() const
{
    std::size_t dataSize = 0;
    for (const auto& [key, value] : values)
        dataSize += value.data.size();
    if (dataSize > static_cast<std::size_t>(IPersistenceService::kMaximumContainerDataSize))
        throw Failure(Code::PERSISTENCE_OVERSIZE, "The container holds more than it may");
    const std::string bytes = Pack(values);
    const std::string content =
        isEncrypted ? std::string(kSealedMark) + cipher::Seal(m_seed, bytes) : std::string(kPlainMark) + bytes;
    if (!files::Replace(m_file, content))
        throw Failure(Code::PERSISTENCE_DATA_WRITE, "The container's file cannot be written");
}

} // namespace native
