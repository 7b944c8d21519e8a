#include "platform/DiskSync_posix.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "generate/WriteReport.h"
#include "i18n/InterfaceStrings.h"
#include "platform/DiskWaits.h"
#include "platform/Files.h"
#include "platform/PageWriter.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;

std::string PathOf(int fd) {
  char target[PATH_MAX];
  const ssize_t size =
      ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
  return size < 0 ? std::string("?") : std::string(target, static_cast<std::size_t>(size));
}

// The system's calls, each logged by the path it acts on; a call named in
// `Fail` fails with its errno instead (for a path its pattern finds).
class RecordingCalls : public DiskSyncCalls {
 public:
  struct Call {
    std::string What;  // start, wait, flush, rename
    std::string Path;  // the file or folder; for a rename, the temporary
    std::string To;    // a rename's new path
  };
  struct Failure {
    std::string What;
    std::string Pattern;  // a regular expression searched in the path
    int Error = EIO;
  };

  std::vector<Call> Log;
  std::vector<Failure> Fail;

  int StartWriteBack(int fd) override {
    return Logged("start", PathOf(fd), [&] { return DiskSyncCalls::StartWriteBack(fd); });
  }
  int WaitWriteBack(int fd) override {
    return Logged("wait", PathOf(fd), [&] { return DiskSyncCalls::WaitWriteBack(fd); });
  }
  int Flush(int fd) override {
    return Logged("flush", PathOf(fd), [&] { return DiskSyncCalls::Flush(fd); });
  }
  int Rename(int folderFd, const char* from, const char* to) override {
    const std::string folder = PathOf(folderFd) + "/";
    return Logged(
        "rename", folder + from, [&] { return DiskSyncCalls::Rename(folderFd, from, to); },
        folder + to);
  }

  std::size_t Count(const std::string& what) const {
    std::size_t count = 0;
    for (const Call& call : Log) count += call.What == what ? 1 : 0;
    return count;
  }

 private:
  template <typename F>
  int Logged(const std::string& what, const std::string& path, F&& call, std::string to = {}) {
    Log.push_back({what, path, to});
    for (const Failure& failure : Fail) {
      if (failure.What == what && std::regex_search(path, std::regex(failure.Pattern))) {
        errno = failure.Error;
        return -1;
      }
    }
    return call();
  }
};

// The promise of a durable run, checked on its log: no file is renamed
// before a flush that covers its data (its own flush, or a full flush after
// its write-back was waited for), and every folder that got a rename is
// flushed after it. Returns what broke it, or empty.
std::string DurabilityBroken(const std::vector<RecordingCalls::Call>& log) {
  std::set<std::string> waited, covered;
  std::map<std::string, std::size_t> lastRenameInto;  // folder -> index in the log
  for (std::size_t i = 0; i < log.size(); ++i) {
    const RecordingCalls::Call& call = log[i];
    if (call.What == "wait") waited.insert(call.Path);
    if (call.What == "flush") {
      covered.insert(waited.begin(), waited.end());
      covered.insert(call.Path);
      lastRenameInto.erase(call.Path);
    }
    if (call.What == "rename") {
      if (!covered.count(call.Path)) return "renamed before a flush: " + call.To;
      lastRenameInto[fs::path(call.To).parent_path().string()] = i;
    }
  }
  if (!lastRenameInto.empty()) return "folder not flushed: " + lastRenameInto.begin()->first;
  return {};
}

struct Site {
  testing::TempFolder folder;
  std::vector<std::string> pages;

  Site(int folders, int pagesEach) {
    for (int f = 0; f < folders; ++f) {
      for (int p = 0; p < pagesEach; ++p) {
        const std::string name = "d" + std::to_string(f) + "/p" + std::to_string(p) + ".htm";
        folder.Write(name, "old");
        pages.push_back(name);
      }
    }
  }
  // Writes every page through one writer and commits; the number that failed.
  std::int64_t Rewrite(Durability durability = Durability::Durable) {
    PageWriter writer(folder.Folder(), durability);
    for (const std::string& page : pages) {
      EXPECT_EQ(writer.Write(folder.Folder() + page, "new").Result, PageWriteResult::Written);
    }
    const std::int64_t failed = writer.Commit();
    failures = WriteFailureText(writer.Problems(), InterfaceStrings());
    return failed;
  }
  std::size_t WithBytes(const std::string& bytes) const {
    std::size_t count = 0;
    for (const std::string& page : pages) count += folder.Read(page) == bytes ? 1 : 0;
    return count;
  }
  bool TemporariesLeft() const {
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      if (IsTemporaryFileName(entry.path().filename().string())) return true;
    }
    return false;
  }
  std::string failures;
};

