#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/DiskWaits.h"
#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "platform/FolderCursor.h"
#include "platform/FolderListing.h"
#include "platform/OutputFiles.h"
#include "platform/PageWriter.h"
#include "platform/ProcessPriority.h"
#include "platform/ProgramFolder.h"
#include "platform/RegistryIntegration_win32.h"
#include "platform/ShellServices.h"
#include "platform/UserFolders.h"
#include "support/DeepFolder.h"
#include "support/TempFolder.h"

// The Windows side of the platform layer on a real temporary folder.
namespace veltrix {
namespace {

using testing::DeepFolder;
using testing::TempFolder;

// A name outside any single code page: the core speaks UTF-8 throughout.
const std::string kWideName =
    "Gr\xc3\xbc\xc3\x9f"
    "e \xe2\x9c\x93 \xe6\x97\xa5\xe6\x9c\xac.htm";

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder)) names.push_back(entry.Name);
  std::sort(names.begin(), names.end());
  return names;
}

// Replacing writes the new bytes under the UTF-8 name, leaves no temporary
// behind and keeps the hidden mark of the file it replaces.
TEST(Win32Files, ReplacesAtomicallyUnderWideNames) {
  TempFolder folder;
  const std::string path = folder.Folder() + kWideName;
  ASSERT_FALSE(ReplaceFileAtomically(path, "first"));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, "first");
  EXPECT_TRUE(FileExists(path));
  EXPECT_FALSE(DirectoryExists(path));

  const std::wstring wide = std::filesystem::u8path(path).wstring();
  ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_FALSE(ReplaceFileAtomically(path, std::string(100000, 'x')));
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, std::string(100000, 'x'));
  EXPECT_TRUE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(Names(folder.Folder()), std::vector<std::string>{kWideName});
}

