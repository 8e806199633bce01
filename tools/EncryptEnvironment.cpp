// Encrypts an environment's JSON file ("-": the standard input) with this build's key, into the resource that the
// app packages.

#include "engine/storage/Files.h"
#include "gateway/protocol/Environment.h"

#include <QFile>

#include <cstdio>

// Reads, encrypts and writes in turn, each step only if the one before succeeded, so a failed read
// or encryption leaves the output untouched. The exit code is 2 for a wrong number of arguments, 1
// for a failed step and 0 when the resource is written.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ENVIRONMENT.json RESOURCE\n", argv[0]);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QString error;
    std::optional<QByteArray> json;
    if (input == "-") {
        QFile standardInput;
        if (standardInput.open(stdin, QIODevice::ReadOnly))
            json = standardInput.readAll();
        else
            error = standardInput.errorString();
    } else {
        json = engine::files::Read(input, &error);
    }
    // Asks whether the reading worked, not whether it gave any bytes: an empty input goes on to
    // EncryptEnvironment.
    if (!json) {
        std::fprintf(stderr, "Cannot read %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    const auto resource = trelm::EncryptEnvironment(*json, &error);
    if (!resource) {
        std::fprintf(stderr, "Cannot encrypt %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    if (!engine::files::WriteAtomically(output, *resource, &error)) {
        std::fprintf(stderr, "Cannot write %s: %s\n", argv[2], qPrintable(error));
        return 1;
    }
    return 0;
}
