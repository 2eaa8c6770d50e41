// The largest picture, 32,760 x 32,760 pixels (1 GB), in extended and in
// expanded memory: every row written, read back and checked, while the
// process's peak resident memory stays under 64 MiB.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "memory_machine.h"
#include "tests/support/resident_memory.h"

namespace {

constexpr uint16_t full_size = 32760;
constexpr double resident_limit_mib = 64;

// Row y: a ramp shifted by y, with y itself at both ends, so a misplaced
// row or a shifted copy shows.
class Rows {
public:
    Rows() : ramp_(full_size + 256), row_(full_size) {
        for (size_t x = 0; x < ramp_.size(); ++x) ramp_[x] = static_cast<uint8_t>(x);
    }
    const uint8_t* row(int32_t y) {
        std::memcpy(row_.data(), ramp_.data() + y % 251, full_size);
        std::memcpy(row_.data(), &y, sizeof y);
        std::memcpy(row_.data() + full_size - sizeof y, &y, sizeof y);
        return row_.data();
    }

private:
    std::vector<uint8_t> ramp_;
    std::vector<uint8_t> row_;
};

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class FullSizePicture : public MemoryMachine, public ::testing::WithParamInterface<uint16_t> {};

TEST_P(FullSizePicture, EveryRowRoundTripsWithinTheResidentLimit) {
    // The managers' default totals: the machine as it is shipped.
    unsetenv("KSTV_XMS_KB");
    unsetenv("KSTV_EMS_PAGES");
    xms_reset();
    ems_reset();
    use_memory(GetParam());
    const bool peak_was_reset = reset_peak_resident();
    const double resident_before = peak_resident_mib();

    Bitmap* bitmap = bitmap_create(full_size, full_size, 8, 0);
    ASSERT_NE(bitmap, nullptr);
    Rows rows;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t y = 0; y < full_size; ++y) bitmap_put_row(rows.row(y), y, bitmap);
    const double write_seconds = seconds_since(start);
    const auto read_start = std::chrono::steady_clock::now();
    int32_t wrong_rows = 0;
    for (int32_t y = 0; y < full_size; ++y) {
        const uint8_t* row = bitmap_get_row(y, bitmap);
        if (row == nullptr || std::memcmp(row, rows.row(y), full_size) != 0) ++wrong_rows;
    }
    const double read_seconds = seconds_since(read_start);
    bitmap_release(bitmap);

    const double megabytes = double(full_size) * full_size / (1024 * 1024);
    const double peak = peak_resident_mib();
    std::printf(
        "%s 32760 x 32760: write %.2f s (%.0f MiB/s), read and check %.2f s (%.0f MiB/s), "
        "peak resident %.1f MiB (%.1f MiB before creation%s)\n",
        memory_back_end.name, write_seconds, megabytes / write_seconds, read_seconds,
        megabytes / read_seconds, peak, resident_before,
        peak_was_reset ? "" : "; the peak could not be reset");
    EXPECT_EQ(wrong_rows, 0);
    EXPECT_LT(peak, resident_limit_mib);
}

INSTANTIATE_TEST_SUITE_P(XmsAndEms, FullSizePicture, ::testing::Values(image_memory_xms, image_memory_ems),
                         memory_case_name);

} // namespace
