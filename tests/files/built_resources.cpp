#include "tests/files/built_resources.h"

#include <gtest/gtest.h>

#include <string>

#include "files/format_table.h"
#include "platform/dos_path.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"

void open_built_resources() {
    std::string dos;
    ASSERT_TRUE(dos_path_from_host(KSTV_RESOURCES, &dos));
    resource_file = res_open(dos.c_str());
    ASSERT_NE(resource_file, 0);
    fmt_clear();
    ASSERT_TRUE(fmt_register_file(resource_file));
}

void close_built_resources() {
    fmt_clear();
    if (resource_file != 0) res_close(resource_file);
    resource_file = 0;
}
