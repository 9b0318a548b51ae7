#include "window_model/open_dialog.h"

namespace tilewright {

OpenDialogRequest OpenDialogMemory::NextRequest() const { return {kOpenDialogFilters, filter_, folder_}; }

void OpenDialogMemory::Remember(const OpenDialogAnswer& answer) {
  if (answer.FilterIndex >= 0 && answer.FilterIndex < static_cast<int>(kOpenDialogFilters.size())) {
    filter_ = answer.FilterIndex;
  }
  // The folder of the file chosen, else the one the user went to before cancelling.
  if (answer.File && answer.File->has_parent_path()) {
    folder_ = answer.File->parent_path();
  } else if (!answer.Folder.empty()) {
    folder_ = answer.Folder;
  }
}

}  // namespace tilewright
