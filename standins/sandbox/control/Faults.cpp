/*
 * Keeps fault rules in a list and gives a request the oldest one that matches its name. The
 * request's thread calls Take and, for a hold or a delay, passes the strike to Wait, which blocks
 * until the strike's ticket has left the waiting list or the delay is over. Release and Clear,
 * called from other threads, take tickets off that list and wake the waiters. One mutex guards the
 * rules, the waiting list and the ticket counter. Mutated shares none of this: it damages a JSON
 * text by seeded random walks.
 */
#include "sandbox/control/Faults.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <random>

namespace sandbox {
namespace {

using Kind = FaultRule::Kind;

struct KindName {
    std::string_view name;
    Kind kind;
    // Whether the value opens with a number, which Parse takes off before it keeps the rest as
    // text.
    bool takesNumber = false;
};

constexpr KindName kKinds[] = {
    {"status", Kind::Status, true}, {"delay", Kind::Delay, true},   {"drop", Kind::Drop},
    {"junk", Kind::Junk},           {"empty", Kind::Empty},         {"norecord", Kind::NoRecord},
    {"refuse", Kind::Refuse},       {"error", Kind::Error, true},   {"expire", Kind::Expire},
    {"reply", Kind::Reply},         {"mutate", Kind::Mutate, true}, {"hold", Kind::Hold},
};

/// Takes a decimal or "0x" number, and the blank after it, off the front of the text.
std::int64_t TakeNumber(std::string_view& text)
{
    // from_chars does not accept the "0x" itself, so a hexadecimal number is read from behind it.
    const bool hex = text.starts_with("0x");
    std::int64_t number = 0;
    const auto [end, error] =
        std::from_chars(text.data() + (hex ? 2 : 0), text.data() + text.size(), number, hex ? 16 : 10);
    if (error != std::errc())
        throw std::invalid_argument(fmt::format("the fault needs a number, not \"{}\"", text));
    // Takes one character more than the number, unless the text ends there: "404 gone" leaves
    // "gone" and "404" leaves nothing.
    text.remove_prefix(std::min<std::size_t>(end - text.data() + 1, text.size()));
    return number;
}

// Only the first argument can be a wildcard. Take passes the rule's name there, but Release and
// Clear pass the caller's, so clearing "login" leaves a rule for "*" in place.
bool Covers(std::string_view pattern, std::string_view name)
{
    return pattern == "*" || pattern == name;
}

void MutateOne(Json& root, std::mt19937& random)
{
    // A walk that may stop at any depth reaches the few outer members as readily as the many inner ones.
    Json* parent = &root;
    while (parent->is_structured() && !parent->empty()) {
        const auto member = std::next(parent->begin(), random() % parent->size());
        const bool isEnvelope = parent->contains("responseInfo") || parent->contains("tdfid");
        // An envelope with a "value" is passed through undamaged, so the change falls on its
        // content; if that is empty or a plain value, nothing changes.
        if (isEnvelope && parent->contains("value")) {
            parent = &parent->at("value");
        } else if (member->is_structured() && !member->empty() && (isEnvelope || random() % 4 != 0)) {
            parent = &*member;
        } else {
            // One time in five the member changes its type, two in five it becomes null and two in
            // five it goes.
            switch (random() % 5) {
            case 0:
                *member = member->is_string() ? Json::array({1}) : Json("mistyped");
                break;
            case 1:
            case 2:
                *member = nullptr;
                break;
            default:
                parent->erase(member);
            }
            return;
        }
    }
}

} // namespace

FaultRule FaultRule::Parse(std::string name, std::string_view kind, std::string_view value)
{
    const auto star = kind.find('*');
    const auto* known = std::ranges::find(kKinds, kind.substr(0, star), &KindName::name);
    if (known == std::end(kKinds))
        throw std::invalid_argument(fmt::format("no fault is called \"{}\"", kind));
    FaultRule rule{std::move(name), known->kind};
    if (known->takesNumber)
        rule.number = TakeNumber(value);
    rule.text = value;
    if (star != std::string_view::npos) {
        // "hold" strikes once, "hold*3" three times and "hold*" until cleared. A count of 0 makes
        // a rule that Add drops.
        auto count = kind.substr(star + 1);
        rule.times = count.empty() ? -1 : static_cast<int>(TakeNumber(count));
    }
    return rule;
}

void Faults::Add(FaultRule rule)
{
    const std::lock_guard lock(m_mutex);
    if (rule.times != 0)
        m_rules.push_back(std::move(rule));
}

std::optional<Faults::Strike> Faults::Take(const std::string& name)
{
    const std::lock_guard lock(m_mutex);
    const auto rule = std::ranges::find_if(m_rules, [&](const FaultRule& each) { return Covers(each.name, name); });
    if (rule == m_rules.end())
        return std::nullopt;
    // The strike holds a copy, as the rule may be erased on the next lines.
    Strike strike{*rule, ++m_tickets};
    if (rule->times > 0 && --rule->times == 0)
        m_rules.erase(rule);
    // The ticket is listed under the same lock, so a Release that comes before Wait is not lost:
    // Wait then finds it gone and returns at once.
    if (strike.rule.kind == Kind::Hold || strike.rule.kind == Kind::Delay)
        m_waiting.emplace_back(strike.ticket, name);
    return strike;
}

void Faults::Wait(const Strike& strike)
{
    const auto isMine = [&](const auto& waiting) { return waiting.first == strike.ticket; };
    const auto released = [&] { return std::ranges::none_of(m_waiting, isMine); };
    std::unique_lock lock(m_mutex);
    if (strike.rule.kind == Kind::Delay)
        m_released.wait_for(lock, std::chrono::milliseconds(strike.rule.number), released);
    else
        m_released.wait(lock, released);
    // A delay that ran its full time still has its ticket on the list.
    m_waiting.remove_if(isMine);
}

void Faults::Release(std::string_view name, int count)
{
    const std::lock_guard lock(m_mutex);
    if (count < 0)
        m_rules.remove_if([name](const FaultRule& rule) { return rule.kind == Kind::Hold && Covers(name, rule.name); });
    // The count goes down only for a match, from the front: with 2 and three matching tickets, the
    // last one stays. A negative count never reaches 0, so all matches go.
    m_waiting.remove_if([&](const auto& waiting) { return Covers(name, waiting.second) && count != 0 && count--; });
    m_released.notify_all();
}

void Faults::Clear(std::string_view name)
{
    {
        // The inner block gives the mutex back before Release locks it again; std::mutex cannot be
        // locked twice by one thread.
        const std::lock_guard lock(m_mutex);
        m_rules.remove_if([name](const FaultRule& rule) { return Covers(name, rule.name); });
    }
    Release(name, -1);
}

std::size_t Faults::Waiting(std::string_view name) const
{
    const std::lock_guard lock(m_mutex);
    return std::ranges::count_if(m_waiting, [name](const auto& waiting) { return Covers(name, waiting.second); });
}

std::string Mutated(const std::string& json, std::uint32_t seed)
{
    // With exceptions off, text that is not JSON gives a discarded value and is returned
    // unchanged.
    auto root = Json::parse(json, nullptr, false);
    if (root.is_discarded())
        return json;
    std::mt19937 random(seed);
    // One to three walks, each starting at the root and seeing the damage of those before.
    for (auto count = 1 + random() % 3; count > 0; --count)
        MutateOne(root, random);
    return root.dump();
}

} // namespace sandbox
