/*
 * Commits a writer's waiting pages, and writes one page through a writer of its own, reporting
 * Failed when that commit fails.
 */
#include "platform/PageWriter.h"

namespace veltrix {

std::int64_t PageWriter::Commit() { return pages_.Commit(problems_); }

PageWriteResult WritePageInPlace(const std::string& path, std::string_view bytes,
                                 const std::string& allowedRoot) {
  PageWriter writer(allowedRoot);
  const PageWriteResult result = writer.Write(path, bytes).Result;
  return writer.Commit() > 0 ? PageWriteResult::Failed : result;
}

}  // namespace veltrix
