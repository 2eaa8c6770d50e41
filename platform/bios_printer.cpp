#include "platform/bios_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/settings.h"

extern char** environ;

namespace {

constexpr uint8_t status_ready = printer_not_busy | printer_selected;
constexpr uint8_t status_failed = printer_io_error | printer_time_out;
constexpr size_t buffer_size = 4096;

struct Port {
    std::string target; // the setting, read once a job
    bool target_read = false;
    int fd = -1;
    pid_t command = -1;
    bool failed = false;
    size_t buffered = 0;
    uint8_t buffer[buffer_size];
};

// The ports' state; at exit, a job nobody ended (a writer that never calls
// bios_printer_end) still gets its buffered bytes out and its command waited for.
struct PortTable {
    Port port[printer_ports];
    ~PortTable();
};

PortTable ports;

const std::string& destination(uint8_t port) {
    Port& p = ports.port[port];
    if (!p.target_read) {
        const std::string name = "LPT" + std::to_string(port + 1);
        p.target = setting_text(name.c_str(), "");
        p.target_read = true;
    }
    return p.target;
}

// The command's standard input is the read end of a pipe; the program keeps
// the write end, closed on exec so that later commands do not inherit it.
bool start_command(Port& p, const char* command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    char sh[] = "sh", dash_c[] = "-c";
    std::string text = command;
    char* argv[] = {sh, dash_c, text.data(), nullptr};
    pid_t child = -1;
    const int spawned = posix_spawn(&child, "/bin/sh", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[0]);
    if (spawned != 0) {
        close(ends[1]);
        return false;
    }
    p.fd = ends[1];
    p.command = child;
    return true;
}

bool open_destination(Port& p, uint8_t port) {
    const std::string& target = destination(port);
    if (target.empty()) return false;
    if (target[0] == '|') return start_command(p, target.c_str() + 1);
    p.fd = open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    return p.fd >= 0;
}

// A command that has exited makes the write fail with EPIPE instead of
// ending the program: SIGPIPE is blocked around the write and a pending
// one taken back.
bool write_all(int fd, const uint8_t* data, size_t length) {
    sigset_t pipe_signal, previous;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
    bool ok = true;
    while (length > 0) {
        const ssize_t written = write(fd, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            ok = false;
            break;
        }
        data += written;
        length -= static_cast<size_t>(written);
    }
    if (!ok && errno == EPIPE) {
        const timespec no_wait{0, 0};
        sigtimedwait(&pipe_signal, nullptr, &no_wait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

bool flush(Port& p) {
    const bool ok = p.buffered == 0 || write_all(p.fd, p.buffer, p.buffered);
    p.buffered = 0;
    return ok;
}

bool attached(uint8_t port) { return port < printer_ports && !destination(port).empty(); }

} // namespace

uint8_t bios_printer_status(uint8_t port) {
    if (!attached(port) || ports.port[port].failed) return status_failed;
    return status_ready;
}

uint8_t bios_printer_write(uint8_t port, uint8_t byte) { return bios_printer_write_block(port, &byte, 1); }

// Blocks go through the buffer, flushed first when the block does not fit
// what is left of it; a block of the buffer's size or more goes to the
// destination directly.
uint8_t bios_printer_write_block(uint8_t port, const uint8_t* data, size_t length) {
    if (bios_printer_status(port) != status_ready) return status_failed;
    Port& p = ports.port[port];
    if (p.fd < 0 && !open_destination(p, port)) {
        p.failed = true;
        return status_failed;
    }
    if (p.buffered + length > buffer_size && !flush(p)) {
        p.failed = true;
    } else if (length >= buffer_size) {
        if (!write_all(p.fd, data, length)) p.failed = true;
    } else {
        std::memcpy(p.buffer + p.buffered, data, length);
        p.buffered += length;
    }
    return bios_printer_status(port);
}

PortTable::~PortTable() {
    for (uint8_t n = 0; n < printer_ports; ++n) bios_printer_end(n);
}

uint8_t bios_printer_end(uint8_t port) {
    if (port >= printer_ports) return status_failed;
    Port& p = ports.port[port];
    bool ok = !p.failed;
    if (p.fd >= 0) {
        ok = flush(p) && ok;
        ok = close(p.fd) == 0 && ok;
        p.fd = -1;
    }
    if (p.command > 0) {
        int status = 0;
        while (waitpid(p.command, &status, 0) < 0 && errno == EINTR) {
        }
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        p.command = -1;
    }
    ok = ok && attached(port);
    p.buffered = 0;
    p.failed = false;
    p.target_read = false;
    return ok ? status_ready : status_failed;
}
