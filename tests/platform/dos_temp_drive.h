// A fresh host directory mapped to drive T: for the duration of a test.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos_path.h"

class DosTempDrive : public ::testing::Test {
protected:
    static constexpr uint8_t drive_t = 'T' - 'A';

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kstvXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = std::filesystem::canonical(pattern).string();
        setenv("KSTV_DRIVE_T", root_.c_str(), 1);
        dos_path_reset();
    }

    void TearDown() override {
        unsetenv("KSTV_DRIVE_T");
        dos_path_reset();
        std::filesystem::remove_all(root_);
    }

    std::string host(const std::string& relative) const { return root_ + "/" + relative; }

    void make_file(const std::string& relative, const std::string& content = "") const {
        std::ofstream(host(relative), std::ios::binary) << content;
    }

    void set_modified(const std::string& relative, time_t when) const {
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, host(relative).c_str(), times, 0), 0);
    }

    void make_dir(const std::string& relative) const { std::filesystem::create_directories(host(relative)); }

    std::string root_;
};
