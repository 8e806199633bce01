/*
 * Maps C++ types to JSON through specialisations of `Codec`, chosen at compile time and nested for
 * containers. `ReadInto` and `WriteFrom` wrap a codec in plain function pointers over `void*`, so
 * that the code working on whole records and documents need not be a template. A record's `Schema`
 * pairs each key with a member's offset and two such pointers; it is built once per type, on first
 * use. Except for optionals, shared pointers and raw values, reading a null keeps what the target
 * held.
 */
#pragma once

#include "engine/json/Record.h"

#include <limits>

/// How each type is read and written. Only thin adapters are templates: the work is done once, in Reader.cpp and
/// Writer.cpp, over a table of each record's fields.
namespace engine::json::detail {

/// One value of a parsed document.
struct Node;

/// Builds JSON text, placing the commas and any indentation.
class Writer {
public:
    explicit Writer(bool indented) : m_indented(indented) {}

    void Open(char bracket);
    void Close(char bracket);
    void Key(QByteArrayView key);
    // Takes text that is already valid JSON, such as true, null or the raw text of a `Value`.
    void Literal(QByteArrayView text);
    void Text(const QString& text);
    void Number(double number);
    /// `qint64` or `quint64`.
    template <typename Whole>
    void Integer(Whole number);

    // Moves the text out, so call it last, once every bracket is closed.
    QByteArray TakeText() { return std::move(m_text); }

private:
    void StartValue();
    void NewLine();
    void Quote(QByteArrayView utf8);

    QByteArray m_text;
    bool m_indented;
    int m_depth = 0;
    bool m_isFirst = true;
    bool m_afterKey = false;
};

using ReadFunction = void (*)(const Node& node, void* target);
using ReadEntryFunction = void (*)(const Node& key, const Node& value, void* target);
using WriteFunction = void (*)(Writer& writer, const void* source);

template <typename T>
struct Codec;

// The type is lost in the pointer: `target` must really point to a `T`, as nothing checks it.
template <typename T>
void ReadInto(const Node& node, void* target)
{
    Codec<T>::Read(node, *static_cast<T*>(target));
}

template <typename T>
void WriteFrom(Writer& writer, const void* source)
{
    Codec<T>::Write(writer, *static_cast<const T*>(source));
}

/// The fields of one record type: key, place in the object and codec.
class Schema {
public:
    struct Field {
        std::string_view key;
        // The member's address inside the measured instance; a `Slot` keeps an offset instead,
        // which fits any instance.
        const void* member;
        ReadFunction read;
        WriteFunction write;
    };

    /// Any instance serves to measure where the members lie.
    template <typename T>
    explicit Schema(const T& instance) : m_instance(reinterpret_cast<const char*>(&instance))
    {
        // The record describes its members to this schema through `Add`. The index is built only
        // afterwards, because it points into `m_slots`, and a growing vector would move the slots.
        const_cast<T&>(instance).DescribeJson(*this);
        BuildIndex();
    }

    template <typename... Members>
    void Add(std::string_view names, const Members&... members)
    {
        AddFields(names, {FieldOf(members)...});
    }

    void Read(const Node& node, void* record) const;
    void Write(Writer& writer, const void* record) const;

private:
    struct Slot {
        // Only a view, so the text has to outlive the schema, which `SchemaOf` keeps until the
        // program ends.
        std::string_view key;
        ptrdiff_t offset;
        ReadFunction read;
        WriteFunction write;
    };

    template <typename T>
    static Field FieldOf(const T& member)
    {
        // The key stays empty here, so it has to come from the names given to `Add`. The member is
        // taken by reference because its address is what counts; a copy would give a meaningless
        // offset.
        return {{}, &member, ReadInto<T>, WriteFrom<T>};
    }

    // Being more specialised, this overload wins for a `Keyed` member, which brings its own key.
    template <typename T>
    static Field FieldOf(const Keyed<T>& keyed)
    {
        return {keyed.key, &keyed.member, ReadInto<T>, WriteFrom<T>};
    }

    void AddFields(std::string_view names, std::initializer_list<Field> fields);
    void BuildIndex();
    const Slot* Find(std::string_view key) const;

