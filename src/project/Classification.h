#pragma once

#include <string>
#include <string_view>

#include "project/OutputNames.h"
#include "project/Project.h"

// State codes of scanned files: "0" eligible, "1" selected, "2" not eligible,
// from the type filter and the indexing type.
namespace veltrix {

// The masks each file-type check box adds to TypeFilter, in box order.
std::string_view TypeBoxMasks(TypeBox box);

// TypeFilter as the checked boxes give it ("*.*" when "All Types Files" is
// checked).
std::string TypeFilterFromBoxes(const TypeBoxes& boxes);

// The folder part of a relative path, trailing backslash included.
std::string_view FolderPart(std::string_view relativePath);

// True when `relativePath` matches `typeFilter`: its lower-cased extension
// with dot and ";" occurs in the filter, or the filter is "*.*" and the path
// has an extension. A path without extension never matches.
bool MatchesTypeFilter(std::string_view relativePath, std::string_view typeFilter);

// The code a file matching TypeFilter gets when it is scanned. The scan
// tests "_files" folders case-sensitively and excludes their files.
char ScanTimeCode(IndexingType indexing, std::string_view relativePath);

// Recompute the state codes in memory after TypeFilter or the indexing
// type changed (the recomputation folds case and only unticks "_files").
void ReclassifyByType(Project& project);
void ReclassifyByIndexingType(Project& project);

// The program never picks its own output: with an indexing type other than
// "Index Only Selected Files", the files a run writes for `ownOutput` (index
// page, frameset pages, HHC, .hhp, what lies in its files folders) go from
// "1" to "0", so they stay in the file list and can still be ticked by hand.
// Run after every automatic selection; the folder tree follows.
void LeaveOutOwnOutput(Project& project, const OutputNames& ownOutput);

}  // namespace veltrix