// A durable run flushes once per batch, not per page: the pages of a batch
// are waited for, one full flush covers them, then they are renamed; every
// folder is flushed after its renames, also past the number of folders the
// writer holds open at once.
TEST(DurableWrites, OneFlushPerBatchAndEveryFolderFlushed) {
  struct Case {
    int folders, pagesEach;
    std::size_t fileFlushes;  // batches of 128 pages
  };
  for (const Case& c : {Case{2, 3, 1}, Case{150, 2, 3}}) {
    Site site(c.folders, c.pagesEach);
    RecordingCalls calls;
    ScopedDiskSyncCalls scoped(calls);
    EXPECT_EQ(site.Rewrite(), 0);
    const std::size_t pages = site.pages.size();
    EXPECT_EQ(DurabilityBroken(calls.Log), "") << pages;
    EXPECT_EQ(calls.Count("start"), pages);
    EXPECT_EQ(calls.Count("wait"), pages);
    EXPECT_EQ(calls.Count("rename"), pages);
    EXPECT_EQ(calls.Count("flush"), c.fileFlushes + static_cast<std::size_t>(c.folders)) << pages;
    EXPECT_EQ(site.WithBytes("new"), pages);
  }
}

// Putting pages in place calls the run back while it waits for the disk (at
// least once for the batch and once for the folders); a replacement made from
// inside that call waits in place and does not call back again.
TEST(DurableWrites, CallsTheRunBackBetweenDiskWaits) {
  Site site(2, 3);
  int calls = 0;
  int nested = 0;
  const ScopedBetweenDiskWaits between([&] {
    const int before = ++calls;
    EXPECT_FALSE(ReplaceFileAtomically(site.folder.Folder() + "note.txt", "x"));
    nested += calls - before;
  });
  EXPECT_EQ(site.Rewrite(), 0);
  EXPECT_EQ(site.WithBytes("new"), site.pages.size());
  EXPECT_GE(calls, 2);
  EXPECT_EQ(nested, 0);
  site.folder.Write("d0/p0.htm", "old");
  calls = 0;
  {
    const ScopedBetweenDiskWaits none([] {});
  }
  EXPECT_EQ(site.Rewrite(), 0);
  EXPECT_GT(calls, 0);  // the outer call back is in force again
}

// A disk that takes 60 ms over each flush and rename, noting the threads
// that wait for it.
class SlowCalls : public RecordingCalls {
 public:
  std::set<std::thread::id> Threads;
  int Flush(int fd) override {
    return Slowly([&] { return RecordingCalls::Flush(fd); });
  }
  int Rename(int folderFd, const char* from, const char* to) override {
    return Slowly([&] { return RecordingCalls::Rename(folderFd, from, to); });
  }

 private:
  template <typename F>
  int Slowly(F&& call) {
    Threads.insert(std::this_thread::get_id());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    return call();
  }
};

// A disk that takes its time over each flush and rename: the waits run on a
// thread of their own while the run is called back on its own thread, again
// and again, so no single slow call holds its events up; the order of the
// calls still keeps the durable promise. Without a call back they wait in
// place, on the run's thread.
TEST(DurableWrites, SlowDiskWaitsLeaveTheRunCalledBack) {
  const std::thread::id run = std::this_thread::get_id();
  for (const bool callBack : {true, false}) {
    Site site(2, 2);
    SlowCalls calls;
    ScopedDiskSyncCalls scoped(calls);
    int callsBack = 0;
    std::set<std::thread::id> callBackThreads;
    std::optional<ScopedBetweenDiskWaits> between;
    if (callBack) {
      between.emplace([&] {
        ++callsBack;
        callBackThreads.insert(std::this_thread::get_id());
      });
    }
    EXPECT_EQ(site.Rewrite(), 0);
    EXPECT_EQ(DurabilityBroken(calls.Log), "");
    EXPECT_EQ(site.WithBytes("new"), site.pages.size());
    // A batch flush, four renames and two folder flushes: 420 ms of waits.
    EXPECT_EQ(calls.Threads.count(run), callBack ? 0U : 1U);
    if (callBack) {
      EXPECT_GE(callsBack, 10);
      EXPECT_EQ(callBackThreads, std::set<std::thread::id>{run});
    }
  }
}

