// What the defaults page does with an item's value: its display form, the
// step of Enter on toggled items, and storing an edited text.
#pragma once
#include <string>

#include "installer/item_table.h"
#include "resources/config_block.h"

// The value as shown after the label (with its leading space); empty for a
// choice value outside the item's choices.
std::string item_shown_value(const ConfigBlock& block, const DefaultsItem& item);
bool item_is_edited(const DefaultsItem& item);
// Enter on a choice, flag or on/off item.
void item_toggle(ConfigBlock& block, const DefaultsItem& item);
// The text an edit starts from: the number in decimal, or the stored text.
std::string item_edit_text(const ConfigBlock& block, const DefaultsItem& item);
// Stores an edit's result: an empty result changes nothing (a path becomes
// a single backslash), a number outside the range is dropped, texts are
// stored in upper case.
void item_store_edit(ConfigBlock& block, const DefaultsItem& item, const std::string& result);

// Fills an empty resource path with directory (a DOS path such as "C:\KST")
// and a closing backslash; false, with the path left empty, when that would
// not fit the field.
bool fill_resource_path(ConfigBlock& block, const std::string& directory);
