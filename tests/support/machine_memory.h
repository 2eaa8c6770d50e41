// The machine's memory for one test: chosen amounts of XMS and EMS, the
// DOS budget and the image memory in use. Everything, the configuration
// block included, is put back when the object ends.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/dos_memory.h"
#include "platform/ems_manager.h"
#include "platform/xms_driver.h"
#include "resources/config_block.h"

class MachineMemory {
public:
    MachineMemory() : saved_config_(config_block) { dos_set_memory_budget(0); }
    ~MachineMemory() {
        config_block = saved_config_;
        unsetenv("KSTV_XMS_KB");
        unsetenv("KSTV_EMS_PAGES");
        xms_reset();
        ems_reset();
        dos_set_memory_budget(0);
    }
    MachineMemory(const MachineMemory&) = delete;
    MachineMemory& operator=(const MachineMemory&) = delete;

    // Restarts both managers with these totals (0: absent).
    static void set_memory(uint64_t xms_kb, uint64_t ems_pages) {
        setenv("KSTV_XMS_KB", std::to_string(xms_kb).c_str(), 1);
        setenv("KSTV_EMS_PAGES", std::to_string(ems_pages).c_str(), 1);
        xms_reset();
        ems_reset();
        ems_install();
    }

    static void use_memory(uint16_t image_memory) { config_block.image_memory = image_memory; }

    // Pictures in DOS memory with nothing held in reserve, so that
    // leave_dos_free decides what the next allocations find.
    static void use_dos_memory_only() {
        config_block.dos_reserve_kb = 0;
        use_memory(image_memory_dos);
    }

    // Sets the DOS budget so that exactly free_bytes remain free now (with
    // nothing in use, at least 1: a budget of 0 means the default).
    static void leave_dos_free(uint64_t free_bytes) {
        dos_set_memory_budget(UINT32_MAX);
        const uint64_t in_use = UINT32_MAX - dos_free_memory();
        dos_set_memory_budget(in_use + free_bytes);
    }

private:
    ConfigBlock saved_config_;
};

// "Dos", "Xms" or "Ems": names of cases parameterised by image memory.
inline std::string memory_case_name(const ::testing::TestParamInfo<uint16_t>& param_info) {
    return param_info.param == image_memory_dos   ? "Dos"
           : param_info.param == image_memory_xms ? "Xms"
                                                  : "Ems";
}
