// A printer driver's port: the blocks of its stream reach the host's BIOS
// printer service whole when the host has the block call, and byte by byte
// on a host built before it.
#include "drivers/printer/common/printer_port.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

struct Received {
    std::string bytes;
    std::vector<size_t> calls; // the length of each write call
};

Received received;

uint8_t ready(uint8_t) { return 0x90; }

uint8_t write_one(uint8_t, uint8_t byte) {
    received.bytes += static_cast<char>(byte);
    received.calls.push_back(1);
    return 0x90;
}

uint8_t write_block(uint8_t, const void* data, uint16_t count) {
    received.bytes.append(static_cast<const char*>(data), count);
    received.calls.push_back(count);
    return 0x90;
}

void no_delay(uint32_t) {}

KstvHostServices host_with(bool block_call) {
    KstvHostServices host{};
    host.size = block_call ? sizeof host : offsetof(KstvHostServices, printer_write_block);
    host.delay_ms = no_delay;
    host.printer_status = ready;
    host.printer_write = write_one;
    host.printer_write_block = block_call ? write_block : nullptr;
    return host;
}

TEST(DriverPrinterPort, BlocksGoWholeToHostsWithTheBlockCallAndByteByByteToOlderOnes) {
    struct Case {
        bool block_call;
        std::vector<size_t> calls;
    };
    const std::string big(70000, 'x'); // more than one call of the host can take
    const Case cases[] = {
        {true, {5, 1, 65535, 70000 - 65535}},
        {false, std::vector<size_t>(5 + 1 + big.size(), 1)},
    };
    for (const Case& c : cases) {
        received = {};
        const KstvHostServices host = host_with(c.block_call);
        const KstvPrinterJobSettings settings{1};
        PrinterPort port = printer_port_open(&host, &settings);
        const ByteSink sink = printer_port_sink(&port);
        sink_text(sink, "\033E\033*r");
        sink_byte(sink, 'A');
        sink_bytes(sink, reinterpret_cast<const uint8_t*>(big.data()), big.size());
        EXPECT_FALSE(port.failed);
        EXPECT_EQ(received.bytes, "\033E\033*rA" + big) << c.block_call;
        EXPECT_EQ(received.calls, c.calls) << c.block_call;
    }
}

} // namespace
