// Running part of a test as a user who owns none of the files: the user
// "nobody" when the test runs as root (as in CI), else the test's own user.
#pragma once
#include <string>

// True when the test runs as root, so that the unprivileged runs below
// change user.
bool running_as_root();
// The words that run a shell command after them as the unprivileged user
// (empty when the test is not root); they end in `env`, so NAME=value
// settings may follow.
std::string unprivileged_prefix();
// Runs body in a child process as the unprivileged user; its result is
// the child's. False too when the child could not be made or changed user.
bool in_unprivileged_child(bool (*body)(void* context), void* context);
// Lets every user enter and write the folder, as a shared folder would be.
void open_folder_to_all(const std::string& host_dir);
