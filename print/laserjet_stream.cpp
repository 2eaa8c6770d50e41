// LaserJet (PCL) raster graphics: one raster row per picture row, a set
// bit a dot. The picture's light pixels are sent as clear bits, and so are
// the bits past the last pixel, which print nothing.
#include "print/print_stream.h"
#include "print/printer_port.h"

void laserjet_start(const PrintJob& job) {
    send_text("\033E");
    send_text(laserjet_resolution(job.type));
    send_text("\033*p20X");
    send_text("\033*p20Y");
    send_text("\033*r1A");
}

void laserjet_row(PrintJob& job, const uint8_t* row, uint16_t y) {
    const uint16_t bytes = packed_row_bytes(job.width);
    if (row == nullptr) {
        for (uint16_t i = 0; i < bytes; ++i) job.packed[i] = 0xFF;
    } else if (job.depth == 1) {
        pack_row(row, job.width, job.packed);
        whiten_padding(job.packed, job.width);
    } else {
        dither_row(row, job.width, y, job.levels, job.width, job.packed);
    }
    for (uint16_t i = 0; i < bytes; ++i) job.packed[i] = static_cast<uint8_t>(~job.packed[i]);
    send_number("\033*b%dW", bytes);
    send_block(job.packed, bytes);
}

void laserjet_finish(const PrintJob& job) {
    send_text("\033*rB");
    send_number("\033&l%dX", job.copies); // the number of copies
    send_byte(12);
}

void laserjet_abort() { send_text("\033E"); }
