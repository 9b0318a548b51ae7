#pragma once

#include <functional>
#include <memory>

#include "window_model/map_window_view.h"

namespace tilewright {

class FrmMap;

// The map window, made the first time the model tells it anything, which is when the user first
// shows it: the program's start does not pay for a window most runs never open.
class LazyMapWindow final : public MapWindowView {
 public:
  explicit LazyMapWindow(std::function<std::unique_ptr<FrmMap>()> create);
  ~LazyMapWindow() override;

  // The window, once made; null before.
  FrmMap* Created() const { return window_.get(); }
  void Destroy();

  void ShowMapWindow(bool shown) override;
  void SetMapWindowTitle(std::string_view title) override;
  void ShowMapPicture(const picture::PixelImage& image) override;
  void ShowMapNotice(std::string_view text) override;
  void ScrollMapTo(PixelPoint offset) override;
  void SetMapStatus(std::string_view text) override;
  void SetMapLegend(const std::vector<LegendEntry>& entries) override;
  void ShowLimits(const LimitsShown& limits) override;

 private:
  MapWindowView& Window();

  std::function<std::unique_ptr<FrmMap>()> create_;
  std::unique_ptr<FrmMap> window_;
};

}  // namespace tilewright
