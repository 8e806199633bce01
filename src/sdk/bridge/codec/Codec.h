#pragma once

#include "sdk/bridge/Types.h"
#include "sdk/bridge/codec/ByteConverter.h"
#include "sdk/bridge/codec/ObjectRef.h"
#include "sdk/bridge/codec/RawBuffer.h"

#include <boost/pfr/core.hpp>

#include <limits>

namespace velk {

/// Writes values to bridge blocks and reads them back, taking the layout from the declared type.
///
/// Blocks are packed and little-endian. Primitives stand inline; anything else is the address of its own block.
///
///     text       | int32 n | n bytes of UTF-8 |
///     list, set  | int32 n | element | element | ...
///     map        | int32 n | key | value | key | value | ...
///     pair       | first | second |
///     record     | member | member | ...      a plain struct; with no members it has no block
///       one-of   | int32 case | the member that the case names, if any |
///       object   | int32 handle |
///
/// A block belongs to whoever receives it: reading frees the whole tree, also when it fails.
///
/// `Side` gives the heap (`Allocate`, `Deallocate`) and turns a handle into an `ObjectRef` (`Refer<T>`).
template <typename Side>
class Codec {
    template <typename T>
    static constexpr bool kMayBeAbsent = kIsInstance<T, std::optional> || kIsInstance<T, std::shared_ptr>;
    template <typename T>
    static constexpr bool kIsMap = requires
    {
        typename T::mapped_type;
    };
    template <typename T>
    static constexpr bool kIsCollection = requires
    {
        typename T::iterator;
    };
    template <typename T>
    static constexpr bool kIsOneOf = requires
    {
        typename T::Case;
    };

    using Count = std::int32_t;

public:
    /// The value's block; null when it is absent or cannot be written, and then nothing is left allocated.
    template <typename T>
    static Block Write(const T& value)
    {
        if constexpr (kMayBeAbsent<T>)
            return value ? Write(*value) : nullptr;
        else if constexpr (std::is_same_v<T, std::string>)
            return WriteText(value);
        else if constexpr (std::is_same_v<T, foundation::RawBuffer>)
            return WriteBuffer(value.bytes);
        else if constexpr (kIsInstance<T, ObjectRef>)
            return value ? WriteParts(value.GetHandle()) : nullptr;
        else if constexpr (kIsInstance<T, std::pair>)
            return WriteParts(value);
        else if constexpr (kIsCollection<T>)
            return WriteCollection(value);
        else if constexpr (std::is_empty_v<T>)
            return nullptr;
        else
            return WriteRecord(value);
    }

    /// Reads into `value`, which is first made as new, and frees the block. False when it is null or malformed.
    ///
    /// Every member is set, those that the block leaves absent or empty included, so a value read into one that
    /// held something keeps nothing of it.
    template <typename T>
    static bool Read(Block block, T& value)
    {
        value = T{};
        return ReadIntoNew(block, value);
    }

    /// The width of a `T` as an element, a part of an entry or an item of a pair.
    template <typename T>
    static constexpr std::size_t SizeOf()
    {
        return Primitive<T> ? sizeof(T) : sizeof(Block);
    }

private:
    /// As `Read`, into a value that is new already.
    template <typename T>
    static bool ReadIntoNew(Block block, T& value)
    {
        if (!block)
            return false;
        if constexpr (kMayBeAbsent<T>) {
            if (!ReadIntoNew(block, Emplace(value)))
                value.reset();
            return static_cast<bool>(value);
        } else {
            const std::byte* cursor = static_cast<const std::byte*>(block);
            const bool isSound = ReadContent(cursor, value);
            Side::Deallocate(block);
            return isSound;
        }
    }

    static std::byte* Allocate(std::size_t size)
    {
        Block block = nullptr;
        if (size <= std::numeric_limits<Count>::max())
            Side::Allocate(static_cast<Count>(size), &block);
        return static_cast<std::byte*>(block);
    }

    template <typename T>
    static void Put(std::byte*& cursor, T value)
    {
        ByteConverter::ConvertObjectToBytes(value, cursor);
        cursor += sizeof(T);
    }

