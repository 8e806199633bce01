// The JSON reader and the environment loader, fed seeded damage: no crash, no sanitizer report, and every refusal
// says why without quoting what it read.
#include "gateway/protocol/Environment.h"
#include "sandbox/Server.h"
#include "sandbox/control/Faults.h"

#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

namespace {

constexpr int kRounds = 3000;

/// A few bytes flipped, dropped, doubled or cut off; the same seed does the same damage.
QByteArray Damaged(QByteArray text, std::uint32_t seed)
{
    std::mt19937 random(seed);
    for (auto count = 1 + random() % 4; count > 0 && !text.isEmpty(); --count) {
        const auto at = static_cast<qsizetype>(random() % text.size());
        switch (random() % 6) {
        case 0:
            text[at] = static_cast<char>(random() % 256);
            break;
        case 1:
            text.remove(at, 1 + static_cast<qsizetype>(random() % 8));
            break;
        case 2:
            text.insert(at, text.mid(at, 1 + static_cast<qsizetype>(random() % 16)));
            break;
        case 3:
            text.truncate(at);
            break;
        case 4:
            text.insert(at, "[[[[{\"a\":" + QByteArray(static_cast<qsizetype>(random() % 64), '['));
            break;
        default:
            text.insert(at, random() % 2 ? "18446744073709551616" : "\"\\ud800\"");
        }
    }
    return text;
}

/// Damage to the bytes, or to the members: removed, nulled or given another type.
QByteArray Mutant(const QByteArray& text, std::uint32_t seed)
{
    return seed % 2 ? Damaged(text, seed) : QByteArray::fromStdString(sandbox::Mutated(text.toStdString(), seed));
}

class ReaderFuzz : public testing::Test {
protected:
    sandbox::Server server;
    const QByteArray config = QByteArray::fromStdString(server.Config());
    /// A value that no error may quote.
    const QString secret =
        QString::fromStdString(nlohmann::json::parse(server.Config())["Settings"]["VelkClientSecret"]);
};

TEST_F(ReaderFuzz, TheReaderRefusesDamagedTextWithAReasonAndReadsWhatSurvives)
{
    int refused = 0;
    for (std::uint32_t seed = 1; seed <= kRounds; ++seed) {
        const QByteArray text = Mutant(config, seed);
        QString error;
        const auto environment = engine::json::Parse<trelm::Environment>(text, &error);
        // The settings' shape, which refuses nested records: it must refuse them without harm.
        static_cast<void>(engine::json::Parse<engine::OrderedMap<QString, QString>>(text));
        if (!environment) {
            ++refused;
            EXPECT_FALSE(error.isEmpty()) << "seed " << seed;
            EXPECT_FALSE(error.contains(secret)) << "seed " << seed << ": " << error.toStdString();
        }
    }
    EXPECT_GT(refused, kRounds / 4) << "the damage should break most texts";
    EXPECT_LT(refused, kRounds) << "some damage leaves a readable record";
}

TEST_F(ReaderFuzz, TheEnvironmentLoaderRefusesDamagedResourcesWithAReason)
{
    const auto resource = trelm::EncryptEnvironment(config);
    ASSERT_TRUE(resource);
    ASSERT_TRUE(trelm::DecryptEnvironment(*resource));
    for (std::uint32_t seed = 1; seed <= kRounds; ++seed) {
        // Damage to the cipher text, and damage to the JSON that is then sealed as it should be.
        for (const auto& damaged :
             {Damaged(*resource, seed), trelm::EncryptEnvironment(Mutant(config, seed)).value_or("")}) {
            QString error;
            if (!trelm::DecryptEnvironment(damaged, &error)) {
                EXPECT_FALSE(error.isEmpty()) << "seed " << seed;
                EXPECT_FALSE(error.contains(secret)) << "seed " << seed;
            }
        }
    }
}

} // namespace