    // The base for measuring offsets. The schema outlives the instance it was built from, so this
    // must not be dereferenced later.
    const char* m_instance;
    std::vector<Slot> m_slots;
    // Points into `m_slots`: no slot may be added once this is filled, and a copied schema would
    // still point into the first one.
    std::vector<const Slot*> m_index;
};

// A mismatch throws; ReadDocument turns it into the error text. A null leaves the target as it is.
bool ReadDocument(QByteArrayView text, ReadFunction read, void* target, QString* error);
bool IsNull(const Node& node);
bool ReadBool(const Node& node);
// The bounds are those of the target type, and the cast in `Codec` relies on the result lying
// within them. For `quint8`, `ReadUnsigned` below gets 255 as its highest value.
qint64 ReadSigned(const Node& node, qint64 lowest, qint64 highest);
quint64 ReadUnsigned(const Node& node, quint64 highest);
double ReadDouble(const Node& node);
int ReadEnum(const Node& node, const EnumTable& table);
QString ReadText(const Node& node);
QByteArray ReadRaw(const Node& node);
size_t CountElements(const Node& node);
// Here `target` is the whole list, passed to `append` with each element, and not the element
// itself as in `ReadInto`.
void ReadElements(const Node& node, ReadFunction append, void* target);
void ReadEntries(const Node& node, ReadEntryFunction insert, void* target);

/// A record.
template <typename T>
struct Codec {
    static const Schema& SchemaOf(const T& instance)
    {
        // The first record read or written builds the schema for its type; later calls reuse it,
        // whichever instance they pass.
        static const Schema schema(instance);
        return schema;
    }
    static void Read(const Node& node, T& record) { SchemaOf(record).Read(node, &record); }
    static void Write(Writer& writer, const T& record) { SchemaOf(record).Write(writer, &record); }
};

template <typename T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Node& node, T& value)
    {
        using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<T>, int, T>>;
        if (IsNull(node))
            return;
        // bool comes first because it also counts as an unsigned arithmetic type. An enum without
        // a name table falls through to the last branch and is read as an int.
        if constexpr (std::is_same_v<T, bool>)
            value = ReadBool(node);
        else if constexpr (NamedEnum<T>)
            value = static_cast<T>(ReadEnum(node, EnumTableOf(value)));
        else if constexpr (std::is_floating_point_v<T>)
            value = static_cast<T>(ReadDouble(node));
        else if constexpr (std::is_unsigned_v<T>)
            value = static_cast<T>(ReadUnsigned(node, Limits::max()));
        else
            value = static_cast<T>(ReadSigned(node, Limits::min(), Limits::max()));
    }

    // An enum value is written as its number, even when it has names; only as a map key is it
    // written by name.
    static void Write(Writer& writer, T value)
    {
        if constexpr (std::is_same_v<T, bool>)
            writer.Literal(value ? "true" : "false");
        else if constexpr (std::is_floating_point_v<T>)
            writer.Number(value);
        else if constexpr (std::is_enum_v<T>)
            writer.Integer(qint64{static_cast<int>(value)});
        else if constexpr (std::is_unsigned_v<T>)
            writer.Integer(quint64{value});
        else
            writer.Integer(qint64{value});
    }
};

template <>
struct Codec<QString> {
    static void Read(const Node& node, QString& text)
    {
        if (!IsNull(node))
            text = ReadText(node);
    }
    static void Write(Writer& writer, const QString& text) { writer.Text(text); }
};

template <>
struct Codec<Value> {
    // There is no test for null, so a null also replaces the earlier text.
    static void Read(const Node& node, Value& value) { value.text = ReadRaw(node); }
    static void Write(Writer& writer, const Value& value) { writer.Literal(value.text); }
};

template <typename T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value)
    {
        if (IsNull(node))
            value.reset();
        else
            Codec<T>::Read(node, value.emplace());
    }
    static void Write(Writer& writer, const std::optional<T>& value)
    {
        value ? Codec<T>::Write(writer, *value) : writer.Literal("null");
    }
};

template <typename T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Node& node, std::shared_ptr<T>& value)
    {
        // Makes a new object each time, so others that share the old one do not see it change.
        value = IsNull(node) ? nullptr : std::make_shared<T>();
        if (value)
            Codec<T>::Read(node, *value);
    }
    static void Write(Writer& writer, const std::shared_ptr<T>& value)
    {
        value ? Codec<T>::Write(writer, *value) : writer.Literal("null");
    }
};

template <typename T>
struct Codec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& list)
    {
        if (IsNull(node))
            return;
        // The old elements go before the new ones are read, so an error thrown midway leaves a
        // partly filled list.
        list.clear();
        list.reserve(CountElements(node));
        ReadElements(node, Append, &list);
    }
    static void Append(const Node& element, void* list)
    {
        // The element is created first and then filled in place, so a null keeps its position: [1,
        // null, 3] read into a list of int gives 1, 0, 3.
        Codec<T>::Read(element, static_cast<std::vector<T>*>(list)->emplace_back());
    }
    static void Write(Writer& writer, const std::vector<T>& list)
    {
        writer.Open('[');
        for (const T& element : list)
            Codec<T>::Write(writer, element);
        writer.Close(']');
    }
};

template <typename K, typename V>
struct Codec<OrderedMap<K, V>> {
    static void Read(const Node& node, OrderedMap<K, V>& map)
    {
        if (IsNull(node))
            return;
        map.clear();
        ReadEntries(node, Insert, &map);
    }
    // The key passes through its own codec, so a map can be keyed by text, number or enum.
    static void Insert(const Node& keyNode, const Node& value, void* map)
    {
        K key{};
        Codec<K>::Read(keyNode, key);
        Codec<V>::Read(value, (*static_cast<OrderedMap<K, V>*>(map))[key]);
    }
    static void Write(Writer& writer, const OrderedMap<K, V>& map)
    {
        writer.Open('{');
        for (const auto& [key, value] : map) {
            if constexpr (std::is_same_v<K, QString>)
                writer.Key(key.toUtf8());
            else if constexpr (NamedEnum<K>)
                writer.Key(EnumName(key).toUtf8());
            else
                writer.Key(QByteArray::number(key));
            Codec<V>::Write(writer, value);
        }
        writer.Close('}');
    }
};

} // namespace engine::json::detail
