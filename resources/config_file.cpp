#include "resources/config_file.h"

#include <cstring>
#include <vector>

namespace {

constexpr char config_tag[4] = {'K', 'S', 'T', 'v'};

bool read_whole_file(DosHandle file, std::vector<unsigned char>* bytes) {
    uint32_t position = 0;
    if (!dos_seek(file, 0, dos_seek_start, &position)) return false;
    constexpr uint16_t chunk = 32768;
    for (;;) {
        const size_t used = bytes->size();
        bytes->resize(used + chunk);
        uint16_t done = 0;
        if (!dos_read(file, bytes->data() + used, chunk, &done)) return false;
        bytes->resize(used + done);
        if (done < chunk) return true;
    }
}

bool has_program_version(const ConfigBlock& block) {
    return block.version_major == config_version_major && block.version_minor == config_version_minor &&
           block.version_letter == config_version_letter;
}

} // namespace

ConfigLocate config_file_locate(DosHandle file, uint32_t* offset, ConfigBlock* block) {
    std::vector<unsigned char> bytes;
    if (!read_whole_file(file, &bytes)) return ConfigLocate::read_error;
    if (bytes.size() < sizeof(ConfigBlock)) return ConfigLocate::no_block;

    ConfigLocate result = ConfigLocate::no_block;
    for (size_t at = 0; at + sizeof(ConfigBlock) <= bytes.size(); ++at) {
        if (std::memcmp(bytes.data() + at, config_tag, sizeof config_tag) != 0) continue;
        ConfigBlock candidate{};
        std::memcpy(&candidate, bytes.data() + at, sizeof candidate);
        if (has_program_version(candidate)) {
            *offset = static_cast<uint32_t>(at);
            *block = candidate;
            return ConfigLocate::found;
        }
        result = ConfigLocate::wrong_version;
    }
    return result;
}

bool config_file_write(DosHandle file, uint32_t offset, const ConfigBlock& block) {
    uint32_t position = 0;
    uint16_t done = 0;
    if (offset > INT32_MAX || !dos_seek(file, static_cast<int32_t>(offset), dos_seek_start, &position))
        return false;
    return dos_write(file, &block, sizeof block, &done) && done == sizeof block;
}