// Where write-back cannot be started or waited for, each page is flushed on
// its own before its rename; a page whose write-back fails for real, or
// whose own flush fails, keeps its old bytes and is named.
TEST(DurableWrites, FallsBackToAFlushPerPage) {
  struct Case {
    const char* name;
    std::vector<RecordingCalls::Failure> fail;
    std::size_t fileFlushes;
  };
  const Case cases[] = {
      {"no sync_file_range", {{"start", "", ENOSYS}, {"wait", "", ENOSYS}}, 4},
      {"not on this file system", {{"wait", "", EOPNOTSUPP}}, 4},
      {"start refused", {{"start", "", EINVAL}}, 4},
  };
  for (const Case& c : cases) {
    Site site(2, 2);
    RecordingCalls calls;
    calls.Fail = c.fail;
    ScopedDiskSyncCalls scoped(calls);
    EXPECT_EQ(site.Rewrite(), 0) << c.name;
    EXPECT_EQ(DurabilityBroken(calls.Log), "") << c.name;
    EXPECT_EQ(calls.Count("flush"), c.fileFlushes + 2) << c.name;
    EXPECT_EQ(site.WithBytes("new"), 4u) << c.name;
  }
}

// Failures of the syncs are failures of the pages they vouch for: the old
// bytes stay, no temporary is left, the page or folder is named with the
// system's reason, and nothing unflushed is renamed.
TEST(DurableWrites, FailedSyncsKeepTheOldPages) {
  struct Case {
    const char* name;
    RecordingCalls::Failure fail;
    std::int64_t failed;
    std::size_t keptOld;
    const char* named;
  };
  const Case cases[] = {
      // The write-back of one page fails: that page only.
      {"wait fails", {"wait", "", EIO}, 4, 4, "Input/output error"},
      // The one flush that covers the batch fails: no page of it is vouched for.
      {"covering flush fails", {"flush", "/\\.vtx-", EIO}, 4, 4, "d1/p1.htm\": Input/output error"},
      // A folder flush fails: the pages are in place, the folder is named.
      {"folder flush fails", {"flush", "/d0$", EIO}, 0, 0, "d0\": Input/output error"},
  };
  for (const Case& c : cases) {
    Site site(2, 2);
    RecordingCalls calls;
    calls.Fail = {c.fail};
    ScopedDiskSyncCalls scoped(calls);
    EXPECT_EQ(site.Rewrite(), c.failed) << c.name;
    EXPECT_EQ(site.WithBytes("old"), c.keptOld) << c.name;
    EXPECT_FALSE(site.TemporariesLeft()) << c.name;
    EXPECT_NE(site.failures.find(c.named), std::string::npos) << c.name << ": " << site.failures;
    if (c.failed > 0) {
      EXPECT_EQ(calls.Count("rename"), 0u) << c.name;
    }
  }
}

// Unsynced runs leave the disk alone: no write-back, no flush, only renames.
TEST(DurableWrites, UnsyncedRunsOnlyRename) {
  Site site(2, 2);
  RecordingCalls calls;
  ScopedDiskSyncCalls scoped(calls);
  EXPECT_EQ(site.Rewrite(Durability::Unsynced), 0);
  EXPECT_EQ(calls.Log.size(), calls.Count("rename"));
  EXPECT_EQ(calls.Count("rename"), 4u);
  EXPECT_EQ(site.WithBytes("new"), 4u);

  calls.Log.clear();
  EXPECT_FALSE(
      ReplaceFileAtomically(site.folder.Folder() + "d0/p0.htm", "x", Durability::Unsynced));
  EXPECT_EQ(calls.Log.size(), 1u);
}

// A single replacement is durable when it returns: the file is flushed before
// its rename and its folder after it.
TEST(DurableWrites, SingleReplacementFlushesFileThenFolder) {
  Site site(1, 1);
  RecordingCalls calls;
  ScopedDiskSyncCalls scoped(calls);
  EXPECT_FALSE(ReplaceFileAtomically(site.folder.Folder() + "d0/p0.htm", "new"));
  EXPECT_EQ(DurabilityBroken(calls.Log), "");
  ASSERT_FALSE(calls.Log.empty());
  EXPECT_EQ(calls.Log.back().What, "flush");
  EXPECT_EQ(fs::path(calls.Log.back().Path), site.folder.path() / "d0");
  EXPECT_EQ(site.WithBytes("new"), 1u);
}

}  // namespace
}  // namespace veltrix
