#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// A program that a benchmark starts and watches: its output, read a line at a time, and what it cost.
class Process {
public:
    using Clock = std::chrono::steady_clock;

    /// Starts `program` with the arguments and, on top of this process's environment, the given variables. Its
    /// standard output and error come back merged.
    Process(const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::pair<std::string, std::string>>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The next line, or none once the output ends or the deadline passes.
    std::optional<std::string> ReadLine(Clock::time_point deadline);
    /// Reads until a line holds `text`; false when none did before the deadline.
    bool WaitFor(const std::string& text, Clock::time_point deadline);

    /// The resident memory now, in kB.
    double ResidentKilobytes() const;
    /// How often each of its threads has been switched in so far, by thread id: each wake of a thread, whether it
    /// gave up the processor or was made to.
    std::map<int, long> ContextSwitches() const;

    struct Usage {
        int exitCode = -1;
        /// User and system time, in seconds.
        double cpuSeconds = 0;
        double peakKilobytes = 0;
    };
    /// Kills the program at once, or waits for it to end by itself reading what it still writes, and gives what it
    /// cost.
    Usage Kill();
    Usage Wait();

    Clock::time_point StartedAt() const { return m_startedAt; }

private:
    int m_pid = -1;
    int m_output = -1;
    std::string m_pending;
    Clock::time_point m_startedAt;
    std::optional<Usage> m_usage;
};

/// The middle of the figures, which need not be sorted.
double Median(std::vector<double> figures);

/// Where the programs of this build are.
std::string ProgramPath(const char* name);

} // namespace bench
