#include "platform/replacing_write.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos_file.h"
#include "platform/dos_resolve.h"

namespace {

constexpr char name_characters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr unsigned random_characters = 7; // "~" and 7 of 36: 78 billion names

// A SplitMix64 sequence seeded from the process and the clock, so that two
// programs saving into one folder try different names.
uint64_t next_random() {
    static uint64_t state = [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return (static_cast<uint64_t>(getpid()) << 32) ^ static_cast<uint64_t>(now.tv_nsec) ^
               (static_cast<uint64_t>(now.tv_sec) << 20);
    }();
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

enum class Claim : uint8_t { made, taken, failed };

// Makes the file of that name, empty, unless something has the name already.
Claim claim_name(const std::string& dos_path, std::string* host_path) {
    DosResolvedPath resolved;
    if (!dos_resolve(dos_path, DosPathUse::create, &resolved)) return Claim::failed;
    if (resolved.exists) return Claim::taken;
    const int fd = open(resolved.host_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? Claim::taken : Claim::failed;
    close(fd);
    *host_path = resolved.host_path;
    return Claim::made;
}

} // namespace

ReplacingWrite write_replacing(const char* path, TemporaryWriter writer, void* context) {
    std::string temporary, host_temporary;
    std::string folder, name_of_target;
    dos_split_last(path, &folder, &name_of_target);
    if (!dos_may_replace(path) || !make_temporary_file(folder, ".TMP", &temporary, &host_temporary))
        return ReplacingWrite::not_created;
    ReplacingWrite result = ReplacingWrite::done;
    if (!writer(temporary.c_str(), context))
        result = ReplacingWrite::not_written;
    else if (!dos_replace(temporary.c_str(), path))
        result = ReplacingWrite::not_replaced;
    if (result != ReplacingWrite::done) unlink(host_temporary.c_str());
    return result;
}

bool make_temporary_file(const std::string& folder, const std::string& extension, std::string* dos_path,
                         std::string* host_path) {
    for (;;) {
        uint64_t bits = next_random();
        std::string name = "~";
        for (unsigned k = 0; k < random_characters; ++k, bits /= 36) name += name_characters[bits % 36];
        *dos_path = folder + name + extension;
        const Claim claim = claim_name(*dos_path, host_path);
        if (claim != Claim::taken) return claim == Claim::made;
    }
}
