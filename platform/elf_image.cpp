#include "platform/elf_image.h"

#include <elf.h>

#include <cstring>

namespace {

#if defined(__x86_64__)
constexpr uint16_t host_machine = EM_X86_64;
#elif defined(__aarch64__)
constexpr uint16_t host_machine = EM_AARCH64;
#else
#error "unknown machine for loadable parts"
#endif

bool inside(uint64_t offset, uint64_t length, uint32_t size) {
    return offset <= size && length <= size - offset;
}

} // namespace

bool elf_image_complete(const void* bytes, uint32_t size) {
    Elf64_Ehdr header;
    if (bytes == nullptr || size < sizeof header) return false;
    std::memcpy(&header, bytes, sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_type != ET_DYN ||
        header.e_machine != host_machine || header.e_phentsize != sizeof(Elf64_Phdr))
        return false;
    if (!inside(header.e_phoff, uint64_t{header.e_phnum} * sizeof(Elf64_Phdr), size)) return false;
    if (header.e_shoff != 0 && !inside(header.e_shoff, uint64_t{header.e_shnum} * header.e_shentsize, size))
        return false;

    const auto* base = static_cast<const unsigned char*>(bytes);
    for (uint16_t k = 0; k < header.e_phnum; ++k) {
        Elf64_Phdr segment;
        std::memcpy(&segment, base + header.e_phoff + k * sizeof segment, sizeof segment);
        const bool mapped = segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC;
        if (mapped && !inside(segment.p_offset, segment.p_filesz, size)) return false;
    }
    return true;
}
