#include "platform/WriteProblems.h"

#include <array>
#include <string_view>

namespace veltrix {
namespace {

constexpr std::array<std::string_view, 3> kSkipTexts = {
    "without write permission",
    "reached through a link leading outside the folder",
    "not a regular file",
};

}  // namespace

void WriteProblems::AddFailure(std::string path, FileAction action, std::error_code error) {
  failures_.push_back({std::move(path), action, error});
}

void WriteProblems::AddSkip(SkipReason reason) { ++skips_[static_cast<std::size_t>(reason)]; }

std::int64_t WriteProblems::Skipped(SkipReason reason) const {
  return skips_[static_cast<std::size_t>(reason)];
}

std::string WriteProblems::FailureText() const {
  std::string text;
  for (const FileFailure& failure : failures_) {
    if (!text.empty()) text += '\n';
    text += failure.Action == FileAction::Read ? "Cannot read \"" : "Cannot write \"";
    text += failure.Path;
    text += "\": ";
    text += failure.Error.message();
  }
  return text;
}

std::string WriteProblems::SkipSummary() const {
  std::int64_t total = 0;
  std::string reasons;
  for (std::size_t i = 0; i < kSkipTexts.size(); ++i) {
    if (skips_[i] == 0) continue;
    total += skips_[i];
    if (!reasons.empty()) reasons += ", ";
    reasons += std::to_string(skips_[i]) + " " + std::string(kSkipTexts[i]);
  }
  if (total == 0) return {};
  return std::to_string(total) + (total == 1 ? " page" : " pages") + " left unchanged: " + reasons;
}

}  // namespace veltrix
