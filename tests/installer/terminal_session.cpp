#include "tests/installer/terminal_session.h"

#include <chrono>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr auto poll_interval = std::chrono::milliseconds(20);

std::string single_quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string trim_right(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
    return text;
}

} // namespace

TerminalSession::TerminalSession(const std::string& folder, const std::string& command) {
    std::string pattern = "/tmp/kstv-tmux-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return;
    work_dir_ = pattern;
    socket_ = work_dir_ + "/socket";
    log_ = work_dir_ + "/pane.log";
    const std::string config = work_dir_ + "/tmux.conf";
    std::ofstream(config) << "set -g default-terminal tmux-256color\n"
                             "set -g status off\n"
                             "set -sg escape-time 0\n";
    // The shell stays after the command: when a pane's process ends at
    // once, tmux may mark it dead before it has read the last output, and
    // a command that fails at start would leave an empty screen.
    const std::string pane_command =
        "cd " + single_quoted(folder) + " && " + command + "; echo \"[exit $?]\"; exec sleep 3600";
    run({"tmux", "-S", socket_, "-f", config, "new-session", "-d", "-x", "80", "-y", "25", "-e",
         "LANG=C.UTF-8", pane_command});
    run({"tmux", "-S", socket_, "pipe-pane", "-O", "cat >> " + single_quoted(log_)});
    started_ = !run({"tmux", "-S", socket_, "list-panes"}).empty();
}

TerminalSession::~TerminalSession() {
    if (socket_.empty()) return;
    run({"tmux", "-S", socket_, "kill-server"});
    std::error_code ignored;
    std::filesystem::remove_all(work_dir_, ignored);
}

// Output goes through a file rather than a pipe: the tmux server that
// new-session starts keeps the client's standard output open.
std::string TerminalSession::run(const std::vector<std::string>& arguments) const {
    const std::string output_path = work_dir_ + "/command.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The tmux client wants a terminal type even when it attaches nothing.
    setenv("TERM", "xterm", 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return "";
    waitpid(child, nullptr, 0);
    return read_file(output_path);
}

void TerminalSession::keys(const std::vector<std::string>& names) {
    for (const std::string& name : names) run({"tmux", "-S", socket_, "send-keys", name});
}

void TerminalSession::type(const std::string& text) { run({"tmux", "-S", socket_, "send-keys", "-l", text}); }

std::string TerminalSession::screen(bool with_attributes) {
    if (with_attributes) return run({"tmux", "-S", socket_, "capture-pane", "-p", "-e"});
    return run({"tmux", "-S", socket_, "capture-pane", "-p"});
}

std::string TerminalSession::transcript() {
    return run({"tmux", "-S", socket_, "capture-pane", "-p", "-S", "-", "-E", "-"});
}

std::string TerminalSession::row(int number) {
    std::istringstream lines(screen());
    std::string line;
    for (int i = 1; i <= number; ++i) {
        if (!std::getline(lines, line)) return "";
    }
    return trim_right(line);
}

bool TerminalSession::wait_until(const std::function<bool()>& check, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        if (check()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(poll_interval);
    }
}

bool TerminalSession::wait_for(const std::string& text, bool with_attributes, int timeout_ms) {
    return wait_until([&] { return screen(with_attributes).find(text) != std::string::npos; }, timeout_ms);
}

bool TerminalSession::wait_for_row(int number, const std::string& text, int timeout_ms) {
    return wait_until([&] { return row(number) == trim_right(text); }, timeout_ms);
}

int TerminalSession::wait_for_exit(int timeout_ms) {
    int status = -1;
    const std::regex exit_line(R"(\[exit (\d+)\])");
    wait_until(
        [&] {
            std::smatch match;
            const std::string text = transcript();
            if (!std::regex_search(text, match, exit_line)) return false;
            status = std::stoi(match[1]);
            return true;
        },
        timeout_ms);
    return status;
}

std::string TerminalSession::output_log() { return read_file(log_); }