    template <typename T>
    static T Take(const std::byte*& cursor)
    {
        cursor += sizeof(T);
        return ByteConverter::ConvertBytesToPrimitiveObject<T>(cursor - sizeof(T));
    }

    template <typename T>
    static T& Emplace(std::optional<T>& value)
    {
        return *(value = T{});
    }

    template <typename T>
    static T& Emplace(std::shared_ptr<T>& value)
    {
        return *(value = std::make_shared<T>());
    }

    // Parts: what collections and pairs are made of. One that is absent fails the whole.

    template <typename T>
    static bool PutPart(std::byte*& cursor, const T& part)
    {
        if constexpr (Primitive<T>) {
            Put(cursor, part);
            return true;
        } else {
            const Block block = Write(part);
            Put(cursor, block);
            return block != nullptr;
        }
    }

    template <typename T>
    static bool TakePart(const std::byte*& cursor, T& part)
    {
        if constexpr (Primitive<T>) {
            part = Take<T>(cursor);
            return true;
        } else {
            return Read(Take<Block>(cursor), part);
        }
    }

    template <typename First, typename Second>
    static bool PutEntry(std::byte*& cursor, const std::pair<First, Second>& entry)
    {
        const bool hasFirst = PutPart(cursor, entry.first);
        return PutPart(cursor, entry.second) && hasFirst;
    }

    template <typename First, typename Second>
    static bool TakeEntry(const std::byte*& cursor, std::pair<First, Second>& entry)
    {
        const bool hasFirst = TakePart(cursor, entry.first);
        return TakePart(cursor, entry.second) && hasFirst;
    }

    /// A block with a hole in it is still safe to read, and reading is what frees a tree.
    template <typename T>
    static Block KeepIf(bool isComplete, Block block)
    {
        if (isComplete)
            return block;
        T discarded{};
        Read(block, discarded);
        return nullptr;
    }

    // Writing

    static Block WriteText(const std::string& text)
    {
        std::byte* const block = Allocate(sizeof(Count) + text.size());
        if (std::byte* cursor = block) {
            Put(cursor, static_cast<Count>(text.size()));
            std::memcpy(cursor, text.data(), text.size());
        }
        return block;
    }

    static Block WriteBuffer(const std::vector<std::uint8_t>& bytes)
    {
        std::byte* const block = Allocate(sizeof(std::uint32_t) + sizeof(Block));
        if (std::byte* cursor = block) {
            const Block raw = Allocate(bytes.size());
            if (raw)
                std::memcpy(raw, bytes.data(), bytes.size());
            Put(cursor, static_cast<std::uint32_t>(raw ? bytes.size() : 0));
            Put(cursor, raw);
        }
        return block;
    }

    static Block WriteParts(Handle handle)
    {
        std::byte* const block = Allocate(sizeof handle);
        if (std::byte* cursor = block)
            Put(cursor, handle);
        return block;
    }

    template <typename First, typename Second>
    static Block WriteParts(const std::pair<First, Second>& pair)
    {
        std::byte* const block = Allocate(SizeOf<First>() + SizeOf<Second>());
        std::byte* cursor = block;
        return block ? KeepIf<std::pair<First, Second>>(PutEntry(cursor, pair), block) : nullptr;
    }

    template <typename T>
    static constexpr std::size_t ElementSize()
    {
        if constexpr (kIsMap<T>)
            return SizeOf<typename T::key_type>() + SizeOf<typename T::mapped_type>();
        else
            return SizeOf<typename T::value_type>();
    }

    template <typename T>
    static Block WriteCollection(const T& collection)
    {
        std::byte* const block = Allocate(sizeof(Count) + collection.size() * ElementSize<T>());
        if (!block)
            return nullptr;
        std::byte* cursor = block;
        Put(cursor, static_cast<Count>(collection.size()));
        bool isComplete = true;
        for (const auto& element : collection) {
            if constexpr (kIsMap<T>)
                isComplete &= PutEntry(cursor, element);
            else
                isComplete &= PutPart(cursor, element);
        }
        return KeepIf<T>(isComplete, block);
    }

