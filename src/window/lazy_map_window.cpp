/*
 * Forwards every MapWindowView call to a FrmMap that the given factory makes on the first call;
 * Destroy drops that window, and the call after it makes a fresh one.
 */
#include "window/lazy_map_window.h"

#include "window/frm_map.h"

namespace tilewright {

LazyMapWindow::LazyMapWindow(std::function<std::unique_ptr<FrmMap>()> create) : create_(std::move(create)) {}

LazyMapWindow::~LazyMapWindow() = default;

void LazyMapWindow::Destroy() { window_.reset(); }

MapWindowView& LazyMapWindow::Window() {
  // A window made again after Destroy starts with no kept place, so showing it puts it beside the
  // main window once more.
  if (!window_) window_ = create_();
  return *window_;
}

void LazyMapWindow::ShowMapWindow(bool shown) { Window().ShowMapWindow(shown); }
void LazyMapWindow::SetMapWindowTitle(std::string_view title) { Window().SetMapWindowTitle(title); }
void LazyMapWindow::ShowMapPicture(const picture::PixelImage& image) { Window().ShowMapPicture(image); }
void LazyMapWindow::ShowMapNotice(std::string_view text) { Window().ShowMapNotice(text); }
void LazyMapWindow::ScrollMapTo(PixelPoint offset) { Window().ScrollMapTo(offset); }
void LazyMapWindow::SetMapStatus(std::string_view text) { Window().SetMapStatus(text); }
void LazyMapWindow::SetMapLegend(const std::vector<LegendEntry>& entries) { Window().SetMapLegend(entries); }

void LazyMapWindow::ShowLimits(const LimitsShown& limits) { Window().ShowLimits(limits); }

}  // namespace tilewright
