// A temporary host folder mapped to a DOS drive letter for one test.
#pragma once
#include <string>

class TempDrive {
public:
    // Maps the letter (default T:) to a new empty folder.
    explicit TempDrive(char letter = 'T');
    ~TempDrive();
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    const std::string& host_dir() const { return host_dir_; }
    // "T:\NAME" for a name in the folder's root.
    std::string dos(const std::string& name) const;
    std::string host(const std::string& name) const { return host_dir_ + "/" + name; }

private:
    char letter_;
    std::string host_dir_;
};
