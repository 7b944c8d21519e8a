# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64),
# the POSIX thread model variant so std::thread and std::mutex work.
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The programs are linked statically (C++ runtime and winpthread included),
# so a built .exe runs on its own, under Wine as on Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELTRIX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELTRIX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELTRIX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VELTRIX_MINGW_TRIPLET}-windres)

# Libraries and headers come from the target's root only; programs run
# during the build (cmake, git) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VELTRIX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Built programs run under Wine during the build (the help's contents page)
# and in CTest. Wine sees the host's root as drive Z:, so paths handed to
# the programs at build time carry that prefix.
find_program(VELTRIX_WINE NAMES wine64 wine)
if(VELTRIX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VELTRIX_WINE})
endif()
set(VELTRIX_HOST_DRIVE "Z:")
