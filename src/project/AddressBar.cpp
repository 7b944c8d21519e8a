/*
 * Keeps the address list most recent first, with no duplicates that differ only in case.
 */
#include "project/AddressBar.h"

#include <algorithm>

#include "base/Text.h"
#include "platform/Files.h"

namespace veltrix {

void PushAddress(std::vector<std::string>& list, const std::string& folder) {
  const std::string entry = WithTrailingSeparator(folder);
  std::erase_if(list, [&](const std::string& other) { return EqualsNoCase(other, entry); });
  list.insert(list.begin(), entry);
  // Beyond ten entries, the oldest fall off the end.
  if (list.size() > 10) list.resize(10);
}

}  // namespace veltrix
