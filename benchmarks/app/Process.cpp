/*
 * Runs a child program with its output on a pipe, hands that output out by lines, and reads its
 * memory and thread counters from /proc while it lives. Kill and Wait both end in wait4, which
 * reaps the child once; m_usage then holds the result, and its being set marks the pid as no
 * longer ours. ReadLine is the one reader of the pipe, so WaitFor and Wait use up lines that a
 * later call will not see again.
 */
#include "Process.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

double Seconds(const timeval& value)
{
    return double(value.tv_sec) + double(value.tv_usec) / 1e6;
}

} // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::pair<std::string, std::string>>& environment)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // The '=' belongs to the match: replacing HOME must not drop HOME_DIR.
        const bool isReplaced =
            std::ranges::any_of(environment, [&](const auto& pair) { return variable.starts_with(pair.first + '='); });
        if (!isReplaced)
            variables.push_back(variable);
    }
    for (const auto& [name, value] : environment) {
        variables.push_back(name + '=');
        variables.back() += value;
    }

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // These pointers reach into the strings of `variables`, which must stay unchanged until
    // posix_spawn has returned.
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    // Close-on-exec shuts both pipe ends in the child. The copies that dup2 makes lack the flag,
    // so its standard output and error stay open.
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    m_startedAt = Clock::now();
    const int failure = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    // The parent's write end has to close as well, or reading would never meet the end of the
    // output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    m_output = pipe[0];
    if (failure != 0)
        throw std::runtime_error(fmt::format("cannot start {}: {}", program, std::strerror(failure)));
}

Process::~Process()
{
    if (!m_usage)
        Kill();
    ::close(m_output);
}

std::optional<std::string> Process::ReadLine(Clock::time_point deadline)
{
    for (;;) {
        // Buffered lines go out before the deadline is looked at, so even a late call gets them.
        // From "a\nb\nc" two calls give "a" and "b", while "c" waits for its newline.
        if (const size_t end = m_pending.find('\n'); end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        pollfd ready{m_output, POLLIN, 0};
        // A timeout or an interrupting signal leads back to the top, where the deadline decides.
        if (::poll(&ready, 1, int(left)) <= 0)
            continue;
        char buffer[65536];
        const ssize_t count = ::read(m_output, buffer, sizeof buffer);
        if (count <= 0)
            return std::nullopt;
        m_pending.append(buffer, size_t(count));
    }
}

bool Process::WaitFor(const std::string& text, Clock::time_point deadline)
{
    while (const auto line = ReadLine(deadline)) {
        if (line->find(text) != std::string::npos)
            return true;
    }
    return false;
}

double Process::ResidentKilobytes() const
{
    std::ifstream status(fmt::format("/proc/{}/status", m_pid));
    for (std::string line; std::getline(status, line);) {
        // The number starts after the six characters of the label; stod skips the blanks and stops
        // before the unit. Without such a line the result is 0.
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6));
    }
    return 0;
}

std::map<int, long> Process::ContextSwitches() const
{
    std::map<int, long> switches;
    const std::filesystem::path tasks = fmt::format("/proc/{}/task", m_pid);
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        long count = 0;
        for (std::string line; std::getline(status, line);) {
            // Both kinds add up: 120 voluntary and 7 involuntary switches count as 127.
            if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:"))
                count += std::stol(line.substr(line.find(':') + 1));
        }
        switches[std::stoi(task.path().filename().string())] = count;
    }
    return switches;
}

Process::Usage Process::Kill()
{
    // Once reaped, the pid may belong to another process, so no signal is sent then.
    if (!m_usage)
        ::kill(m_pid, SIGKILL);
    return Wait();
}

Process::Usage Process::Wait()
{
    if (m_usage)
        return *m_usage;
    // A program that fills the pipe would never end.
    while (ReadLine(Clock::now() + std::chrono::minutes(10))) {
    }
    int status = 0;
    rusage usage{};
    while (::wait4(m_pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // An end by signal, as after Kill, gives exit code -1; the processor time and peak memory are
    // filled in all the same.
    m_usage = Usage{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
                    double(usage.ru_maxrss)};
    return *m_usage;
}

double Median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    const size_t middle = figures.size() / 2;
    // Three figures 3, 1, 2 give 2; four figures 1, 2, 4, 10 give (2 + 4) / 2 = 3. There must be
    // at least one figure.
    return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

std::string ProgramPath(const char* name)
{
    char self[4096];
    // readlink writes no terminating zero, so the string is built from the length. On failure the
    // folder comes out empty and the bare name is returned.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string folder(self, size_t(std::max<ssize_t>(length, 0)));
    folder.erase(folder.rfind('/') + 1);
    return folder + name;
}

} // namespace bench
