#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "messages/window_texts.h"

namespace tilewright {

// How the open-file dialog is shown: every showing is a new dialog with an empty file name,
// which lets the user choose one existing file, without a read-only check box.
struct OpenDialogRequest {
  std::span<const FilterPair> Filters;
  int FilterIndex = 0;           // the filter shown at first, counted from 0
  std::filesystem::path Folder;  // where it opens; empty: where the platform opens it
};

// What the user did in it.
struct OpenDialogAnswer {
  std::optional<std::filesystem::path> File;  // the full path chosen; nothing when cancelled
  int FilterIndex = 0;                        // the filter shown when it closed
  std::filesystem::path Folder;               // the folder shown when it closed
};

// The dialog opens with the filter and in the folder the user last used; the first time with
// "All supported files" in the platform's folder.
class OpenDialogMemory {
 public:
  OpenDialogRequest NextRequest() const;
  void Remember(const OpenDialogAnswer& answer);

 private:
  static constexpr int kInitialFilter = 1;  // "All supported files"
  int filter_ = kInitialFilter;
  std::filesystem::path folder_;
};

}  // namespace tilewright
