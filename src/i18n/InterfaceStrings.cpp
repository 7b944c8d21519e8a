/*
 * Stores the interface texts in two arrays: numbered slots 1 to SlotCount, and own slots from
 * OwnFirstSlot to OwnLastSlot. Both start from built-in English tables. Texts are written through
 * Set and read through operator[], and both apply the same range checks. A slot outside both
 * ranges is ignored on write and reads as an empty text. English maps a slot number to one of
 * three constant tables (from 1, from 900, from 950) and returns an empty view for any other slot.
 * That is how slots 151-161 and unlisted own slots start out empty. InsertName fills a text's "$"
 * placeholder with a name or number.
 */
#include "i18n/InterfaceStrings.h"

#include <iterator>

namespace veltrix {
namespace {

// One slot a line, numbered as language files number them.
// clang-format off
constexpr std::string_view kEnglish[150] = {
    "Table of Contents",  // 001
    "&File",  // 002
    "Select Folder To Index...",  // 003
    "Reopen Folder",  // 004
    "Create Indexing Project",  // 005
    "Load Project...",  // 006
    "Save Project...",  // 007
    "Start Indexing",  // 008
    "Stop Indexing",  // 009
    "Options",  // 010
    "Open",  // 011
    "Rename",  // 012
    "Delete",  // 013
    "View Output File in Default Browser",  // 014
    "Exit",  // 015
    "&Edit",  // 016
    "Move Selection Up",  // 017
    "Move Selection Down",  // 018
    "Move Selection Right",  // 019
    "Move Selection Left",  // 020
    "Edit Selected Item",  // 021
    "Delete Selected Item",  // 022
    "Transform To Simple List",  // 023
    "Undo",  // 024
    "Redo",  // 025
    "&View",  // 026
    "Expand All",  // 027
    "Collapse All ",  // 028
    "&Tools",  // 029
    "Clear Previously Added Links...",  // 030
    "&Help",  // 031
    "Help Topics",  // 032
    "About Program...",  // 033
    "",  // 034
    "Show Next Tip...",  // 035
    "Address:",  // 036
    "Select Files",  // 037
    "Customize Items",  // 038
    "Select File Types To Index",  // 039
    "Others",  // 040
    "Filter",  // 041
    "Select All",  // 042
    "Select Indexing Type",  // 043
    "Index Only Selected Files",  // 044
    "Index All Files in Selected Folder",  // 045
    "Index All Files without '*_files'",  // 046
    "Index All",  // 047
    "Output",  // 048
    "As Single HTML File",  // 049
    "As Frameset",  // 050
    "As File HHC",  // 051
    "with Single HTML",  // 052
    "You have not chosen files for Project!",  // 053
    "Folder is not selected",  // 054
    "Opened Folder:",  // 055
    "This file cannot be saved!",  // 056
    "Item with such name already exists! Please enter new name.",  // 057
    "File with filename \"$\" already exists. Do you want to overwrite it?",  // 058
    "File with filename \"$\" not found!",  // 059
    "File with filename \"$\" cannot be loaded!",  // 060
    "Name of Index File is not specified!",  // 061
    "Name of Frameset File is not specified!",  // 062
    "Name of HHC File is not specified!",  // 063
    "Indexing is not finished.",  // 064
    "Are you sure that you want to exit the program?",  // 065
    "All unsaved data will be lost!",  // 066
    "This file cannot be deleted!",  // 067
    "Enter New Name:",  // 068
    "Changes not found!",  // 069
    "Are you sure you want to send \"$\" to the Recycle Bin?",  // 070
    "Choose File Types",  // 071
    "Filename",  // 072
    "Type",  // 073
    "General",  // 074
    "Filenames",  // 075
    "Index File",  // 076
    "Frameset File",  // 077
    "HHC File",  // 078
    "Items Titles",  // 079
    "Use Filenames",  // 080
    "Use HTML files TITLEs",  // 081
    "Use Main Headings",  // 082
    "Languages and Encoding",  // 083
    "Interface Language:",  // 084
    "HTML Encoding:",  // 085
    "Program Settings",  // 086
    "Clear Address Bar List:",  // 087
    "Clear",  // 088
    "Close Program when Generating Completes",  // 089
    "Open Output HTML File in Browser Automatically",  // 090
    "Integrate \"$\" To Context Menu",  // 091
    "Process Priority",  // 092
    "High",  // 093
    "Normal",  // 094
    "Low",  // 095
    "Appearance",  // 096
    "Index File Text",  // 097
    "Link Color Active",  // 098
    "Link Color Inactive",  // 099
    "Link Color Visited",  // 100
    "Underline Links only when Cursor is Over",  // 101
    "Font Size For Main Heading, pt",  // 102
    "Font Size, pt",  // 103
    "Font Color For Headings",  // 104
    "Font Face",  // 105
    "Index File Background",  // 106
    "Color ",  // 107
    "Image:",  // 108
    "Clear All",  // 109
    "Frameset Options",  // 110
    "Frame width, %",  // 111
    "Advanced",  // 112
    "Create Click-to-open Lists for Folders",  // 113
    "Add Images to Index File",  // 114
    "Choose Images",  // 115
    "Images for Folders",  // 116
    "Images for Topics",  // 117
    "Processing",  // 118
    "Top Navigation Links",  // 119
    "Add Navigation Links to Top of Web Pages",  // 120
    "Left",  // 121
    "Center",  // 122
    "Right",  // 123
    "Bottom Navigation Links",  // 124
    "Add Navigation Links to Bottom of Web Pages",  // 125
    "Navigation Links Text",  // 126
    "Previous:",  // 127
    "Contents:",  // 128
    "Next:",  // 129
    "Navigation Links Graphics",  // 130
    "Add Graphical Links",  // 131
    "Preview:",  // 132
    "Select Color:",  // 133
    "Pages Rebuild",  // 134
    "Remove IFrames",  // 135
    "Open External Links in New Window",  // 136
    "By Default",  // 137
    "Cancel",  // 138
    "Tip of the Day",  // 139
    "Show Tips at Startup",  // 140
    "Next Tip",  // 141
    "Close",  // 142
    "Folder \"$\" does not exist!",  // 143
    "File Path:",  // 144
    "Loaded Files:",  // 145
    "Non-existing files will not be added to generated index. Continue?",  // 146
    "File \"$\" cannot be added to project because it is located outside of project folder!",  // 147
    "Choose Folder",  // 148
    "Start",  // 149
    "Stop",  // 150
};

// Our own slots, from 900: texts the window shows that the table above has
// no slot for. The name insertion rule fills "$" (a name or a number).
constexpr std::string_view kOwnEnglish[] = {
    "\"$\" is not a valid file name!",  // 900
    "File \"$\" cannot be renamed!",  // 901
    "$ name was left out: a backslash, line feed or carriage return in a name cannot be indexed.",  // 902
    "$ names were left out: a backslash, line feed or carriage return in a name cannot be indexed.",  // 903
    "$ folder was left out: it could not be read.",  // 904
    "$ folders were left out: they could not be read.",  // 905
    "Cannot read \"$\"",  // 906
    "Cannot write \"$\"",  // 907
    "$ page left unchanged:",  // 908
    "$ pages left unchanged:",  // 909
    "$ without write permission",  // 910
    "$ reached through a link leading outside the folder",  // 911
    "$ not a regular file",  // 912
    "Its index nests more than $ folders deep.",  // 913
    "Priority not permitted",  // 914
    "Veltrix Help",  // 915
    "$ line of the project file was skipped: it has fewer than two commas or a path leading out of the project folder.",  // 916
    "$ lines of the project file were skipped: they have fewer than two commas or a path leading out of the project folder.",  // 917
};

// From 950: the Options controls of the additions beyond the classic outputs.
constexpr int kOptionsFirstSlot = 950;
// The element at index i is the text of slot 950 + i, so "Clean Titles" at index 1 is slot 951.
constexpr std::string_view kOptionsEnglish[] = {
    "Compile a CHM File",  // 950
    "Clean Titles",  // 951
    "Index Contents",  // 952
    "Leave Out (patterns separated by \";\"):",  // 953
    "Folders Link to Their Own Page (index.html)",  // 954
    "Index Page Style:",  // 955
    "Classic",  // 956
    "Modern (HTML5 Tree)",  // 957
    "Wait for the Disk before Reporting Success",  // 958
};
// clang-format on
static_assert(std::size(kOwnEnglish) <= kOptionsFirstSlot - InterfaceStrings::OwnFirstSlot);
// Together with the assertion above, keeps own texts below 950 and Options texts within
// OwnLastSlot, so no table overlaps another or runs past storage.
static_assert(kOptionsFirstSlot + std::size(kOptionsEnglish) <= InterfaceStrings::OwnLastSlot + 1);

// Gives operator[] a lasting empty string to return by reference for unknown slots.
const std::string kEmpty;

}  // namespace

// Every slot is readable with its English text before any language file is applied.
InterfaceStrings::InterfaceStrings() { ResetToEnglish(); }

// Gives writable storage for a slot, or nullptr for 0, 162-899 and anything above 999. Because
// index 0 of slots_ is unused, a slot number is also its index there.
std::string* InterfaceStrings::Find(int slot) {
  if (slot >= 1 && slot <= SlotCount) return &slots_[slot];
  if (slot >= OwnFirstSlot && slot <= OwnLastSlot) return &own_[slot - OwnFirstSlot];
  return nullptr;
}

// Repeats Find's range checks because Find is non-const and cannot serve this const reader.
const std::string& InterfaceStrings::operator[](int slot) const {
  if (slot >= 1 && slot <= SlotCount) return slots_[slot];
  if (slot >= OwnFirstSlot && slot <= OwnLastSlot) return own_[slot - OwnFirstSlot];
  return kEmpty;
}

void InterfaceStrings::Set(int slot, std::string text) {
  // A slot without storage is silently ignored, so Set(500, ...) changes nothing.
  if (std::string* at = Find(slot)) *at = std::move(text);
}

void InterfaceStrings::ResetToEnglish() {
  // Slots 151-161 have no English text, so a reset leaves them empty and clears anything loaded
  // into them. The same holds for own slots without an English entry.
  for (int slot = 1; slot <= SlotCount; ++slot) slots_[slot] = std::string(English(slot));
  for (int slot = OwnFirstSlot; slot <= OwnLastSlot; ++slot) {
    own_[slot - OwnFirstSlot] = std::string(English(slot));
  }
}

std::string_view InterfaceStrings::English(int slot) {
  // The bound is the size of kEnglish (150), not SlotCount. Slots 151-161 therefore fall through
  // both checks below, since their offsets are negative, and get an empty view.
  if (slot >= 1 && slot <= 150) return kEnglish[slot - 1];
  const int own = slot - OwnFirstSlot;
  if (own >= 0 && own < static_cast<int>(std::size(kOwnEnglish))) return kOwnEnglish[own];
  // For slot 951, own is 51, which is not below the 18 own texts, so option is 1 and gives "Clean
  // Titles". For slot 920, own is 20 and option is -30, so the result is empty.
  const int option = slot - kOptionsFirstSlot;
  if (option >= 0 && option < static_cast<int>(std::size(kOptionsEnglish)))
    return kOptionsEnglish[option];
  return {};
}

std::string InsertName(std::string_view text, std::string_view name) {
  // Only the first "$" is replaced, and any later "$" stays as written.
  const auto dollar = text.find('$');
  if (dollar == std::string_view::npos) {
    std::string result(name);
    // Without "$", the first character of the text is replaced by the name: text "Xabc" with name
    // "N" gives "Nabc". An empty text yields just the name.
    if (!text.empty()) result.append(text.substr(1));
    return result;
  }
  // "Cannot read \"$\"" with the name a.htm gives "Cannot read \"a.htm\"".
  std::string result(text.substr(0, dollar));
  result.append(name);
  result.append(text.substr(dollar + 1));
  return result;
}

}  // namespace veltrix
