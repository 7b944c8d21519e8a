#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <memory>
#include <string>

#include "platform/Files.h"
#include "platform/PageWriter.h"
#include "platform/WindowsText_win32.h"

namespace veltrix {
namespace {

PageWriteOutcome Skipped(SkipReason reason) { return {PageWriteResult::Skipped, reason, {}}; }

PageWriteOutcome Failed(DWORD code) {
  return {PageWriteResult::Failed,
          SkipReason::NotRegularFile,
          {win32::ErrnoFromWin32(code), std::generic_category()}};
}

bool IsGone(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

// The final path of what `path` leads to, every link on the way resolved
// ("\\?\C:\..."); empty when it cannot be opened.
std::wstring FinalPath(const std::wstring& path) {
  const win32::Handle file = win32::OpenForQuery(path);
  if (!file.Valid()) return {};
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD got = ::GetFinalPathNameByHandleW(
        file.Get(), final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    if (got == 0) return {};
    if (got < final.size()) {
      final.resize(got);
      return final;
    }
    final.resize(got + 1);
  }
}

// True when `path` lies below `folder` (both final paths); names compare
// as the file system does, without regard to case.
bool LiesBelow(const std::wstring& path, const std::wstring& folder) {
  std::wstring prefix = folder;
  if (prefix.empty()) return false;
  if (prefix.back() != L'\\') prefix += L'\\';
  return path.size() > prefix.size() &&
         ::CompareStringOrdinal(path.c_str(), static_cast<int>(prefix.size()), prefix.c_str(),
                                static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? std::string(".") : path.substr(0, separator + 1);
}

}  // namespace

// What a run keeps here besides the waiting pages: the root.
class PageWriter::System {
 public:
  explicit System(std::string allowedRoot) : allowedRoot_(std::move(allowedRoot)) {}

  // Where a page's new bytes go.
  struct Destination {
    std::string Folder;  // for the sweep
    std::string Path;    // the file that gets the bytes
  };

  PageWriteOutcome Decide(const std::string& path, Destination& where);

 private:
  std::string allowedRoot_;
};

PageWriter::PageWriter(std::string allowedRoot, Durability durability)
    : pages_(durability), system_(std::make_unique<System>(std::move(allowedRoot))) {}

PageWriter::~PageWriter() { Commit(); }

// Here the page's real location comes from the system at once: the final
// path of the file, with links anywhere in its path resolved, lies below the
// root's final path or not. `where.Path` is the file that gets the bytes.
PageWriteOutcome PageWriter::System::Decide(const std::string& path, Destination& where) {
  if (allowedRoot_.empty() || path.empty()) return Skipped(SkipReason::OutsideFolder);
  const std::wstring root = FinalPath(win32::LongPath(allowedRoot_));
  if (root.empty()) return Failed(::GetLastError());

  const std::wstring page = win32::LongPath(path);
  const DWORD attributes = ::GetFileAttributesW(page.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = ::GetLastError();
    return IsGone(code) ? Skipped(SkipReason::Gone) : Failed(code);
  }
  const std::wstring real = FinalPath(page);
  if (real.empty()) {
    const DWORD code = ::GetLastError();
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return Skipped(SkipReason::NotRegularFile);
    return IsGone(code) ? Skipped(SkipReason::Gone) : Failed(code);
  }
  if (!LiesBelow(real, root)) return Skipped(SkipReason::OutsideFolder);
  where.Path = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? win32::Utf8(real) : path;
  where.Folder = FolderOf(where.Path);

  const DWORD target = ::GetFileAttributesW(real.c_str());
  if (target == INVALID_FILE_ATTRIBUTES || (target & FILE_ATTRIBUTE_DIRECTORY)) {
    return Skipped(SkipReason::NotRegularFile);
  }
  if (target & FILE_ATTRIBUTE_READONLY) return Skipped(SkipReason::NoWritePermission);
  // The access list may still refuse writing; asking costs an open.
  const win32::Handle probe(::CreateFileW(real.c_str(), FILE_WRITE_DATA,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, 0, nullptr));
  if (!probe.Valid()) {
    const DWORD code = ::GetLastError();
    if (code == ERROR_ACCESS_DENIED) return Skipped(SkipReason::NoWritePermission);
    return IsGone(code) ? Skipped(SkipReason::Gone) : Failed(code);
  }
  return {PageWriteResult::Written, SkipReason::NotRegularFile, {}};
}

PageWriteOutcome PageWriter::Write(const std::string& path, std::string_view bytes) {
  System::Destination where;
  PageWriteOutcome outcome = system_->Decide(path, where);
  if (outcome.Result == PageWriteResult::Written) {
    pages_.SweepOnce(where.Folder);
    outcome.Error = pages_.Batch.Add(where.Path, bytes);
    if (outcome.Error) outcome.Result = PageWriteResult::Failed;
  }
  if (outcome.Result == PageWriteResult::Skipped) problems_.AddSkip(outcome.Skip);
  if (outcome.Result == PageWriteResult::Failed) {
    problems_.AddFailure(path, FileAction::Write, outcome.Error);
  }
  if (outcome.Result == PageWriteResult::Written) pages_.Added(path, problems_);
  return outcome;
}

bool PageWriter::Read(const std::string& path, std::string& bytes, std::error_code& error) {
  error.clear();
  const int fd = OpenPath(path, O_RDONLY);
  if (fd < 0) {
    error.assign(errno, std::generic_category());
    return false;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), &info)) {
    error = win32::LastError();
    ::_close(fd);
    return false;
  }
  // A waiting page is known by the file it is, whatever path leads to it.
  const std::uint64_t index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  if (pages_.Batch.Replaces(info.dwVolumeSerialNumber, index)) {
    ::_close(fd);
    pages_.PutInPlace(problems_);
    return ReadWholeFile(path, bytes, error);
  }
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    ::_close(fd);
    error = std::make_error_code(std::errc::not_supported);
    return false;
  }
  errno = 0;
  if (ReadOpenFile(fd, bytes)) return true;
  error = errno != 0 ? std::error_code(errno, std::generic_category())
                     : std::make_error_code(std::errc::io_error);
  return false;
}

}  // namespace veltrix
