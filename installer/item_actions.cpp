#include "installer/item_actions.h"

#include <cstring>

namespace {

constexpr uint16_t on_value = 0xFFFF;

uint16_t word_at(const ConfigBlock& block, const DefaultsItem& item) {
    uint16_t value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&block) + item.offset, sizeof value);
    return value;
}

void set_word_at(ConfigBlock& block, const DefaultsItem& item, uint16_t value) {
    std::memcpy(reinterpret_cast<unsigned char*>(&block) + item.offset, &value, sizeof value);
}

char* text_at(ConfigBlock& block, const DefaultsItem& item) {
    return reinterpret_cast<char*>(&block) + item.offset;
}

// The stored text, ending at its NUL or at the end of its field.
std::string text_of(const ConfigBlock& block, const DefaultsItem& item) {
    const char* text = reinterpret_cast<const char*>(&block) + item.offset;
    return std::string(text, strnlen(text, item.field_size));
}

void store_text(ConfigBlock& block, const DefaultsItem& item, const std::string& text) {
    char* field = text_at(block, item);
    const size_t length = text.size() < item.field_size ? text.size() : item.field_size - 1u;
    std::memset(field, 0, item.field_size);
    std::memcpy(field, text.data(), length);
}

std::string upper_case(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Decimal conversion as the C library's atoi does it, taken as a signed
// 16-bit number: "40000" becomes -25536.
int16_t signed_word_of(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    uint32_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10 + static_cast<uint32_t>(text[at] - '0');
    if (negative) value = 0u - value;
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

bool flag_shows_yes(uint16_t value, const DefaultsItem& item) {
    const bool set = (value & item.flag_mask) != 0;
    return set == item.yes_when_set;
}

} // namespace

std::string item_shown_value(const ConfigBlock& block, const DefaultsItem& item) {
    switch (item.kind) {
    case ItemKind::choice:
        for (uint8_t i = 0; i < item.choice_count; ++i) {
            if (item.choices[i].value == word_at(block, item)) return item.choices[i].shown;
        }
        return "";
    case ItemKind::flag:
        return flag_shows_yes(word_at(block, item), item) ? " YES " : " NO  ";
    case ItemKind::on_off:
        return word_at(block, item) != 0 ? " YES " : " NO  ";
    case ItemKind::number:
        return std::string(1, ' ').append(std::to_string(word_at(block, item)));
    case ItemKind::text:
    case ItemKind::path:
        return std::string(1, ' ').append(text_of(block, item));
    }
    return "";
}

bool item_is_edited(const DefaultsItem& item) {
    return item.kind == ItemKind::number || item.kind == ItemKind::text || item.kind == ItemKind::path;
}

void item_toggle(ConfigBlock& block, const DefaultsItem& item) {
    const uint16_t value = word_at(block, item);
    switch (item.kind) {
    case ItemKind::choice:
        for (uint8_t i = 0; i < item.choice_count; ++i) {
            if (item.choices[i].value == value) {
                set_word_at(block, item, item.choices[(i + 1) % item.choice_count].value);
                return;
            }
        }
        return;
    case ItemKind::flag:
        set_word_at(block, item, value ^ item.flag_mask);
        return;
    case ItemKind::on_off:
        set_word_at(block, item, value != 0 ? 0 : on_value);
        return;
    case ItemKind::number:
    case ItemKind::text:
    case ItemKind::path:
        return;
    }
}

std::string item_edit_text(const ConfigBlock& block, const DefaultsItem& item) {
    if (item.kind == ItemKind::number) return std::to_string(word_at(block, item));
    return text_of(block, item);
}

void item_store_edit(ConfigBlock& block, const DefaultsItem& item, const std::string& result) {
    switch (item.kind) {
    case ItemKind::number: {
        if (result.empty()) return;
        const int16_t value = signed_word_of(result);
        if (value >= item.low && value < item.high) set_word_at(block, item, static_cast<uint16_t>(value));
        return;
    }
    case ItemKind::text:
        if (!result.empty()) store_text(block, item, upper_case(result));
        return;
    case ItemKind::path: {
        std::string path = upper_case(result);
        if (path.empty() || path.back() != '\\') path += '\\';
        store_text(block, item, path);
        return;
    }
    case ItemKind::choice:
    case ItemKind::flag:
    case ItemKind::on_off:
        return;
    }
}

bool fill_resource_path(ConfigBlock& block, const std::string& directory) {
    if (block.resource_path[0] != '\0') return true;
    std::string path = directory;
    if (path.empty() || path.back() != '\\') path += '\\';
    if (path.size() >= sizeof block.resource_path) return false;
    std::memset(block.resource_path, 0, sizeof block.resource_path);
    std::memcpy(block.resource_path, path.data(), path.size());
    return true;
}
