#include "tests/support/unprivileged_user.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody_user = 65534;
constexpr gid_t nobody_group = 65534;

} // namespace

bool running_as_root() { return geteuid() == 0; }

std::string unprivileged_prefix() {
    return running_as_root() ? "setpriv --reuid=65534 --regid=65534 --clear-groups env " : "";
}

bool in_unprivileged_child(bool (*body)(void* context), void* context) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (running_as_root() &&
            (setgroups(0, nullptr) != 0 || setgid(nobody_group) != 0 || setuid(nobody_user) != 0))
            _exit(2);
        _exit(body(context) ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void open_folder_to_all(const std::string& host_dir) { chmod(host_dir.c_str(), 0777); }
