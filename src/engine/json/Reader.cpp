/*
 * Parses a text into simdjson's tree and walks that tree into the caller's object through read
 * functions. ReadDocument starts the walk, and Schema::Read sends the members of an object to the
 * slots that AddFields and BuildIndex prepared. A value that does not fit throws a Mismatch, which
 * gathers its path on the way out and becomes ReadDocument's error. The tree lives in the thread's
 * one parser, so nodes and their texts last no longer than the call, and a read function must not
 * start another ReadDocument on its thread.
 */
#include "engine/json/Codec.h"
#include "engine/json/Names.h"

#include <simdjson.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace engine::json::detail {

using simdjson::dom::element_type;

struct Node {
    simdjson::dom::element element;
    /// Set instead of the element when the node is a map's key, which then reads like any other text.
    const std::string_view* key = nullptr;

    element_type Type() const { return key ? element_type::STRING : element.type(); }
    std::string_view Text() const { return key ? *key : element.get_string().value_unsafe(); }
};

namespace {

constexpr size_t kMaxDepth = 64;

struct Mismatch {
    const char* expected;
    std::string path;
};

// The whole text has to be the number, apart from spaces around it: " 12 " gives 12, while "12a",
// an empty text and a number too large for T give nothing.
template <typename T>
std::optional<T> NumberFromText(std::string_view text)
{
    text = Trimmed(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

template <typename T>
std::optional<T> IntegerOf(const Node& node)
{
    T number{};
    switch (node.Type()) {
    case element_type::STRING:
        return NumberFromText<T>(node.Text());
    // A double counts as whole when its shortest text does: 2.5 stops at ".5" and gives nothing.
    case element_type::DOUBLE:
        return NumberFromText<T>(fmt::format("{}", node.element.get_double().value_unsafe()));
    default:
        // simdjson checks the range between signed and unsigned here, and refuses booleans and
        // null.
        return node.element.get(number) ? std::nullopt : std::optional(number);
    }
}

// Setting bit 0x20 gives "Card" and "card" the same hash, which Find relies on. It also merges a
// few other characters, such as '[' and '{', at the cost of a longer probe. The last step folds
// higher bits into the low ones, as the table's mask keeps just those.
size_t HashIgnoringCase(std::string_view key)
{
    size_t hash = 0;
    for (const char letter : key)
        hash = hash * 31 + static_cast<unsigned char>(letter | 0x20);
    return hash ^ (hash >> 11);
}

simdjson::dom::array ArrayOf(const Node& node)
{
    if (node.Type() != element_type::ARRAY)
        throw Mismatch{"an array"};
    return node.element.get_array().value_unsafe();
}

simdjson::dom::object ObjectOf(const Node& node)
{
    if (node.Type() != element_type::OBJECT)
        throw Mismatch{"an object"};
    return node.element.get_object().value_unsafe();
}

/// A document's buffers up to this size stay with the parser for the next one; larger ones are given back once the
/// document is read, as the parser would otherwise keep the largest reply's size for the rest of the run. They come to
/// some fifteen bytes for each byte of the document (its padded copy, the tape, the strings and the structural
/// index), so only a small reply's stay: a page of cards would hold megabytes between replies.
constexpr size_t kKeptCapacity = 16 * 1024;

// Sets the depth limit without reserving room; the buffers grow when a document is parsed.
simdjson::dom::parser MakeParser()
{
    simdjson::dom::parser made;
    if (made.allocate(0, kMaxDepth))
        throw std::bad_alloc();
    return made;
}

simdjson::dom::parser& Parser()
{
    thread_local simdjson::dom::parser parser = MakeParser();
    return parser;
}

/// Gives a large document's buffers back as it leaves the scope.
struct ParserTrim {
    ParserTrim() = default;
    ParserTrim(const ParserTrim&) = delete;
    ParserTrim& operator=(const ParserTrim&) = delete;
    ~ParserTrim()
    {
        if (Parser().capacity() > kKeptCapacity)
            Parser() = MakeParser();
    }
};

} // namespace

bool ReadDocument(QByteArrayView text, ReadFunction read, void* target, QString* error)
{
    const auto fail = [error](const std::string& reason) {
        if (error)
            *error = QString::fromStdString(reason);
        return false;
    };
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    if (text.isEmpty())
        return fail("The text is empty");

    // Declared ahead of the parse so that it runs on every way out, after the read function has
    // finished with the nodes.
    const ParserTrim trim;
    Node root;
    if (const auto code = Parser().parse(text.data(), static_cast<size_t>(text.size())).get(root.element))
        return fail(simdjson::error_message(code));
    try {
        // A record is filled as the walk goes, so members read before a mismatch keep their new
        // values although the result is false.
        read(root, target);
        return true;
    } catch (const Mismatch& mismatch) {
        return fail(fmt::format("Expected {} at ${}", mismatch.expected, mismatch.path));
    }
}

bool IsNull(const Node& node)
{
    return node.Type() == element_type::NULL_VALUE;
}

bool ReadBool(const Node& node)
{
    if (node.Type() == element_type::BOOL)
        return node.element.get_bool().value_unsafe();
    // Numbers come before words, so the texts "0" and "1" work as well as 0 and 1; a number other
    // than nought is true.
    if (const auto number = IntegerOf<int64_t>(node))
        return *number != 0;
    if (node.Type() == element_type::STRING) {
        const bool isTrue = EqualIgnoringCase(node.Text(), "true");
        if (isTrue || EqualIgnoringCase(node.Text(), "false"))
            return isTrue;
    }
    throw Mismatch{"true or false"};
}

qint64 ReadSigned(const Node& node, qint64 lowest, qint64 highest)
{
    const auto number = IntegerOf<int64_t>(node);
    if (!number || *number < lowest || *number > highest)
        throw Mismatch{"a whole number in range"};
    return *number;
}

quint64 ReadUnsigned(const Node& node, quint64 highest)
{
    // A negative number gives nothing here instead of wrapping round to a large one.
    const auto number = IntegerOf<uint64_t>(node);
    if (!number || *number > highest)
        throw Mismatch{"a whole number in range"};
    return *number;
}

double ReadDouble(const Node& node)
{
    double number = 0;
    if (node.Type() == element_type::STRING) {
        // std::from_chars also accepts "inf" and "nan", which must not get through as numbers.
        if (const auto parsed = NumberFromText<double>(node.Text()); parsed && std::isfinite(*parsed))
            return *parsed;
    } else if (!node.element.get(number)) {
        return number;
    }
    throw Mismatch{"a number"};
}

// A text is looked up as a name first and then tried as a number, so "3" reads like 3. A number
// needs no entry in the table, but it has to fit an int.
int ReadEnum(const Node& node, const EnumTable& table)
{
    if (node.Type() == element_type::STRING) {
        if (const auto value = table.ValueOf(node.Text(), Qt::CaseInsensitive))
            return *value;
    }
    const auto number = IntegerOf<int64_t>(node);
    if (!number || !std::in_range<int>(*number))
        throw Mismatch{"an enumeration's name or number"};
    return static_cast<int>(*number);
}

QString ReadText(const Node& node)
{
    if (node.Type() == element_type::STRING)
        return QString::fromUtf8(node.Text());
    if (node.Type() == element_type::ARRAY || node.Type() == element_type::OBJECT)
        throw Mismatch{"a text"};
    // Numbers and booleans become their JSON text, 12 turning into "12".
    return QString::fromUtf8(ReadRaw(node));
}

// Looks at the element alone, so the node must not be a map's key; ReadText deals with keys before
// it comes here.
QByteArray ReadRaw(const Node& node)
{
    return QByteArray::fromStdString(simdjson::minify(node.element));
}

size_t CountElements(const Node& node)
{
    return ArrayOf(node).size();
}

void ReadElements(const Node& node, ReadFunction append, void* target)
{
    for (const auto element : ArrayOf(node))
        append({element}, target);
}

void ReadEntries(const Node& node, ReadEntryFunction insert, void* target)
{
    // The key's node points at the loop's own variable, so insert has to copy the text if it keeps
    // it. A repeated key is passed on again.
    for (const auto& [key, value] : ObjectOf(node))
        insert({{}, &key}, {value}, target);
}

// Pairs the names with the fields by position, so both must come in the same order and number.
// JSON_KEY(AuctionId, "auctionId"), Card splits into two names, and the first field brings its own
// key in place of its name. Offsets are measured from the described instance and later applied to
// other records of that type.
void Schema::AddFields(std::string_view names, std::initializer_list<Field> fields)
{
    const auto nameList = SplitArguments(names);
    auto name = nameList.begin();
    for (const Field& field : fields) {
        const ptrdiff_t offset = static_cast<const char*>(field.member) - m_instance;
        m_slots.push_back({field.key.empty() ? *name : field.key, offset, field.read, field.write});
        ++name;
    }
}

void Schema::BuildIndex()
{
    // A power of two above four times the slots: three slots give bit_ceil(13), 16 places. The
    // mask needs the power of two, and the free places are what end the probe in Find. The index
    // points into m_slots, so adding a slot afterwards would leave it dangling.
    m_index.resize(std::bit_ceil(m_slots.size() * 4 + 1));
    for (const Slot& slot : m_slots) {
        size_t place = HashIgnoringCase(slot.key);
        while (m_index[place &= m_index.size() - 1])
            ++place;
        m_index[place] = &slot;
    }
}

// Keys that differ only in case start at the same place, so one probe up to the first free place
// meets them all. An exact match wins wherever it stands; otherwise the first declared of the
// inexact ones does.
const Schema::Slot* Schema::Find(std::string_view key) const
{
    const Slot* inexact = nullptr;
    for (size_t place = HashIgnoringCase(key); const Slot* slot = m_index[place & (m_index.size() - 1)]; ++place) {
        if (slot->key == key)
            return slot;
        if (!inexact && EqualIgnoringCase(slot->key, key))
            inexact = slot;
    }
    return inexact;
}

void Schema::Read(const Node& node, void* record) const
{
    // A null leaves the record as it was.
    if (IsNull(node))
        return;
    for (const auto& [key, value] : ObjectOf(node)) {
        const Slot* slot = Find(key);
        if (!slot)
            continue;
        try {
            slot->read({value}, static_cast<char*>(record) + slot->offset);
        } catch (Mismatch& mismatch) {
            // Each level puts its key in front while the exception passes, so a mismatch in Price
            // inside Card ends as "$.Card.Price".
            mismatch.path.insert(0, "." + std::string(slot->key));
            throw;
        }
    }
}

} // namespace engine::json::detail
