#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "project/EntryLists.h"

// Changes to the three entry lists that keep them parallel. The editing
// commands are made of these.
namespace veltrix {

// Moves the run of `count` entries at `first` so that it ends just before
// the entry that stood at `target` (a target past the run) or starts at
// `target` (a target before it). Entries between shift over; a target
// inside the run, or out of range, changes nothing.
void MoveEntries(EntryLists& lists, std::size_t first, std::size_t count, std::size_t target);

// Removes `count` entries at `first` (clamped to the lists).
void EraseEntries(EntryLists& lists, std::size_t first, std::size_t count);

// Replaces the first `prefixLength` characters of the titles of `count`
// entries at `first` by `replacement`.
void ReplaceTitlePrefixes(EntryLists& lists, std::size_t first, std::size_t count,
                          std::size_t prefixLength, std::string_view replacement);

// Applies the unique-title rule to every title in order: a title already
// taken by an earlier one gets "-1", "-2", ... (before the extension of its
// last part with `useName`). Returns whether any title changed.
bool MakeTitlesUnique(EntryLists& lists, bool useName);

// The texts the index tree shows for a title path: each folder segment
// without its picture digit (a one-character segment has none), joined with
// backslashes behind `rootText`.
std::string DisplayPathOfTitle(std::string_view rootText, std::string_view titlePath);

}  // namespace veltrix
