// Starts a desktop program and measures it as its user waits: the time
// from the start until it goes idle and its peak resident memory then;
// after that, over a window of seconds, its wake-ups per second (voluntary
// context switches of all its threads, from /proc) and its CPU share.
// Usage: desktop_idle SECONDS COMMAND [ARGUMENT...]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto sample_interval = std::chrono::milliseconds(5);
// Idle: less CPU than this during the quiet window.
constexpr long long quiet_cpu_ns = 2'000'000;
constexpr auto quiet_window = std::chrono::milliseconds(1000);
constexpr auto start_limit = std::chrono::seconds(30);

struct Totals {
    long long cpu_ns = 0; // time on a CPU, all threads
    long long voluntary_switches = 0;
};

// A "Name: value" field of a /proc status file, or -1.
long long status_field(const std::string& path, const std::string& name) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(name + ":", 0) == 0) return std::atoll(line.c_str() + name.size() + 1);
    return -1;
}

Totals totals(pid_t pid) {
    Totals sum;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) return sum;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const std::string task = tasks + "/" + entry->d_name;
        std::ifstream schedstat(task + "/schedstat");
        long long ns = 0;
        if (schedstat >> ns) sum.cpu_ns += ns;
        const long long switches = status_field(task + "/status", "voluntary_ctxt_switches");
        if (switches > 0) sum.voluntary_switches += switches;
    }
    closedir(dir);
    return sum;
}

std::string base_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool alive(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: desktop_idle SECONDS COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const int seconds = std::atoi(argv[1]);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (pid < 0) return 1;

    // Idle once a whole quiet window passes with next to no CPU; the start
    // ended where that window began.
    Totals last = totals(pid);
    Clock::time_point last_busy = Clock::now();
    long long cpu_at_busy = last.cpu_ns;
    while (alive(pid) && Clock::now() - start < start_limit) {
        std::this_thread::sleep_for(sample_interval);
        last = totals(pid);
        if (last.cpu_ns - cpu_at_busy > quiet_cpu_ns) {
            last_busy = Clock::now();
            cpu_at_busy = last.cpu_ns;
        } else if (Clock::now() - last_busy >= quiet_window) {
            break;
        }
    }
    if (!alive(pid) || Clock::now() - start >= start_limit) {
        std::fprintf(stderr, "%s did not go idle\n", argv[2]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    const double start_s = std::chrono::duration<double>(last_busy - start).count();
    const long long peak_kb = status_field("/proc/" + std::to_string(pid) + "/status", "VmHWM");

    const Totals before = totals(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const Totals after = totals(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);

    std::printf("%-10s start to idle %.3f s, peak RSS %.1f MiB, idle: %.1f wake-ups/s, CPU %.2f %%\n",
                base_name(argv[2]).c_str(), start_s, double(peak_kb) / 1024.0,
                double(after.voluntary_switches - before.voluntary_switches) / seconds,
                100.0 * double(after.cpu_ns - before.cpu_ns) / (seconds * 1e9));
    return 0;
}
