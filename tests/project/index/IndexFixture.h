#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/AppState.h"
#include "app/CommandRefresh.h"
#include "project/index/IndexTree.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix::testing {

// One entry as a test writes it: title path, relative file, picture text.
struct Entry {
  std::string title;
  std::string path;
  std::string image = "12";
};

// An app state whose ProjectFolder is a fresh temporary folder.
class IndexFixture : public ::testing::Test {
 protected:
  IndexFixture() : state(ui) { state.project.ProjectFolder = temp.Folder(); }

  // Creates a file in the project folder (backslashes separate folders).
  void Touch(const std::string& relative) { temp.WriteEntry(relative, "x"); }

  // Sets the current lists; creates the entries' files when `filesExist`.
  void SetEntries(std::initializer_list<Entry> entries, bool filesExist = true) {
    state.project.Entries.clear();
    for (const Entry& e : entries) {
      state.project.Entries.push_back(e.title, e.path, e.image);
      if (filesExist) Touch(e.path);
    }
  }

  // The tree as text: "text:picture" ("~" in front when dimmed), children in
  // braces.
  static std::string Dump(const TreeItem* item) {
    std::string text = (item->Dimmed ? "~" : "") + item->Text + ":" + std::to_string(item->Picture);
    if (!item->HasChildren()) return text;
    text += "{";
    for (std::size_t i = 0; i < item->Children.size(); ++i) {
      if (i > 0) text += " ";
      text += Dump(item->Children[i].get());
    }
    return text + "}";
  }
  // The tree as a view sees it: the dimming checked first.
  std::string Tree() {
    ResolveDimming(state.project);
    return Dump(state.project.Index.Root.get());
  }

  // The item reached from the root by child texts separated by "/", its
  // tree's dimming checked as a view would.
  TreeItem* At(std::string_view displayPath) {
    ResolveDimming(state.project);
    TreeItem* item = state.project.Index.Root.get();
    while (!displayPath.empty() && item != nullptr) {
      const auto cut = displayPath.find('/');
      const std::string_view text = displayPath.substr(0, cut);
      TreeItem* next = nullptr;
      for (const auto& child : item->Children) {
        if (child->Text == text) {
          next = child.get();
          break;
        }
      }
      item = next;
      displayPath = cut == std::string_view::npos ? "" : displayPath.substr(cut + 1);
    }
    return item;
  }

  // The commands as the window derives them from the state after a call.
  CommandStates WindowCommands() const { return DeriveCommandStates(CommandInputsOf(state)); }

  TempFolder temp;
  const std::filesystem::path folder = temp.path();
  RecordingUi ui;
  AppState state;
  // The parts of the state the index operations take.
  Project& project = state.project;
  Settings& settings = state.settings;
  const InterfaceStrings& strings = state.strings;
};

}  // namespace veltrix::testing
