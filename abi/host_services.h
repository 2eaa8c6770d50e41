/* The services of the machine that the program hands to every loadable
 * part: the BIOS keyboard, time, the platform settings, DOS files and
 * memory. New members are only ever appended; `size` tells a part which
 * members its host has. */
#ifndef KSTV_ABI_HOST_SERVICES_H
#define KSTV_ABI_HOST_SERVICES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KstvHostServices {
    uint16_t abi_version; /* KSTV_PART_ABI_VERSION of the host */
    uint16_t size;        /* sizeof(KstvHostServices) of the host */

    /* BIOS keyboard: append a key word (scan code << 8 | character);
     * returns 0 when the buffer is full and the key was dropped. */
    int (*key_push)(uint16_t key);
    /* BIOS shift flags: bit 0 right Shift, 1 left Shift, 2 Ctrl, 3 Alt. */
    void (*set_shift_flags)(uint8_t flags);
    uint8_t (*shift_flags)(void);
    /* Installs the function that the keyboard calls while the program waits
     * for a key, so a driver can collect input then; null removes it. */
    void (*set_key_pump)(void (*pump)(void));

    /* Steady milliseconds, and a delay. */
    uint32_t (*milliseconds)(void);
    void (*delay_ms)(uint32_t milliseconds);

    /* Value of the platform setting KSTV_<name>, or null when unset. The
     * text stays valid until the next call. */
    const char* (*setting)(const char* name);

    /* DOS files with DOS paths; the handle 0 means failure. access: 0 read,
     * 1 write, 2 both. origin: 0 start, 1 current, 2 end. */
    uint16_t (*file_create)(const char* path);
    uint16_t (*file_open)(const char* path, uint8_t access);
    int (*file_close)(uint16_t handle);
    int (*file_read)(uint16_t handle, void* buffer, uint16_t count, uint16_t* done);
    int (*file_write)(uint16_t handle, const void* buffer, uint16_t count, uint16_t* done);
    int (*file_seek)(uint16_t handle, int32_t distance, uint8_t origin, uint32_t* position);

    /* Conventional memory, within the machine's budget; null when none. */
    void* (*memory_alloc)(uint32_t bytes);
    void (*memory_free)(void* block);

    /* PC speaker: the screen driver installs the device that sounds a tone
     * of the frequency for the milliseconds and returns when it is done;
     * null removes it. Without a device a tone is silent. */
    void (*set_speaker)(void (*tone)(uint16_t frequency, uint16_t milliseconds));

    /* BIOS printer service on ports 0 to 2 (LPT1 to LPT3): the status
     * (bit 7 not busy, bit 4 selected, bit 3 I/O error, bit 0 time-out),
     * and one byte printed, returning the status after it. The program
     * ends the port's job after the driver's end_job. */
    uint8_t (*printer_status)(uint8_t port);
    uint8_t (*printer_write)(uint8_t port, uint8_t byte);
    /* The count bytes of a block printed as printer_write would print them
     * one by one, with one status check for the block; returns the status
     * after it. */
    uint8_t (*printer_write_block)(uint8_t port, const void* data, uint16_t count);

    /* Whether a key waits in the BIOS buffer: a driver that blocks until
     * the next input event must not while the program has keys to read. */
    int (*key_waiting)(void);
    /* Mouse wheel notches since the last report: across > 0 to the right,
     * down > 0 towards the user. */
    void (*wheel_turned)(int16_t across, int16_t down);
    /* A file dropped on the display, by its host path. */
    void (*file_dropped)(const char* host_path);
} KstvHostServices;

/* Whether the host's table reaches the member: hosts built before a member
 * was appended have a smaller table. */
#define KSTV_HOST_HAS(host, member) \
    ((host)->size >= offsetof(KstvHostServices, member) + sizeof((host)->member))

#ifdef __cplusplus
}
#endif

#endif