// Failures come back as the same reasons the POSIX side gives.
TEST(Win32Files, ReportsReasonsAsErrnoValues) {
  TempFolder folder;
  folder.MakeFolder("sub");
  std::string bytes;
  std::error_code error;
  EXPECT_FALSE(ReadWholeFile(folder.Folder() + "missing.htm", bytes, error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(ReadWholeFile(folder.Folder() + "sub", bytes, error));
  EXPECT_EQ(error, std::errc::not_supported);
  EXPECT_EQ(ReplaceFileAtomically(folder.Folder() + "none\\page.htm", "x"),
            std::errc::no_such_file_or_directory);
  EXPECT_EQ(ReplaceFileAtomically(folder.Folder() + "sub\\", "x"), std::errc::is_a_directory);
}

// Paths far past MAX_PATH are written, read, listed and sized.
TEST(Win32Files, ReachesPathsPastTheLimit) {
  TempFolder folder;
  DeepFolder deep(folder.Folder(), 1000);
  ASSERT_TRUE(deep.Made());
  const std::string path = folder.Folder() + deep.Native() + "page.htm";
  ASSERT_TRUE(WriteFileAtomically(path, "deep"));
  EXPECT_EQ(deep.Read("page.htm"), "deep");
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, "deep");
  FolderCursor cursor(folder.Folder());
  EXPECT_EQ(cursor.FileSize(deep.Relative() + "page.htm"), 4);
  EXPECT_EQ(cursor.FileSize(deep.Relative() + "none.htm"), -1);
  EXPECT_TRUE(CreateFolderTree(folder.Folder() + deep.Native() + "a\\b"));
  EXPECT_TRUE(DirectoryExists(folder.Folder() + deep.Native() + "a\\b"));
}

// Leftovers of a killed writer go; a temporary a live writer holds stays,
// and so does everything else.
TEST(Win32Files, RemovesOnlyStaleTemporaries) {
  TempFolder folder;
  folder.Write(".vtx-abc123", "left behind");
  folder.Write("page.vtx-tmp-XYZ789", "left by an earlier version");
  folder.Write(".vtx-abc12", "not our name");
  folder.Write("page.htm", "old");
  ReplacementBatch batch;
  ASSERT_FALSE(batch.Add(folder.Folder() + "page.htm", "new"));
  EXPECT_EQ(RemoveStaleTemporaries(folder.Folder()), 2);
  EXPECT_EQ(Names(folder.Folder()).size(), 3u);  // ours waiting, the stranger, the page
  EXPECT_TRUE(batch.Commit().empty());
  EXPECT_EQ(folder.Read("page.htm"), "new");
  EXPECT_EQ(Names(folder.Folder()), (std::vector<std::string>{".vtx-abc12", "page.htm"}));
}

// A page reads as what the writer wrote, even while it waits in the batch;
// a read-only page is left alone.
TEST(Win32PageWriter, WritesPagesInsideTheRootOnly) {
  TempFolder folder;
  TempFolder outside;
  folder.Write("a.htm", "old a");
  folder.Write("ro.htm", "old ro");
  outside.Write("far.htm", "far");
  ASSERT_TRUE(
      ::SetFileAttributesW((folder.path() / "ro.htm").wstring().c_str(), FILE_ATTRIBUTE_READONLY));
  PageWriter writer(folder.Folder());
  EXPECT_EQ(writer.Write(folder.Folder() + "a.htm", "new a").Result, PageWriteResult::Written);
  std::string bytes;
  std::error_code error;
  ASSERT_TRUE(writer.Read(folder.Folder() + "a.htm", bytes, error));
  EXPECT_EQ(bytes, "new a");
  EXPECT_EQ(writer.Write(folder.Folder() + "ro.htm", "x").Skip, SkipReason::NoWritePermission);
  EXPECT_EQ(writer.Write(outside.Folder() + "far.htm", "x").Skip, SkipReason::OutsideFolder);
  EXPECT_EQ(writer.Write(folder.Folder() + "gone.htm", "x").Skip, SkipReason::Gone);
  EXPECT_EQ(writer.Commit(), 0);
  EXPECT_EQ(folder.Read("ro.htm"), "old ro");
  EXPECT_EQ(outside.Read("far.htm"), "far");
  ::SetFileAttributesW((folder.path() / "ro.htm").wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The writer's pages are flushed and put in place while the run that set a
// call back keeps being called, from its own thread, as on other systems.
TEST(Win32PageWriter, CallsTheRunBackWhileTheDiskIsWaitedFor) {
  TempFolder folder;
  for (const char* name : {"a.htm", "b.htm", "c.htm"}) folder.Write(name, "old");
  const std::thread::id run = std::this_thread::get_id();
  int calls = 0;
  bool elsewhere = false;
  const ScopedBetweenDiskWaits between([&] {
    ++calls;
    elsewhere = elsewhere || std::this_thread::get_id() != run;
  });
  PageWriter writer(folder.Folder());
  for (const char* name : {"a.htm", "b.htm", "c.htm"}) {
    EXPECT_EQ(writer.Write(folder.Folder() + name, "new").Result, PageWriteResult::Written);
  }
  EXPECT_EQ(writer.Commit(), 0);
  EXPECT_GE(calls, 1);
  EXPECT_FALSE(elsewhere);
  for (const char* name : {"a.htm", "b.htm", "c.htm"}) EXPECT_EQ(folder.Read(name), "new");
}

TEST(Win32Folders, ListsAndRemovesTrees) {
  TempFolder folder;
  folder.Write("tree/top.htm", "x");
  folder.MakeFolder("tree/sub");
  ASSERT_TRUE(WriteFileAtomically(folder.Folder() + "tree\\sub\\" + kWideName, "x"));
  std::vector<FolderEntry> entries = ListFolder(folder.Folder() + "tree");
  SortListing(entries);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Name, "sub");
  EXPECT_TRUE(entries[0].IsFolder);
  EXPECT_EQ(entries[1].Name, "top.htm");
  EXPECT_EQ(Names(folder.Folder() + "tree\\sub"), std::vector<std::string>{kWideName});
  {
    OpenedFolder tree(folder.Folder() + "tree");
    ASSERT_TRUE(tree.IsOpen());
    EXPECT_EQ(tree.Subfolder("sub").List().size(), 1u);
    EXPECT_FALSE(tree.Subfolder("top.htm").IsOpen());
    EXPECT_FALSE(OpenedFolder(folder.Folder() + "none").IsOpen());
  }

  EXPECT_TRUE(FolderIsWritable(folder.Folder()));
  EXPECT_TRUE(FolderHasEntries(folder.Folder() + "tree"));
  RemoveFolderTreeNoFollow(folder.Folder() + "tree");
  EXPECT_FALSE(DirectoryExists(folder.Folder() + "tree"));
  EXPECT_TRUE(CreateFolderTree(folder.Folder() + "x\\y\\z\\"));
  EXPECT_TRUE(DirectoryExists(folder.Folder() + "x\\y\\z"));
}

// A rename never replaces a file that is there.
TEST(Win32Shell, RenamesWithoutReplacing) {
  TempFolder folder;
  folder.Write("a.htm", "a");
  folder.Write("b.htm", "b");
  ShellServices& shell = PlatformShellServices();
  EXPECT_FALSE(shell.RenameFile(folder.Folder() + "a.htm", folder.Folder() + "b.htm"));
  EXPECT_EQ(folder.Read("b.htm"), "b");
  EXPECT_TRUE(shell.RenameFile(folder.Folder() + "a.htm", folder.Folder() + kWideName));
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(folder.Folder() + kWideName, bytes));
  EXPECT_EQ(bytes, "a");
  EXPECT_FALSE(shell.MoveToTrash(folder.Folder() + "none.htm"));
  EXPECT_EQ(shell.IconName("x.HTM"), "text-html");
}

// The folder menu's keys and values, in a scratch key of the test's own.
TEST(Win32ShellIntegration, RegistersAndRemovesTheFolderMenu) {
  const std::wstring scratch =
      L"Software\\VeltrixTests-" + std::to_wstring(::GetCurrentProcessId()) + L"\\";
  RegistryIntegration integration(HKEY_CURRENT_USER, scratch);
  EXPECT_FALSE(integration.Exists());
  integration.Register("C:\\Program Files\\Veltrix\\veltrix");
  EXPECT_TRUE(integration.Exists());

  auto value = [&](const std::wstring& key) {
    wchar_t text[512] = {};
    DWORD size = sizeof text;
    const LSTATUS status = ::RegGetValueW(HKEY_CURRENT_USER, (scratch + key).c_str(), nullptr,
                                          RRF_RT_REG_SZ, nullptr, text, &size);
    return status == ERROR_SUCCESS ? std::wstring(text) : std::wstring(L"<none>");
  };
  EXPECT_EQ(value(L"Folder\\shell\\veltrix.exe"), L"Open in Veltrix");
  EXPECT_EQ(value(L"Folder\\shell\\veltrix.exe\\command"),
            L"\"C:\\Program Files\\Veltrix\\veltrix.exe\" \"%1\"");
  // An entry in place is kept as it is.
  integration.Register("D:\\elsewhere\\veltrix.exe");
  EXPECT_EQ(value(L"Folder\\shell\\veltrix.exe\\command"),
            L"\"C:\\Program Files\\Veltrix\\veltrix.exe\" \"%1\"");

  integration.Unregister();
  EXPECT_FALSE(integration.Exists());
  EXPECT_EQ(value(L"Folder\\shell\\veltrix.exe"), L"<none>");
  ::RegDeleteTreeW(HKEY_CURRENT_USER, scratch.substr(0, scratch.size() - 1).c_str());
}

TEST(Win32Process, SetsThePriorityClass) {
  for (const PriorityClass wanted :
       {PriorityClass::Idle, PriorityClass::High, PriorityClass::Normal}) {
    SetPriorityClass(wanted);
    EXPECT_EQ(CurrentPriorityClass(), wanted);
  }
}

// The folders the system names end in the separator; the program's holds
// the running test binary.
TEST(Win32Process, NamesTheUsersAndTheProgramsFolders) {
  for (const std::string& folder : {ProgramFolder(), HomeFolder(), DocumentsFolder()}) {
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\') << folder;
    EXPECT_TRUE(DirectoryExists(folder)) << folder;
  }
  EXPECT_TRUE(FileExists(ProgramFolder() + "veltrix_tests.exe"));
  const std::string config = ProgramConfigFolder();
  EXPECT_EQ(config.substr(config.size() - 8), "veltrix\\");
}

}  // namespace
}  // namespace veltrix
