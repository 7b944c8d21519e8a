// libFuzzer target for the project file reader: each line through
// ParseProjectFileEntry, and the whole input through LoadProjectText (the
// file's bytes in memory; only the project folder exists on disk). Built
// with VELTRIX_FUZZ=ON (fuzz/run.sh).
//
// Input: one flag byte, then the file. With bit 0 clear the file gets the
// header line and an existing folder in front, so the entries are loaded;
// with it set the input is the whole file. Bits 5 and 6 together repeat the input to
// about 32 KiB, for many entries or titles nesting many levels (run with
// -timeout=10). The project folder is one temporary folder per run, removed
// at exit.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "app/AppState.h"
#include "base/Text.h"
#include "base/Ui.h"
#include "projectfile/ProjectFileReader.h"
#include "projectfile/ProjectFileWriter.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

struct TempFolder {
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "veltrix-fuzz-XXXXXX").string();
    Check(::mkdtemp(pattern.data()) != nullptr);
    folder = pattern + "/";
    site = folder + "site/";
    file = folder + "p.vtx";
    std::filesystem::create_directory(site);
  }
  ~TempFolder() { std::filesystem::remove_all(folder); }
  std::string folder;
  std::string site;
  std::string file;
};

const TempFolder& Temp() {
  static const TempFolder temp;
  return temp;
}

void CheckEntry(std::string_view line) {
  veltrix::ProjectFileEntry entry;
  if (!veltrix::ParseProjectFileEntry(line, entry)) return;
  const std::size_t first = line.find(',');
  const std::size_t second = line.find(',', first + 1);
  Check(first != std::string_view::npos && second != std::string_view::npos);
  Check(entry.path == line.substr(0, first));
  Check(entry.title == line.substr(second + 1));
  // A loaded path stays inside the project folder.
  Check(entry.path.empty() || (entry.path[0] != '/' && entry.path[0] != '\\'));
  Check(entry.path.size() < 2 || entry.path[1] != ':');
  for (std::size_t start = 0; start <= entry.path.size();) {
    const std::size_t end = std::min(entry.path.find_first_of("\\/", start), entry.path.size());
    Check(std::string_view(entry.path).substr(start, end - start) != "..");
    start = end + 1;
  }
  Check(!entry.picture.empty());
  const std::string_view written = line.substr(first + 1, second - first - 1);
  Check(entry.picture == written || entry.picture == "10");
}

// A line that may hold a title nesting deeper than the reader accepts, which
// makes an otherwise valid file fail.
bool MayNestTooDeep(const std::string& bytes) {
  for (const std::string& line : veltrix::SplitLines(bytes)) {
    if (static_cast<std::size_t>(std::count(line.begin(), line.end(), '\\')) >
        veltrix::MaxIndexNesting) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  for (const std::string& line : veltrix::SplitLines(input)) CheckEntry(line);

  const TempFolder& temp = Temp();
  std::string bytes;
  if ((flags & 1) == 0) {
    bytes = std::string(veltrix::ProjectFileHeader) + "\r\n";
    bytes += char('1' + (flags >> 1) % 4);
    bytes += temp.site + "\r\n";
  }
  bytes.append(input);
  // Many entries or deep titles: repeat the input to about 256 KiB.
  if ((flags & 96) == 96 && !input.empty()) {
    while (bytes.size() < (std::size_t{1} << 15)) bytes.append(input);
  }

  veltrix::SilentUi ui;
  veltrix::AppState state(ui);
  const bool mayNestTooDeep = MayNestTooDeep(bytes);
  const bool loaded =
      veltrix::LoadProjectText(state.project, state.settings, state.controls, state.strings,
                               *state.ui, temp.file, std::move(bytes));
  if ((flags & 1) == 0 && !mayNestTooDeep) Check(loaded);
  if (loaded) {
    const veltrix::EntryLists& entries = state.project.Entries;
    Check(entries.EntryTitles.size() == entries.EntryPaths.size());
    Check(entries.EntryTitles.size() == entries.EntryImages.size());
  }
  return 0;
}
