#pragma once

#include "gateway/protocol/JsonManager.h"

#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

#include <gtest/gtest.h>

namespace trelm::testing {

/// A reply record that counts how often it was prepared.
struct Counted : iBaseResponseValue {
    int number = 0;
    int inits = 0;

    /// A negative number fails the reply, as a record missing what it needs does.
    void Init() override
    {
        ++inits;
        if (number < 0)
            throw std::runtime_error("a negative count");
    }

    JSON_FIELDS(number)
};

/// A fresh data folder and an empty response cache, with every parse failure recorded.
class ProtocolTest : public ::testing::Test {
protected:
    ProtocolTest()
    {
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
        QDir(JsonManager::CacheDirectory()).removeRecursively();
        JsonManager::LoadCacheFromFiles();
        ResponseInterpreter::JsonParsingErrors().Add(
            &m_owner, [this](const ResponseInterpreter::JsonParsingError& error) { parsingErrors.push_back(error); });
    }

    std::vector<ResponseInterpreter::JsonParsingError> parsingErrors;

private:
    QTemporaryDir m_home;
    QObject m_owner;
};

} // namespace trelm::testing
