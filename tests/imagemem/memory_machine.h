// A machine with chosen amounts of XMS and EMS and the shipped
// configuration, restored after each test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "imagemem/bitmap.h"
#include "platform/dos_memory.h"
#include "platform/ems_manager.h"
#include "platform/xms_driver.h"
#include "resources/config_block.h"

// Free XMS in KB as the 32-bit query reports it.
inline uint32_t xms_free_kb() {
    XmsRegisters registers;
    registers.eax = 0x8800;
    xms_call(registers);
    return registers.eax;
}

inline uint16_t ems_free_pages() {
    EmsRegisters registers;
    registers.ax = 0x4200;
    ems_call(registers);
    return registers.bx;
}

// "Dos", "Xms" or "Ems": names of parameterised cases.
inline std::string memory_case_name(const ::testing::TestParamInfo<uint16_t>& param_info) {
    return param_info.param == image_memory_dos   ? "Dos"
           : param_info.param == image_memory_xms ? "Xms"
                                                  : "Ems";
}

class MemoryMachine : public ::testing::Test {
protected:
    static constexpr uint64_t default_xms_kb = 200000;
    static constexpr uint64_t default_ems_pages = 4096;

    void SetUp() override {
        saved_config_ = config_block;
        dos_set_memory_budget(0);
        set_memory(default_xms_kb, default_ems_pages);
    }

    void TearDown() override {
        config_block = saved_config_;
        unsetenv("KSTV_XMS_KB");
        unsetenv("KSTV_EMS_PAGES");
        xms_reset();
        ems_reset();
        dos_set_memory_budget(0);
    }

    // Restarts both managers with these totals (0: absent).
    static void set_memory(uint64_t xms_kb, uint64_t ems_pages) {
        setenv("KSTV_XMS_KB", std::to_string(xms_kb).c_str(), 1);
        setenv("KSTV_EMS_PAGES", std::to_string(ems_pages).c_str(), 1);
        xms_reset();
        ems_reset();
        ems_install();
    }

    static void use_memory(uint16_t image_memory) { config_block.image_memory = image_memory; }

    // Sets the DOS budget so that exactly free_bytes (nonzero) remain free now.
    static void leave_dos_free(uint64_t free_bytes) {
        dos_set_memory_budget(UINT32_MAX);
        const uint64_t in_use = UINT32_MAX - dos_free_memory();
        dos_set_memory_budget(in_use + free_bytes);
    }

private:
    ConfigBlock saved_config_{};
};
