/*
 * Deletes a files folder tree without following symbolic links.
 */
#include "generate/OutputFolder.h"

#include "platform/OutputFiles.h"

namespace veltrix {

void DeleteFolderTree(const std::string& folder) {
  if (RemoveSymbolicLink(folder)) return;
  RemoveFolderTreeNoFollow(folder);
}

}  // namespace veltrix
