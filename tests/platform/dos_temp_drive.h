// A fresh host directory mapped to drive T: for the duration of a test.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_drive.h"

class DosTempDrive : public ::testing::Test {
protected:
    static constexpr uint8_t drive_t = 'T' - 'A';

    std::string host(const std::string& relative) const { return root_ + "/" + relative; }

    void make_file(const std::string& relative, const std::string& content = "") const {
        std::ofstream(host(relative), std::ios::binary) << content;
    }

    void set_modified(const std::string& relative, time_t when) const {
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, host(relative).c_str(), times, 0), 0);
    }

    void make_dir(const std::string& relative) const { std::filesystem::create_directories(host(relative)); }

    TempDrive drive_{'T'};
    // The folder with its links resolved, as the layer gives host paths back.
    std::string root_ = std::filesystem::canonical(drive_.host_dir()).string();
};
