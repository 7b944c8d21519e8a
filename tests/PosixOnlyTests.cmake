# Test files that exercise what only a POSIX system has (permission bits
# that bind an unprivileged child, forked children and resource limits,
# named pipes, symbolic links anyone may make, descriptors relative to a
# folder, desktop entries and the freedesktop trash). A Windows build leaves
# them out and reports each as a skipped test with its reason instead; the
# Windows side of the platform layer has its own tests (*_win32_test.cpp).
set(VELTRIX_POSIX_ONLY_TESTS
  "platform/Files_test.cpp|descriptor-relative opens, flock, rlimits and signals"
  "platform/FolderCursor_test.cpp|named pipes, permission bits and an unprivileged child"
  "platform/HeapTuning_test.cpp|forked children and the glibc heap"
  "platform/ProcessPriority_test.cpp|nice values and forked children"
  "platform/ShellIntegration_test.cpp|desktop entries (the Windows registry entries are tested apart)"
  "platform/ShellServices_test.cpp|the freedesktop trash (the Recycle Bin is tested apart)"
  "platform/UserFolders_test.cpp|XDG folders and HOME"
  "projectfile/FuzzRegressions_test.cpp|POSIX process ids and path limits"
  "projectfile/ProjectFileWriterLimits_test.cpp|file size limits (SIGXFSZ) in a forked child"
  "app/SettingsStore_test.cpp|permission bits that bind an unprivileged child"
  "project/FolderScan_test.cpp|named pipes, symbolic links and permission bits"
  "project/EntryFileChecks_test.cpp|named pipes and symbolic links"
  "cli/GenerateCommand_test.cpp|file size limits (SIGXFSZ) in a forked child"
  "generate/LinkClearing_test.cpp|symbolic links, permission bits and file size limits"
  "generate/PageRebuild_test.cpp|symbolic links and permission bits"
)

set(skipped_tests "")
foreach(entry ${VELTRIX_POSIX_ONLY_TESTS})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 reason)
  list(REMOVE_ITEM VELTRIX_TEST_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  string(MAKE_C_IDENTIFIER "${file}" name)
  string(APPEND skipped_tests
    "TEST(PosixOnly, ${name}) { GTEST_SKIP() << \"${file} needs ${reason}\"; }\n")
endforeach()
set(skip_source ${CMAKE_CURRENT_BINARY_DIR}/PosixOnlySkips_test.cpp)
file(CONFIGURE OUTPUT ${skip_source} CONTENT "#include <gtest/gtest.h>\n\n${skipped_tests}")
list(APPEND VELTRIX_TEST_SOURCES ${skip_source})
