#include "sandbox/Config.h"
#include "sandbox/Server.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
try {
    int port = 0;
    std::string configFile;
    std::string tokenFile;
    bool printsConfig = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 < argc && option == "--port") {
            port = std::stoi(argv[++i]);
        } else if (i + 1 < argc && option == "--write-config") {
            configFile = argv[++i];
        } else if (i + 1 < argc && option == "--write-control-token") {
            tokenFile = argv[++i];
        } else if (option == "--packaged") {
            port = PACKAGED_PORT; // the port that the app's packaged environment names
        } else if (option == "--print-config") {
            printsConfig = true;
        } else {
            std::cerr << "usage: trelm-sandbox [--port N | --packaged] [--write-config FILE] "
                         "[--write-control-token FILE] [--print-config]\n";
            return 2;
        }
    }
    if (printsConfig) {
        // The environment that the app packages: it outlives any run, so it names nothing that a run makes.
        auto config = sandbox::ConfigFor("http://127.0.0.1:" + std::to_string(port));
        config.erase("Developer");
        std::cout << config.dump() << std::endl;
        return 0;
    }

    // Blocked before the server's threads start, so that they inherit the mask and only sigwait sees the signals.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const sandbox::Server server(port, [](const std::string& line) { std::cout << line << std::endl; });
    // The files first: the address line tells a waiting script that they are there.
    if (!tokenFile.empty())
        server.WriteControlToken(tokenFile);
    if (!configFile.empty())
        server.WriteConfig(configFile);
    std::cout << "Sandbox at " << server.Origin() << "; leagues can be exported to " << server.ExportAddress()
              << std::endl;
    int received = 0;
    sigwait(&endings, &received);
} catch (const std::exception& error) {
    std::cerr << "trelm-sandbox: " << error.what() << '\n';
    return 1;
}