    template <typename T>
    static std::size_t MemberSize(const T& member)
    {
        if constexpr (kIsOneOf<T>) {
            std::size_t size = sizeof(typename T::Case);
            T::VisitNamed(member, [&](const auto& named) { size += MemberSize(named); });
            return size;
        } else {
            return kIsInstance<T, ObjectRef> ? sizeof(Handle) : SizeOf<T>();
        }
    }

    /// Unlike a part, a member that fails leaves 0 in its slot and the rest of the record stands.
    template <typename T>
    static void PutMember(std::byte*& cursor, const T& member)
    {
        if constexpr (kIsOneOf<T>) {
            Put<typename T::Case>(cursor, member);
            T::VisitNamed(member, [&](const auto& named) { PutMember(cursor, named); });
        } else if constexpr (kIsInstance<T, ObjectRef>) {
            Put(cursor, member.GetHandle());
        } else {
            PutPart(cursor, member);
        }
    }

    // The visitors are named types, as lambdas would be compiled anew for each of several hundred records.

    struct MemberSizer {
        std::size_t& size;
        void operator()(const auto& member) const { size += MemberSize(member); }
    };

    struct MemberWriter {
        std::byte*& cursor;
        void operator()(const auto& member) const { PutMember(cursor, member); }
    };

    struct MemberReader {
        const std::byte*& cursor;
        void operator()(auto& member) const { TakeMember(cursor, member); }
    };

    template <typename T>
    static Block WriteRecord(const T& record)
    {
        std::size_t size = 0;
        boost::pfr::for_each_field(record, MemberSizer{size});
        std::byte* const block = Allocate(size);
        if (std::byte* cursor = block)
            boost::pfr::for_each_field(record, MemberWriter{cursor});
        return block;
    }

    // Reading

    template <typename T>
    static bool ReadContent(const std::byte*& cursor, T& value)
    {
        if constexpr (std::is_same_v<T, std::string>)
            return ReadText(cursor, value);
        else if constexpr (kIsInstance<T, std::pair>)
            return TakeEntry(cursor, value);
        else if constexpr (kIsCollection<T>)
            return ReadCollection(cursor, value);
        else if constexpr (std::is_same_v<T, foundation::RawBuffer>)
            ReadBuffer(cursor, value.bytes);
        else if constexpr (kIsInstance<T, ObjectRef>)
            TakeMember(cursor, value);
        else if constexpr (!std::is_empty_v<T>)
            boost::pfr::for_each_field(value, MemberReader{cursor});
        return true;
    }

    static bool ReadText(const std::byte*& cursor, std::string& text)
    {
        const auto length = Take<Count>(cursor);
        if (length > 0)
            text.assign(reinterpret_cast<const char*>(cursor), static_cast<std::size_t>(length));
        return length >= 0;
    }

    static void ReadBuffer(const std::byte*& cursor, std::vector<std::uint8_t>& bytes)
    {
        const auto length = Take<std::uint32_t>(cursor);
        if (const auto raw = static_cast<std::uint8_t*>(Take<Block>(cursor))) {
            bytes.assign(raw, raw + length);
            Side::Deallocate(raw);
        }
    }

    /// Goes on after a bad element, so that the ones behind it are freed too.
    template <typename T>
    static bool ReadCollection(const std::byte*& cursor, T& collection)
    {
        bool isSound = true;
        for (auto left = Take<Count>(cursor); left > 0; --left) {
            if constexpr (kIsMap<T>) {
                std::pair<typename T::key_type, typename T::mapped_type> entry{};
                isSound &= TakeEntry(cursor, entry) && collection.insert(std::move(entry)).second;
            } else {
                typename T::value_type element{};
                isSound &= TakePart(cursor, element);
                collection.insert(collection.end(), std::move(element));
            }
        }
        return isSound;
    }

    template <typename T>
    static void TakeMember(const std::byte*& cursor, T& member)
    {
        if constexpr (kIsOneOf<T>) {
            member = Take<typename T::Case>(cursor);
            T::VisitNamed(member, MemberReader{cursor});
        } else if constexpr (kIsInstance<T, ObjectRef>) {
            member = Side::template Refer<typename T::Object>(Take<Handle>(cursor));
        } else {
            TakePart(cursor, member);
        }
    }
};

} // namespace velk
