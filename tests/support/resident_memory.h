// The process's peak resident memory, for tests that bound it.
#pragma once
#include <sys/resource.h>

#include <fstream>

// Forgets the peak resident memory so far (older kernels may refuse).
inline bool reset_peak_resident() {
    std::ofstream clear_refs("/proc/self/clear_refs");
    clear_refs << "5";
    clear_refs.flush();
    return clear_refs.good();
}

inline double peak_resident_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}
