#include "print/print_stream.h"

#include <cstdio>

#include "print/printer_port.h"
#include "resources/config_block.h"

void send_number(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    send_text(text);
}

uint16_t start_output(PrintJob& job, const PrinterDriver* driver) {
    switch (job.kind) {
    case PrinterKind::laserjet:
        laserjet_start(job);
        return 0;
    case PrinterKind::postscript:
        return postscript_start(job) ? 0 : error_no_memory;
    case PrinterKind::driver:
        break;
    }
    return driver_job_start(&job.driver, driver, job.picture, job.type, &config_block, job.palette);
}

void print_row(PrintJob& job, const uint8_t* row, uint16_t y) {
    switch (job.kind) {
    case PrinterKind::laserjet:
        laserjet_row(job, row, y);
        break;
    case PrinterKind::postscript:
        postscript_row(job, row);
        break;
    case PrinterKind::driver:
        driver_job_row(&job.driver, row, y, job.tone);
        break;
    }
}

void finish_output(PrintJob& job, bool cancelled) {
    if (job.kind == PrinterKind::driver) {
        driver_job_end(&job.driver);
    } else if (cancelled) {
        abort_printer(job);
    } else if (job.kind == PrinterKind::laserjet) {
        laserjet_finish(job);
    } else {
        postscript_finish(job);
    }
}

void abort_printer(const PrintJob& job) {
    if (job.kind == PrinterKind::laserjet) laserjet_abort();
    if (job.kind == PrinterKind::postscript) postscript_abort();
}
